// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// Asks before an entry is deleted.
Item {
    id: root
    readonly property var panel: Ui.element("Trips.DeleteConfirmPanel")

    objectName: "Trips.DeleteConfirmPanel"
    opacity: panel.visible ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        NumberAnimation { duration: 160 }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 340)
        height: column.implicitHeight + 48
        elevation: 8
        scale: root.panel.visible ? 1 : 0.92
        Behavior on scale {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 12
            IconBadge {
                Layout.alignment: Qt.AlignHCenter
                size: 56
                iconSize: 28
                color: Theme.dangerSoft
                iconName: "trash"
                tint: Theme.danger
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Delete this entry?")
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("It is removed from your log and the totals. This cannot be undone.")
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 10
                ElementButton {
                    path: "Trips.DeleteConfirmNo"
                    primary: false
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ElementButton {
                    path: "Trips.DeleteConfirmYes"
                    iconName: "trash"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    danger: true
                }
            }
        }
    }
}
