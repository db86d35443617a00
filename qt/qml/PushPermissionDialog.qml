// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The phone's notification permission prompt, drawn in the window: Allow or Don't allow.
Item {
    id: root
    readonly property var panel: Ui.element("Push.PermissionDialog")

    objectName: "Push.PermissionDialog"
    visible: panel.visible

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.45
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        height: column.implicitHeight + 40
        radius: Theme.radius
        color: Theme.surface

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            spacing: 14
            Label {
                text: qsTr("Notifications")
                color: Theme.text
                font.pixelSize: 20
                font.bold: true
            }
            ElementText {
                path: "Push.PermissionText"
                Layout.fillWidth: true
            }
            ElementButton {
                path: "Push.AllowBtn"
                Layout.fillWidth: true
            }
            ElementButton {
                path: "Push.DenyBtn"
                primary: false
                Layout.fillWidth: true
            }
        }
    }
}
