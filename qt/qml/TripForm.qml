// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The trip and expense entry form: the mode switch, the date, the details with their
// suggestions, the amount of an expense or the times of a trip, the trip's options, the extra
// charge and the priced result, with save and clear at the bottom.
AnimatedPanel {
    id: root
    path: "Trips.RecordPanel"
    readonly property bool expense: Ui.element("Trips.TripExpensePanel").visible
    // A form whose times are still empty and that no save was tried on shows no verdict on
    // its times yet; the model's texts stay as they are.
    property bool saveTried: false
    readonly property bool timesUntouched: Ui.element("Trips.tripStartTimeInput").text === ""
                                           && Ui.element("Trips.tripEndTimeInput").text === ""
                                           && !saveTried
    onModelVisibleChanged: {
        if (!modelVisible) return;
        saveTried = false;
        Qt.callLater(rememberStoredEntry);
    }
    function shownResult(el) { return timesUntouched && el.state === "invalidTime" ? "-" : el.text }
    // A new entry with anything typed in it, or a stored entry changed since it opened:
    // leaving by back would throw that away, so back asks first, as the remembered form's
    // discard does.
    readonly property bool holdsInput: Ui.element("Trips.MinimizeButton").visible
                                       ? ["Trips.tripNameInput", "Trips.tripStartTimeInput",
                                          "Trips.tripEndTimeInput", "Trips.TripExpenseInput"]
                                         .some((p) => Ui.element(p).text !== "")
                                       : editedValues !== "" && formValues() !== editedValues
    // What a driver can change on a stored entry, as one string. It is taken once the model has
    // filled the form, after the call that opened it.
    function formValues() {
        const texts = ["Trips.tripNameInput", "Trips.tripStartTimeInput", "Trips.tripEndTimeInput",
                       "Trips.TripExpenseInput", "Trips.SpecialTripInput", "Trips.ExtraAmountText"]
                      .map((p) => Ui.element(p).text);
        const toggles = ["Trips.paymentReceivedToggle", "Trips.SpecialTripToggle",
                         "Trips.RarurUdidToggle"].map((p) => Ui.element(p).isOn ? "1" : "0");
        return texts.concat(toggles).join("\u001f");
    }
    property string editedValues: ""
    function rememberStoredEntry() {
        editedValues = Ui.element("Trips.ShowTripsLogButton").visible ? formValues() : "";
    }
    // Back: a stored entry goes back to the history it was opened from, a new one where the
    // form's own back leads; either asks first while it holds input.
    function leave() {
        const way = Ui.element("Trips.ShowTripsLogButton").visible ? "Trips.ShowTripsLogButton"
                                                                    : "Trips.GoBackButton";
        if (holdsInput) ask(way);
        else Ui.element(way).click();
    }
    function ask(way) {
        discardQuestion.way = way;
        discardQuestion.open = true;
    }
    Component.onCompleted: Layers.guard(path, leave)

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        // Touches stop here, not on the page underneath.
        MouseArea { anchors.fill: parent }
    }

    // --- Header -------------------------------------------------------------------------
    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 60
        color: Theme.surface
        z: 1
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
        RowLayout {
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            spacing: 0
            ElementIconButton {
                path: "Trips.GoBackButton"
                iconName: "back"
                asks: root.holdsInput
                onAsked: root.ask(path)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    text: root.expense ? qsTr("Expense") : qsTr("Trip")
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                ElementText {
                    path: "Trips.TripIdText"
                    Layout.fillWidth: true
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
            ElementIconButton {
                path: "Trips.ShowTripsLogButton"
                iconName: "list"
                asks: root.holdsInput
                onAsked: root.ask(path)
            }
            ElementIconButton {
                path: "Trips.DeleteRecordButton"
                iconName: "trash"
                iconColor: Theme.danger
            }
            ElementIconButton {
                path: "Trips.MinimizeButton"
                iconName: "minimize"
            }
        }
    }

    // --- Fields ---------------------------------------------------------------------------
    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: actions.top }
        contentHeight: fields.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: fields
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 14

            ModeSwitch {
                Layout.fillWidth: true
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: dateColumn.implicitHeight + 24
                ColumnLayout {
                    id: dateColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    spacing: 0
                    DateRow {
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: recorded.el.visible
                        spacing: 12
                        IconBadge {
                            size: 40
                            iconSize: 20
                            color: Theme.surfaceTint
                            iconName: "calendar"
                            tint: Theme.textMuted
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            FieldLabel { text: qsTr("Recorded on") }
                            ElementText {
                                id: recorded
                                path: "Trips.TripRecordedDateText"
                                Layout.fillWidth: true
                                font.pixelSize: Theme.fontBodyLarge
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                FieldLabel { text: root.expense ? qsTr("Expense details") : qsTr("Trip details") }
                ElementField {
                    id: nameField
                    path: "Trips.tripNameInput"
                    Layout.fillWidth: true
                    placeholderText: Ui.element("Trips.TripOrExpensePlaceholderText").text
                }
                SuggestionList {
                    Layout.fillWidth: true
                    Layout.topMargin: -2
                }
            }

            ColumnLayout {
                objectName: "Trips.TripExpensePanel"
                Layout.fillWidth: true
                visible: root.expense
                spacing: 6
                FieldLabel { text: qsTr("Amount (MVR)") }
                ElementField {
                    path: "Trips.TripExpenseInput"
                    Layout.fillWidth: true
                    inputMethodHints: Qt.ImhDigitsOnly
                    placeholderText: "0"
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: !root.expense
                spacing: 12
                TimeBox {
                    caption: qsTr("Start")
                    wheelPath: "TripTimeSelector.startWheelButton"
                    inputPath: "Trips.tripStartTimeInput"
                    pickerPath: "Trips.timePickerStartButton"
                }
                TimeBox {
                    caption: qsTr("End")
                    wheelPath: "TripTimeSelector.endWheelButton"
                    inputPath: "Trips.tripEndTimeInput"
                    pickerPath: "Trips.timePickerEndButton"
                }
            }

            FareCard {
                Layout.fillWidth: true
                visible: !root.expense
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: options.implicitHeight + 16
                ColumnLayout {
                    id: options
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                    spacing: 0
                    ElementToggle {
                        path: "Trips.paymentReceivedToggle"
                        Layout.fillWidth: true
                        label: qsTr("Payment received")
                        iconName: "cash"
                    }
                    ElementToggle {
                        path: "Trips.SpecialTripToggle"
                        Layout.fillWidth: true
                        visible: el.visible && !root.expense
                        label: qsTr("Special trip")
                        detail: qsTr("A fixed amount for the first hour")
                        iconName: "star"
                    }
                    ElementField {
                        path: "Trips.SpecialTripInput"
                        Layout.fillWidth: true
                        Layout.leftMargin: 56
                        Layout.rightMargin: 8
                        Layout.bottomMargin: 8
                        visible: el.visible && !root.expense
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        placeholderText: qsTr("Special amount")
                    }
                    ElementToggle {
                        path: "Trips.RarurUdidToggle"
                        Layout.fillWidth: true
                        visible: el.visible && !root.expense
                        label: qsTr("RarurUdid")
                        detail: qsTr("One hourly charge instead of day and night rates")
                        iconName: "bolt"
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                visible: !root.expense
                implicitHeight: 64
                RowLayout {
                    anchors { fill: parent; leftMargin: 16; rightMargin: 8 }
                    spacing: 12
                    Icon {
                        width: 22; height: 22
                        name: "plus"
                        color: Theme.primaryLight
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        FieldLabel { text: qsTr("Extra charge") }
                        ElementText {
                            path: "Trips.ExtraAmountText"
                            Layout.fillWidth: true
                            text: el.text !== "" ? el.text : qsTr("None")
                            font.pixelSize: Theme.fontBody
                        }
                    }
                    ElementButton {
                        path: "Trips.ExtraChargeBtn"
                        primary: false
                        font.pixelSize: Theme.fontBody
                    }
                }
            }

            // The bill photo: its caption and the preview of the photo just taken on one
            // line, its controls under them, all inside the card.
            SectionCard {
                Layout.fillWidth: true
                padding: Theme.space3
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.space1
                    spacing: Theme.space3
                    Icon {
                        width: 22; height: 22
                        name: "receipt"
                        color: Theme.primaryLight
                    }
                    FieldLabel {
                        Layout.fillWidth: true
                        text: qsTr("Bill photo")
                    }
                    BillPhotoPreview {}
                }
                BillPhotoControls {
                    Layout.fillWidth: true
                }
            }
        }
    }

    // --- Actions --------------------------------------------------------------------------
    Rectangle {
        id: actions
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 80
        color: Theme.surface
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Theme.divider
        }
        RowLayout {
            anchors { fill: parent; margins: 14 }
            spacing: 10
            ElementButton {
                path: "Trips.ClearTripButton"
                primary: false
                iconName: "erase"
                Layout.preferredWidth: 1
                Layout.fillWidth: true
            }
            ElementButton {
                path: "Trips.CreateReceiptButton"
                primary: false
                iconName: "receipt"
                Layout.preferredWidth: 1
                Layout.fillWidth: true
            }
            ElementButton {
                path: "Trips.SaveTripButton"
                onClicked: root.saveTried = true
                iconName: "check"
                Layout.preferredWidth: 2
                Layout.fillWidth: true
            }
        }
    }

    ExtraChargePanel {
        anchors.fill: parent
        z: 2
    }

    // --- Parts ----------------------------------------------------------------------------

    // Trip or expense. The model shows one switch per mode, each leading to the other mode:
    // the "Expense" segment taps the trip mode's switch and the "Trip" segment the expense's.
    component ModeSwitch: Rectangle {
        id: track
        readonly property var toExpense: Ui.element("Trips.SwitchTripButton")
        readonly property var toTrip: Ui.element("Trips.SwitchExpenseButton")
        readonly property bool locked: !toExpense.interactable && !toTrip.interactable
        implicitHeight: 48
        radius: 24
        color: Theme.surfaceTint
        // The first segment stands at the start of the line: on the right when mirrored.
        readonly property bool mirrored: LayoutMirroring.enabled
        Rectangle {
            x: root.expense !== track.mirrored ? track.width / 2 : 4
            y: 4
            width: track.width / 2 - 4
            height: track.height - 8
            radius: height / 2
            color: Theme.primary
            Behavior on x {
                NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
            }
        }
        Repeater {
            model: [
                { path: "Trips.SwitchExpenseButton", caption: qsTr("Trip"), icon: "truck", current: false },
                { path: "Trips.SwitchTripButton", caption: qsTr("Expense"), icon: "cash", current: true }
            ]
            delegate: AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property var el: Ui.element(modelData.path)
                readonly property bool selected: root.expense === modelData.current
                objectName: modelData.path
                x: (track.mirrored ? 1 - index : index) * track.width / 2
                width: track.width / 2
                height: track.height
                enabled: el.visible && el.interactable
                onClicked: el.click()
                contentItem: Item {
                  Row {
                    spacing: 8
                    anchors.centerIn: parent
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18; height: 18
                        name: segment.modelData.icon
                        color: segment.selected ? Theme.textOnPrimary : Theme.textMuted
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: segment.modelData.caption
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        color: segment.selected ? Theme.textOnPrimary
                               : track.locked ? Theme.disabledText : Theme.textMuted
                    }
                  }
                }
                background: null
            }
        }
    }

    // The date of a new entry; a tap opens the calendar.
    component DateRow: AbstractButton {
        id: dateRow
        readonly property var el: Ui.element("Trips.DateCalendarButton")
        objectName: "Trips.DateCalendarButton"
        visible: el.visible
        enabled: el.interactable
        onClicked: el.click()
        implicitHeight: 48
        contentItem: RowLayout {
            spacing: 12
            IconBadge {
                size: 40
                iconSize: 20
                color: Theme.primaryContainer
                iconName: "calendar"
                tint: Theme.primary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                FieldLabel { text: qsTr("Date") }
                Label {
                    objectName: "Trips.AndroidDatePickerText"
                    Layout.fillWidth: true
                    text: Ui.element("Trips.AndroidDatePickerText").text
                    color: Theme.text
                    font.pixelSize: Theme.fontBodyLarge
                }
            }
            Label {
                text: qsTr("Change")
                color: Theme.primaryLight
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: dateRow.down ? Theme.pressed : "transparent"
        }
    }

    // A start or end time: typed, or chosen in the time picker or on the wheels.
    component TimeBox: Card {
        id: box
        property string caption
        property string wheelPath
        property string inputPath
        property string pickerPath
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: boxColumn.implicitHeight + 24
        ColumnLayout {
            id: boxColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                FieldLabel {
                    Layout.fillWidth: true
                    text: box.caption
                }
                ElementIconButton {
                    path: box.wheelPath
                    iconName: "wheel"
                    iconColor: Theme.textMuted
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                }
                ElementIconButton {
                    path: box.pickerPath
                    iconName: "clock"
                    iconColor: Theme.primaryLight
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                }
            }
            ElementField {
                path: box.inputPath
                Layout.fillWidth: true
                font.pixelSize: Theme.fontAppTitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                inputMethodHints: Qt.ImhPreferNumbers
                leftPadding: 8
                rightPadding: 8
            }
        }
    }

    // The priced trip: amount, minutes, the rates in use and the breakdown.
    component FareCard: Card {
        id: fare
        implicitHeight: fareColumn.implicitHeight + 40
        elevation: 3
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.primaryDark }
                GradientStop { position: 1; color: Theme.primary }
            }
        }
        ColumnLayout {
            id: fareColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        text: qsTr("Amount")
                        color: Theme.textOnPrimaryMuted
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 0.6
                    }
                    ElementText {
                        path: "Trips.AmountText"
                        text: root.shownResult(el)
                        Layout.fillWidth: true
                        color: Theme.textOnPrimary
                        font.pixelSize: Theme.fontDisplay
                        font.bold: true
                    }
                }
                Rectangle {
                    implicitWidth: minutesColumn.implicitWidth + 24
                    implicitHeight: minutesColumn.implicitHeight + 16
                    radius: 14
                    color: Theme.glass2
                    ColumnLayout {
                        id: minutesColumn
                        anchors.centerIn: parent
                        spacing: 0
                        ElementText {
                            path: "Trips.TotalMinutesText"
                            text: root.shownResult(el)
                            Layout.alignment: Qt.AlignHCenter
                            color: Theme.textOnPrimary
                            font.pixelSize: Theme.fontHeadline
                            font.bold: true
                            wrapMode: Text.NoWrap
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTr("minutes")
                            color: Theme.textOnPrimaryMuted
                            font.pixelSize: Theme.fontCaption
                        }
                    }
                }
            }
            ElementText {
                path: "Trips.CurrentRatesText"
                Layout.fillWidth: true
                color: Theme.accent
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
            Rectangle {
                Layout.fillWidth: true
                height: 1
                color: Theme.glass3
            }
            ElementText {
                path: "Trips.ChargeBreakdownText"
                Layout.fillWidth: true
                color: Theme.textOnPrimarySoft
                font.pixelSize: Theme.fontBody
                lineHeight: 1.2
            }
        }
    }

    DiscardQuestion {
        id: discardQuestion
        objectName: "Trips.DiscardEntryQuestion"
        parent: root.Window.window ? root.Window.window.contentItem : root
        visible: open && root.visible
        readonly property bool stored: root.editedValues !== ""
        title: stored ? qsTr("Discard your changes?")
                      : root.expense ? qsTr("Discard this expense?") : qsTr("Discard this trip?")
        detail: stored ? qsTr("The stored entry stays as it was. Keep goes back to the form.")
                       : qsTr("What you typed is thrown away. Keep goes back to the form.")
        // The way out the driver asked for: the form's back or its history button.
        property string way: "Trips.GoBackButton"
        onDiscarded: Ui.element(way).click()
    }
}
