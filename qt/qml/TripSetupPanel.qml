// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// Trip setup: the per-minute rates of pickups and lorries, the hourly RarurUdid charge and the
// vehicle and driver printed on receipts.
Item {
    id: root
    readonly property var panel: Ui.element("Trips.SettingPanel")

    objectName: "Trips.SettingPanel"
    visible: panel.visible

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        MouseArea { anchors.fill: parent }
    }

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
            anchors { fill: parent; leftMargin: Theme.space1; rightMargin: Theme.space3 }
            // Back to the history, as the back key goes.
            ToolButton {
                objectName: "Trips.SettingPanel.Back"
                Accessible.name: qsTr("Back")
                onClicked: Ui.call("Trips.GoBack")
                contentItem: Item {
                    implicitWidth: Theme.iconLarge
                    implicitHeight: Theme.iconLarge
                    Icon {
                        anchors.fill: parent
                        name: "back"
                        color: Theme.text
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Trip setup")
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 14

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: systemRates.implicitHeight + 24
                radius: Theme.radiusSmall
                color: Theme.infoTint
                Icon {
                    id: infoIcon
                    anchors { left: parent.left; leftMargin: 12; top: parent.top; topMargin: 12 }
                    width: 20; height: 20
                    name: "info"
                    color: Theme.primaryLight
                }
                ElementText {
                    id: systemRates
                    path: "Trips.SystemratesText"
                    anchors { left: infoIcon.right; right: parent.right; top: parent.top }
                    anchors { leftMargin: 10; rightMargin: 12; topMargin: 12 }
                    color: Theme.primaryDark
                    font.pixelSize: Theme.fontBody
                }
            }

            RateSection {
                title: qsTr("Pickup · Rf per minute")
                dayPath: "Trips.DayPerMinuteInput"
                nightPath: "Trips.NightPerMinuteInput"
            }
            RateSection {
                title: qsTr("Lorry · Rf per minute")
                dayPath: "Trips.DayPerMinuteInputLorry"
                nightPath: "Trips.NightPerMinuteInputLorry"
            }

            SectionCard {
                Layout.fillWidth: true
                spacing: 6
                FieldLabel { text: qsTr("RarurUdid · Rf per hour") }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("One hourly charge that takes the place of the day and night rates when RarurUdid is on in a trip")
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                ElementField {
                    path: "Trips.RarurUdidChargesInput"
                    Layout.fillWidth: true
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                }
                FieldLabel { text: qsTr("Vehicle registration"); Layout.topMargin: 6 }
                ElementField {
                    path: "Trips.VehicleRegInput"
                    Layout.fillWidth: true
                }
                FieldLabel { text: qsTr("Driver name"); Layout.topMargin: 6 }
                ElementField {
                    path: "Trips.DriverNameInput"
                    Layout.fillWidth: true
                }
            }

            ElementButton {
                path: "Trips.SaveTripSetupButton"
                iconName: "check"
                Layout.fillWidth: true
                Layout.topMargin: 4
            }
            BackupControls {
                Layout.fillWidth: true
                Layout.topMargin: 10
            }
            ElementButton {
                path: "Trips.CloseAppButton"
                primary: false
                iconName: "logout"
                Layout.fillWidth: true
            }
            // About: which build this is, for a driver asked by support.
            Label {
                objectName: "AboutText"
                text: Qt.application.name + " " + Qt.application.version
                      + " · GPL-3.0-or-later"
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
            }
        }
    }

    component RateSection: SectionCard {
        id: section
        property string title
        property string dayPath
        property string nightPath
        Layout.fillWidth: true
        Label {
            text: section.title
            color: Theme.text
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: [
                    { caption: qsTr("Day"), icon: "sun", path: section.dayPath },
                    { caption: qsTr("Night"), icon: "moon", path: section.nightPath }
                ]
                delegate: ColumnLayout {
                    id: rate
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 4
                    Row {
                        spacing: 6
                        Icon {
                            width: 16; height: 16
                            name: rate.modelData.icon
                            color: Theme.textMuted
                        }
                        FieldLabel { text: rate.modelData.caption }
                    }
                    ElementField {
                        path: rate.modelData.path
                        Layout.fillWidth: true
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                    }
                }
            }
        }
    }
}
