import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// A push notification shown while the app is open: a card at the top of the window. Tapping
// it opens it (the app reloads the driver's data); Dismiss only hides it.
Item {
    id: root
    readonly property var panel: Ui.element("Push.NotificationCard")
    readonly property var open: Ui.element("Push.CardOpenBtn")

    objectName: "Push.NotificationCard"
    visible: panel.visible
    implicitHeight: card.height + 16

    Rectangle {
        id: card
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
        height: row.implicitHeight + 24
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.divider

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
                ElementText {
                    path: "Push.CardTitle"
                    Layout.fillWidth: true
                    font.bold: true
                }
                ElementText {
                    path: "Push.CardMessage"
                    Layout.fillWidth: true
                }
            }
            ElementButton {
                path: "Push.CardCloseBtn"
                primary: false
            }
        }
    }
}
