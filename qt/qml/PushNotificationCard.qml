// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// A push notification shown while the app is open: a card at the top of the window with its
// title (the topic when it has none), message, tags, a mark for high and urgent ones and how
// many more arrived. Tapping it opens it (the app reloads the driver's data); Dismiss only
// hides it.
Item {
    id: root
    readonly property var panel: Ui.element("Push.NotificationCard")
    readonly property var open: Ui.element("Push.CardOpenBtn")
    readonly property var priority: Ui.element("Push.CardPriority")

    objectName: "Push.NotificationCard"
    visible: panel.visible
    implicitHeight: card.height + 16

    Rectangle {
        id: card
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
        height: row.implicitHeight + 24
        radius: Theme.radius
        color: root.priority.visible ? Theme.dangerSoft : Theme.surface
        border.color: root.priority.visible ? Theme.danger : Theme.divider
        border.width: root.priority.visible ? 2 : 1

        MouseArea {
            anchors.fill: parent
            onClicked: root.open.click()
        }
        RowLayout {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors { leftMargin: 14; rightMargin: 8 }
            spacing: 12
            Icon {
                name: "bolt"
                width: 24; height: 24
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ElementText {
                        path: "Push.CardTitle"
                        Layout.fillWidth: true
                        font.bold: true
                    }
                    ElementText {
                        path: "Push.CardPriority"
                        color: Theme.dangerText
                        font.bold: true
                        font.pixelSize: Theme.fontSmall
                    }
                }
                ElementText {
                    path: "Push.CardMessage"
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ElementText {
                        path: "Push.CardTags"
                        Layout.fillWidth: true
                        color: Theme.textMuted
                    }
                    ElementText {
                        path: "Push.CardMore"
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
            ElementButton {
                path: "Push.CardCloseBtn"
                primary: false
            }
        }
    }
}
