// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The sign-in panel: the status line, the Telegram ID and PIN fields and the sign-in buttons.
Item {
    id: root
    readonly property var panel: Ui.element("MainScript.LoginPanel")

    objectName: "MainScript.LoginPanel"

    // The status line speaks of the ID it was written for: once the driver types the ID
    // again it goes, until the next status comes.
    // A new status, or a step that locks the ID field while it runs, brings it back.
    property bool statusStale: false
    readonly property string statusText: Ui.element("MainScript.LoginStatusText").text
    readonly property bool idLocked: !Ui.element("MainScript.TelegramIdInput").interactable
    onStatusTextChanged: statusStale = false
    onIdLockedChanged: statusStale = false
    // Enter in a field taps the step it belongs to: the first of `paths` that can be used.
    function submit(paths) {
        for (const path of paths) {
            const button = Ui.element(path);
            if (button.visible && button.interactable) {
                // After the field's own end of edit, which Enter also brings.
                Qt.callLater(() => button.click());
                return;
            }
        }
    }
    opacity: panel.visible ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, content.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: content
            width: parent.width
            height: Math.max(root.height, implicitHeight)
            implicitHeight: card.y + card.height + footer.height + 48

            Rectangle {
                id: hero
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 330
                clip: true
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.primaryDark }
                    GradientStop { position: 1; color: Theme.primaryMid }
                }
                Rectangle {
                    x: -90; y: 170; width: 280; height: 280; radius: 140
                    color: Theme.glass1
                }
                Rectangle {
                    x: hero.width - 150; y: -70; width: 240; height: 240; radius: 120
                    color: Theme.glass1
                }

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 78
                    spacing: 14
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 84; height: 84; radius: 26
                        color: Theme.glass2
                        border.color: Theme.glassLine
                        Icon {
                            anchors.centerIn: parent
                            width: 46; height: 46
                            name: "truck"
                            color: Theme.textOnPrimary
                        }
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Kelvaro")
                        color: Theme.textOnPrimary
                        font.pixelSize: Theme.fontHero
                        font.bold: true
                        font.letterSpacing: 0.5
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Trip log for port drivers")
                        color: Theme.textOnPrimaryMuted
                        font.pixelSize: Theme.fontBody
                    }
                }
            }

            Card {
                id: card
                anchors { left: parent.left; right: parent.right; margins: Theme.margin }
                y: hero.height - 60
                height: form.implicitHeight + 48
                elevation: 3

                ColumnLayout {
                    id: form
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                    spacing: 14

                    Label {
                        text: qsTr("Sign in")
                        color: Theme.text
                        font.pixelSize: Theme.fontAppTitle
                        font.bold: true
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        visible: status.el.visible && status.text !== "" && !root.statusStale
                        implicitHeight: status.implicitHeight + 24
                        radius: Theme.radiusSmall
                        color: Theme.infoTint
                        Icon {
                            id: statusIcon
                            anchors { left: parent.left; leftMargin: 12; top: parent.top; topMargin: 12 }
                            width: 20; height: 20
                            name: "info"
                            color: Theme.primaryLight
                        }
                        ElementText {
                            id: status
                            path: "MainScript.LoginStatusText"
                            anchors { left: statusIcon.right; right: parent.right; top: parent.top }
                            anchors { leftMargin: 10; rightMargin: 12; topMargin: 12 }
                            font.pixelSize: Theme.fontBody
                            color: Theme.primaryDark
                            lineHeight: 1.15
                        }
                    }

                    Label {
                        visible: idField.visible
                        text: qsTr("Telegram ID")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        Layout.topMargin: 4
                        Layout.bottomMargin: -8
                    }
                    ElementField {
                        id: idField
                        path: "MainScript.TelegramIdInput"
                        inputMethodHints: Qt.ImhDigitsOnly
                        Layout.fillWidth: true
                        onTextEdited: root.statusStale = true
                        onAccepted: root.submit(["MainScript.ProceedBtn", "MainScript.SendPinBtn"])
                    }

                    Label {
                        visible: pinField.visible
                        text: qsTr("PIN")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        Layout.topMargin: 4
                        Layout.bottomMargin: -8
                    }
                    ElementField {
                        id: pinField
                        path: "MainScript.SixDigitCodeInput"
                        inputMethodHints: Qt.ImhDigitsOnly
                        onAccepted: root.submit(["MainScript.SignInBtn"])
                        maximumLength: 6
                        font.letterSpacing: text !== "" ? 4 : 0
                        Layout.fillWidth: true
                    }

                    ElementButton {
                        path: "MainScript.ProceedBtn"
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                    }
                    ElementButton {
                        path: "MainScript.SendPinBtn"
                        iconName: "send"
                        Layout.fillWidth: true
                    }
                    ElementButton {
                        path: "MainScript.SignInBtn"
                        Layout.fillWidth: true
                    }
                    ElementButton {
                        path: "MainScript.SignOutBtn"
                        primary: false
                        iconName: "logout"
                        Layout.fillWidth: true
                    }
                }
            }

            Column {
                id: footer
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
                spacing: 2
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Not registered yet?")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                }
                ElementButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    path: "MainScript.TelegramBtn"
                    primary: false
                    iconName: "send"
                    background: null
                }
            }
        }
    }
}
