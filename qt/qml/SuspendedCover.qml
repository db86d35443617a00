// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// Covers the trips page while the driver's account is not approved.
Rectangle {
    id: root
    readonly property var panel: Ui.element("Trips.SuspendedPanel")

    objectName: "Trips.SuspendedPanel"
    visible: panel.visible
    color: Theme.background
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 320)
        spacing: 14
        IconBadge {
            Layout.alignment: Qt.AlignHCenter
            size: 88
            iconSize: 40
            color: Theme.dangerSoft
            iconName: "gate"
            tint: Theme.danger
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Account not active")
            color: Theme.text
            font.pixelSize: Theme.fontHeadline
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Your account is waiting for approval. Send these details to the office.")
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
        Rectangle {
            Layout.fillWidth: true
            visible: info.text !== ""
            implicitHeight: info.implicitHeight + 28
            radius: Theme.radiusSmall
            color: Theme.surface
            border.color: Theme.divider
            ElementText {
                id: info
                path: "Trips.TheUserInfo"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.margins: 14
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                lineHeight: 1.2
            }
        }
    }
}
