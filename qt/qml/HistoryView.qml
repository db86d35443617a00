// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The trips page's history (Trips.ViewPanel): the view buttons, the records actions and the
// list of month cards or entry rows. The list's model reports the rows the history adds and
// removes, so the view makes delegates for new rows only and keeps the others.
Item {
    id: root
    readonly property var panel: Ui.element("Trips.ViewPanel")
    readonly property var scroll: Ui.element("Trips.TripsScroll")
    readonly property var rows: Ui.rows("Trips.TripsTransform")

    objectName: "Trips.ViewPanel"
    visible: panel.visible

    // Position 1 is the top of the list, 0 its bottom, as the model counts it.
    function follow() {
        if (scroll.position <= 0) listView.positionViewAtEnd();
        else if (scroll.position >= 1) listView.positionViewAtBeginning();
    }
    Connections {
        target: root.scroll
        function onPositionChanged() { root.follow() }
    }
    // A view rebuilt at the bottom stays there: the model says at once that rows came and went,
    // when the view's own count may show no change once it lays them out.
    Connections {
        target: root.rows
        function onCountChanged() { if (root.scroll.position <= 0) Qt.callLater(root.follow) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MonthSwitch {
            Layout.fillWidth: true
            Layout.margins: Theme.space3
            Layout.bottomMargin: Theme.space1
        }
        MonthTitle {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.space4
            Layout.rightMargin: Theme.space4
            Layout.topMargin: Theme.space2
        }

        ListView {
            id: listView
            objectName: "Trips.TripsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.space2
            clip: true
            spacing: Theme.space3 - 2
            model: root.rows
            boundsBehavior: Flickable.StopAtBounds
            header: Item { height: 4 }
            // Room for the floating button over the last row.
            footer: Item { height: Theme.touch + 2 * Theme.space6 }
            onMovementEnded: {
                // The model learns where the driver scrolled to.
                const bottom = Math.max(1, contentHeight - height);
                root.scroll.position = Math.max(0, Math.min(1, 1 - (contentY - originY) / bottom));
            }

            delegate: Loader {
                id: rowLoader
                required property string rowPath
                required property string rowType
                // The row's bags are kept while a delegate shows it, and let go after.
                property string heldPath: ""
                function hold() {
                    if (heldPath === rowPath) return;
                    Ui.holdRow(rowPath);
                    Ui.releaseRow(heldPath);
                    heldPath = rowPath;
                }
                onRowPathChanged: hold()
                Component.onCompleted: hold()
                Component.onDestruction: Ui.releaseRow(heldPath)
                x: Theme.space3
                width: ListView.view.width - 2 * Theme.space3
                sourceComponent: rowType === "MonthCard" ? monthCard
                                : rowType === "EmptyList" ? emptyList : tripRow
                Component {
                    id: tripRow
                    TripRow { rowPath: rowLoader.rowPath }
                }
                Component {
                    id: monthCard
                    MonthCard { rowPath: rowLoader.rowPath }
                }
                Component {
                    id: emptyList
                    Item {
                        objectName: rowLoader.rowPath
                        implicitHeight: placeholder.implicitHeight + 5 * Theme.space4
                        EmptyState {
                            id: placeholder
                            anchors.centerIn: parent
                            iconName: "trips"
                            title: qsTr("Nothing here yet")
                            message: qsTr("Trips and expenses you save show here, month by month.")
                        }
                    }
                }
            }
        }
    }

    // New entry: a trip (unless a timed trip runs, as on the home page) or an expense.
    Button {
        id: newEntry
        objectName: "Trips.NewEntry"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.space4 }
        visible: !chooser.open
        implicitHeight: 56
        leftPadding: Theme.space4
        rightPadding: Theme.space5
        text: qsTr("New entry")
        font.pixelSize: Theme.fontBodyLarge
        font.bold: true
        font.capitalization: Font.MixedCase
        Material.elevation: 6
        onClicked: chooser.open = true
        contentItem: Row {
            spacing: Theme.space2
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.iconLarge; height: Theme.iconLarge
                name: "plus"
                color: Theme.textOnPrimary
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: newEntry.text
                font: newEntry.font
                color: Theme.textOnPrimary
            }
        }
        background: Rectangle {
            radius: Theme.radius
            color: newEntry.down ? Theme.primaryDark : Theme.primary
        }
    }
    PopupMenu {
        id: chooser
        objectName: "Trips.NewEntryMenu"
        anchors.fill: parent
        fromBottom: true
        edgeMargin: Theme.space4
        entries: [
            { label: qsTr("Trip"), icon: "truck", action: () => Ui.call("Trips.CreateTrip"),
              offeredBy: "TripManager.MainCreateTripButton" },
            { label: qsTr("Expense"), icon: "cash", action: () => Ui.call("Trips.CreateExpense") }
        ]
    }

    // The month list or the current month's entries, as two segments. Each taps the model's
    // control for it; a month opened from the list selects neither.
    component MonthSwitch: Rectangle {
        id: track
        readonly property var all: Ui.element("Trips.ShowAllTripsButton")
        readonly property var months: Ui.element("Trips.ShowMonthsButton")
        readonly property bool monthList: root.rows.count > 0 && root.rows.rowTypeAt(0) === "MonthCard"
        readonly property bool currentMonth: all.visible
        implicitHeight: Theme.touch + 6
        radius: height / 2
        color: Theme.surfaceTint
        border.color: Theme.divider
        Row {
            anchors.fill: parent
            anchors.margins: 3
            Segment {
                objectName: track.all.visible ? "Trips.ShowAllTripsButton"
                            : track.months.visible ? "Trips.ShowMonthsButton" : "Trips.MonthListSegment"
                caption: qsTr("Months")
                iconName: "months"
                selected: track.monthList && !track.currentMonth
                enabled: track.all.interactable || track.months.interactable
                onClicked: (track.all.visible ? track.all : track.months).click()
            }
            Segment {
                objectName: "Trips.CurrentMonthSegment"
                caption: qsTr("This month")
                iconName: "today"
                selected: track.currentMonth
                enabled: !track.currentMonth
                onClicked: Ui.call("Trips.OpenCurrentMonthTrips")
            }
        }
    }
    component Segment: AbstractButton {
        id: segment
        property string caption
        property string iconName
        property bool selected
        width: (parent.width) / 2
        height: parent.height
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: Theme.space2
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.icon; height: Theme.icon
                    name: segment.iconName
                    color: segment.selected ? Theme.textOnPrimary : Theme.textMuted
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: segment.caption
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    color: segment.selected ? Theme.textOnPrimary : Theme.textMuted
                }
            }
        }
        background: Rectangle {
            radius: height / 2
            color: segment.selected ? Theme.primary : segment.down ? Theme.pressed : "transparent"
        }
    }
}
