// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The main panel's tabs; the highlighted one is the page the model shows.
Rectangle {
    id: bar
    implicitHeight: 76
    color: Theme.surface

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.divider
    }

    Row {
        anchors.fill: parent
        anchors.topMargin: 1
        Repeater {
            model: [
                { icon: "home", page: "MainScript.HomePagePanel", button: "MainScript.HomeTabBtn" },
                { icon: "trips", page: "MainScript.TripsPanel", button: "MainScript.TripsTabBtn" },
                { icon: "queue", page: "MainScript.VuvuvPanel", button: "MainScript.VuvuvTabBtn" }
            ]
            delegate: AbstractButton {
                id: tab
                required property var modelData
                readonly property var el: Ui.element(modelData.button)
                readonly property bool selected: Ui.element(modelData.page).visible

                objectName: modelData.button
                width: bar.width / 3
                height: bar.height - 1
                visible: el.visible
                enabled: el.interactable
                onClicked: el.click()

                contentItem: Item {
                    Rectangle {
                        id: pill
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 12
                        width: tab.selected ? 64 : 32
                        height: 32
                        radius: 16
                        color: tab.selected ? Theme.primaryContainer : tab.down ? Theme.pressed : "transparent"
                        Behavior on width {
                            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
                        }
                        Icon {
                            anchors.centerIn: parent
                            width: 24; height: 24
                            name: tab.modelData.icon
                            color: tab.selected ? Theme.primary : Theme.textMuted
                        }
                    }
                    Label {
                        anchors { horizontalCenter: parent.horizontalCenter; top: pill.bottom; topMargin: 4 }
                        text: tab.el.text
                        font.pixelSize: Theme.fontCaption
                        font.bold: tab.selected
                        color: tab.selected ? Theme.primary : Theme.textMuted
                    }
                }
            }
        }
    }
}
