// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The desktop's time picker, in place of the phone's own: hours and minutes on two wheels,
// answered "HH:MM". It opens on the entry form's start or end time, at that time when it
// reads and at the present time otherwise.
Item {
    id: root
    readonly property bool open: Pickers.kind === "timePickerStart" || Pickers.kind === "timePickerEnd"
    readonly property string answer: two(hours.currentIndex) + ":" + two(minutes.currentIndex)

    objectName: "TimePickerDialog"
    visible: open || card.opacity > 0

    function two(n) {
        return n < 10 ? "0" + n : "" + n;
    }
    function place() {
        const parts = Pickers.argument.trim().split(":");
        let h = -1, m = -1;
        if (parts.length === 2 && /^\d{1,2}$/.test(parts[0]) && /^\d{1,2}$/.test(parts[1])) {
            h = parseInt(parts[0], 10);
            m = parseInt(parts[1], 10);
        }
        if (h < 0 || h > 23 || m < 0 || m > 59) {
            const now = new Date();
            h = now.getHours();
            m = now.getMinutes();
        }
        hours.currentIndex = h;
        minutes.currentIndex = m;
        // The wheels are laid out only once shown; line their views up with the values then.
        Qt.callLater(() => {
            hours.positionViewAtIndex(hours.currentIndex, Tumbler.Center);
            minutes.positionViewAtIndex(minutes.currentIndex, Tumbler.Center);
        });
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
        width: Math.min(parent.width - 48, 320)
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

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 104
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
                        text: Pickers.kind === "timePickerEnd" ? qsTr("END TIME") : qsTr("START TIME")
                        color: Theme.textOnPrimaryMuted
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                        font.letterSpacing: 0.8
                    }
                    Label {
                        objectName: "TimePickerDialog.time"
                        text: root.answer
                        color: Theme.textOnPrimary
                        font.pixelSize: Theme.fontClock
                        font.bold: true
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 200
                Rectangle {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    anchors.margins: 20
                    height: 44
                    radius: Theme.radiusSmall
                    color: Theme.primaryContainer
                }
                RowLayout {
                    anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
                    // Hours before minutes, left to right, in a mirrored window too.
                    LayoutMirroring.enabled: false
                    Wheel {
                        id: hours
                        objectName: "TimePickerDialog.hours"
                        model: 24
                    }
                    Label {
                        text: ":"
                        color: Theme.primary
                        font.pixelSize: Theme.fontDisplay
                        font.bold: true
                    }
                    Wheel {
                        id: minutes
                        objectName: "TimePickerDialog.minutes"
                        model: 60
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "TimePickerDialog.cancel"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: Pickers.cancel()
                }
                Button {
                    objectName: "TimePickerDialog.ok"
                    text: qsTr("OK")
                    flat: true
                    font.bold: true
                    Material.foreground: Theme.primary
                    onClicked: Pickers.answer(root.answer)
                }
            }
        }
    }

    component Wheel: Tumbler {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visibleItemCount: 5
        delegate: Component {
            Label {
                required property int index
                readonly property real away: Math.abs(Tumbler.displacement)
                text: root.two(index)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: away < 0.5 ? Theme.fontDisplay : Theme.fontHeadline
                font.bold: away < 0.5
                color: away < 0.5 ? Theme.primary : Theme.textMuted
                opacity: 1 - Math.min(away, 2.5) / 3
            }
        }
    }
}
