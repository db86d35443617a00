// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The driver card: who is signed in, the driver code and vehicle kind, the place in the
// port's queue, the gate status and when it was last brought up to date.
Column {
    id: root
    spacing: 12

    Card {
        width: root.width
        height: 168
        elevation: 3
        color: Theme.primary

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.primaryDark }
                GradientStop { position: 1; color: Theme.primaryMid }
            }
            clip: true
            Rectangle {
                x: parent.width - 120; y: -60; width: 200; height: 200; radius: 100
                color: Theme.glass1
            }
        }

        IconBadge {
            id: avatar
            anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 20 }
            size: 52
            iconSize: 28
            color: Theme.glass2
            iconName: "truck"
            tint: Theme.textOnPrimary
        }
        Column {
            anchors { left: avatar.right; leftMargin: 14; right: flags.left; rightMargin: 8 }
            anchors.verticalCenter: avatar.verticalCenter
            spacing: 2
            ElementText {
                path: "MainScript.VehicleNumber"
                width: parent.width
                visible: el.visible && text !== ""
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            ElementText {
                path: "MainScript.NameText"
                width: parent.width
                color: Theme.textOnPrimaryMuted
                font.pixelSize: Theme.fontBody
            }
        }
        Row {
            id: flags
            anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 20 }
            spacing: 6
            Repeater {
                model: [
                    { path: "MainScript.TelegramDisabledImage", icon: "chat-off" },
                    { path: "MainScript.PushDisabledImage", icon: "bell-off" }
                ]
                delegate: Rectangle {
                    id: flag
                    required property var modelData
                    objectName: modelData.path
                    visible: Ui.element(modelData.path).visible
                    width: 32; height: 32; radius: 16
                    color: Theme.glass3
                    Icon {
                        anchors.centerIn: parent
                        width: 18; height: 18
                        name: flag.modelData.icon
                        color: Theme.flag
                    }
                }
            }
        }
        Row {
            anchors { left: parent.left; leftMargin: 20; bottom: parent.bottom; bottomMargin: 20 }
            spacing: 8
            Repeater {
                model: ["MainScript.ShortCodeText", "MainScript.VehicleText"]
                delegate: Rectangle {
                    id: pill
                    required property string modelData
                    visible: chip.el.visible && chip.text !== ""
                    width: chip.implicitWidth + 24
                    height: 30
                    radius: 15
                    color: Theme.glass2
                    ElementText {
                        id: chip
                        anchors.centerIn: parent
                        path: pill.modelData
                        color: Theme.textOnPrimary
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        font.letterSpacing: 0.4
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }

    Card {
        width: root.width
        height: details.implicitHeight + 40

        ColumnLayout {
            id: details
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: [
                        { caption: qsTr("Queue"), icon: "pin", path: "MainScript.PositionText" },
                        { caption: qsTr("Gate"), icon: "gate", path: "MainScript.GateStatusText" }
                    ]
                    delegate: Rectangle {
                        id: stat
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: statColumn.implicitHeight + 28
                        radius: 14
                        color: Theme.surfaceTint
                        Column {
                            id: statColumn
                            x: 14; y: 14
                            width: parent.width - 28
                            spacing: 8
                            Row {
                                spacing: 6
                                Icon {
                                    width: 18; height: 18
                                    name: stat.modelData.icon
                                    color: Theme.primaryLight
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: stat.modelData.caption
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontCaption
                                    font.bold: true
                                    font.capitalization: Font.AllUppercase
                                    font.letterSpacing: 0.6
                                }
                            }
                            ElementText {
                                path: stat.modelData.path
                                width: parent.width
                                font.pixelSize: Theme.fontTitle
                                font.bold: true
                            }
                        }
                    }
                }
            }

            ElementText {
                path: "MainScript.OtherInfo"
                Layout.fillWidth: true
                visible: el.visible && text !== ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }

            Rectangle {
                Layout.fillWidth: true
                height: 1
                color: Theme.divider
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Icon {
                    width: 16; height: 16
                    name: "clock"
                    color: Theme.textMuted
                }
                ElementText {
                    path: "MainScript.LastUpdatedText"
                    Layout.fillWidth: true
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                ElementIconButton {
                    path: "MainScript.OpenSettingsBtn"
                    iconName: "settings"
                    iconColor: Theme.primaryLight
                    Layout.topMargin: -8
                    Layout.bottomMargin: -8
                }
                ElementIconButton {
                    path: "MainScript.RefreshBtn"
                    iconName: "refresh"
                    iconColor: Theme.primaryLight
                    Layout.topMargin: -8
                    Layout.bottomMargin: -8
                }
            }

            // The rates and the vehicle for pricing trips, on the trips page.
            Button {
                objectName: "DriverCard.TripSetupButton"
                Layout.fillWidth: true
                implicitHeight: 48
                flat: true
                text: qsTr("Trip setup: rates and vehicle")
                font.pixelSize: Theme.fontBody
                font.bold: true
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.primaryLight
                enabled: Ui.element("MainScript.TripsTabBtn").interactable
                onClicked: {
                    Ui.element("MainScript.TripsTabBtn").click();
                    Ui.call("Trips.OpenTripSetup");
                }
            }
        }
    }
}
