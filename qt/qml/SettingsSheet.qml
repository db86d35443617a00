// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The driver's settings: the two notification switches, the driver code and Save, with the
// phone's own notification permission below them. A sheet from the bottom over a dimmed page.
Item {
    id: root
    readonly property var panel: Ui.element("UserUPdate.UpdatePanel")

    objectName: "UserUPdate.UpdatePanel"
    visible: panel.visible

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.35
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: sheet
        width: parent.width
        height: content.implicitHeight + 48
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -Theme.radius
        radius: Theme.radius
        color: Theme.surface

        ColumnLayout {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 10
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 40; height: 4; radius: 2
                color: Theme.divider
            }
            Label {
                text: qsTr("Settings")
                color: Theme.text
                font.pixelSize: 20
                font.bold: true
                Layout.topMargin: 6
            }
            ElementText {
                path: "UserUPdate.UserInfoText"
                Layout.fillWidth: true
            }
            // One switch pair: its state in words and the one control that changes it.
            component SwitchRow: RowLayout {
                required property string textPath
                required property string enablePath
                required property string disablePath
                Layout.fillWidth: true
                spacing: 8
                ElementText {
                    path: parent.textPath
                    Layout.fillWidth: true
                }
                ElementButton {
                    path: parent.enablePath
                    primary: true
                }
                ElementButton {
                    path: parent.disablePath
                    primary: false
                }
            }
            SwitchRow {
                textPath: "UserUPdate.TelegramText"
                enablePath: "UserUPdate.TelegramEnable"
                disablePath: "UserUPdate.TelegramDisable"
            }
            SwitchRow {
                textPath: "UserUPdate.PushText"
                enablePath: "UserUPdate.PushEnable"
                disablePath: "UserUPdate.PushDisable"
            }
            Label {
                text: qsTr("TLQ Code")
                color: Theme.textMuted
                font.pixelSize: 14
                Layout.topMargin: 4
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Your driver code in TLQ, the port's vehicle queue")
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            ElementField {
                path: "UserUPdate.TlqCodeInput"
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 3
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
            }
            ElementToggle {
                path: "Push.SystemPermissionToggle"
                label: qsTr("Phone notifications")
                detail: qsTr("The phone's own setting for Kelvaro's notifications")
                iconName: "bolt"
                Layout.fillWidth: true
            }
            ElementButton {
                path: "UserUPdate.UpdateBtn"
                iconName: "check"
                Layout.fillWidth: true
                Layout.topMargin: 6
            }
            ElementButton {
                path: "UserUPdate.UpdateCloseBtn"
                primary: false
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.radius
            }
        }
    }
}
