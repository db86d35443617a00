// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The desktop's date picker for a new entry's date, in place of the phone's own: a month
// calendar answered "yyyy-MM-dd". It opens on the form's date when that reads, today otherwise.
Item {
    id: root
    readonly property bool open: Pickers.kind === "AndroidDatePicker"
    property date chosen: new Date()
    property int shownMonth: chosen.getMonth()
    property int shownYear: chosen.getFullYear()

    objectName: "DatePickerDialog"
    visible: open || card.opacity > 0

    function two(n) {
        return n < 10 ? "0" + n : "" + n;
    }
    function iso(d) {
        return d.getFullYear() + "-" + two(d.getMonth() + 1) + "-" + two(d.getDate());
    }
    function place() {
        const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(Pickers.argument);
        chosen = m ? new Date(parseInt(m[1], 10), parseInt(m[2], 10) - 1, parseInt(m[3], 10))
                   : new Date();
        shownMonth = chosen.getMonth();
        shownYear = chosen.getFullYear();
    }
    function step(months) {
        const d = new Date(shownYear, shownMonth + months, 1);
        shownMonth = d.getMonth();
        shownYear = d.getFullYear();
    }
    onOpenChanged: if (open) place()

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: root.open ? 0.4 : 0
        Behavior on opacity {
            NumberAnimation { duration: 160 }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.open
            onClicked: Pickers.cancel()
        }
    }

    Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 16, 360)
        height: column.implicitHeight
        elevation: 12
        // While it fades out it takes no touches meant for the screen below.
        enabled: root.open
        opacity: root.open ? 1 : 0
        scale: root.open ? 1 : 0.9
        Behavior on opacity {
            NumberAnimation { duration: 160 }
        }
        Behavior on scale {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 96
                radius: Theme.radius
                color: Theme.primary
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: Theme.radius
                    color: Theme.primary
                }
                Column {
                    anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Label {
                        text: root.chosen.getFullYear()
                        color: Theme.textOnPrimaryMuted
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    Label {
                        objectName: "DatePickerDialog.date"
                        text: Names.abbreviatedDay(root.chosen.getDay()) + ", " + root.chosen.getDate()
                              + " " + Names.abbreviatedMonth(root.chosen.getMonth() + 1)
                        color: Theme.textOnPrimary
                        font.pixelSize: Theme.fontDisplay
                        font.bold: true
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 8
                Layout.topMargin: 8
                Label {
                    Layout.fillWidth: true
                    text: Names.month(root.shownMonth + 1) + " " + root.shownYear
                    color: Theme.text
                    font.pixelSize: Theme.fontBodyLarge
                    font.bold: true
                }
                ToolButton {
                    objectName: "DatePickerDialog.previous"
                    Accessible.name: qsTr("Previous month")
                    onClicked: root.step(-1)
                    contentItem: Icon {
                        implicitWidth: 22; implicitHeight: 22
                        name: "back"
                        color: Theme.textMuted
                    }
                }
                ToolButton {
                    objectName: "DatePickerDialog.next"
                    Accessible.name: qsTr("Next month")
                    onClicked: root.step(1)
                    contentItem: Icon {
                        implicitWidth: 22; implicitHeight: 22
                        name: "back"
                        color: Theme.textMuted
                        rotation: 180
                    }
                }
            }
            DayOfWeekRow {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                locale: Qt.locale("en_GB")
                delegate: Label {
                    required property int day
                    // Qt counts Sunday as 7; Thaana day names have no one-letter forms.
                    readonly property string name: Names.abbreviatedDay(day % 7)
                    text: Qt.application.layoutDirection === Qt.RightToLeft ? name : name.charAt(0)
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                }
            }
            MonthGrid {
                id: grid
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                month: root.shownMonth
                year: root.shownYear
                locale: Qt.locale("en_GB")
                delegate: Item {
                    id: day
                    required property var model
                    readonly property bool inMonth: model.month === grid.month
                    readonly property bool picked: inMonth && model.day === root.chosen.getDate()
                                                   && model.month === root.chosen.getMonth()
                                                   && model.year === root.chosen.getFullYear()
                    objectName: inMonth ? "DatePickerDialog.day." + model.day : ""
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    opacity: inMonth ? 1 : 0.3
                    TapHandler {
                        onTapped: root.chosen = new Date(day.model.year, day.model.month, day.model.day)
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 40; height: 40; radius: 20
                        color: day.picked ? Theme.primary : "transparent"
                        border.width: day.model.today && !day.picked ? 1 : 0
                        border.color: Theme.primaryLight
                    }
                    Label {
                        anchors.centerIn: parent
                        text: day.model.day
                        color: day.picked ? Theme.textOnPrimary : Theme.text
                        font.pixelSize: Theme.fontBody
                        font.bold: day.picked
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "DatePickerDialog.cancel"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: Pickers.cancel()
                }
                Button {
                    objectName: "DatePickerDialog.ok"
                    text: qsTr("OK")
                    flat: true
                    font.bold: true
                    Material.foreground: Theme.primary
                    onClicked: Pickers.answer(root.iso(root.chosen))
                }
            }
        }
    }
}
