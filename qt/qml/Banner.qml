import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The notification banner: slides down from the top while the model shows it.
Item {
    id: root
    readonly property var panel: Ui.element("MainScript.NotificationPanel")
    // Follows the model once made, so that a banner made by its first showing slides in too.
    property bool shown: false

    objectName: "MainScript.NotificationPanel"
    height: card.height
    y: shown ? 12 : -height - 24
    visible: shown || y > -height - 24
    Component.onCompleted: shown = Qt.binding(() => panel.visible)
    Behavior on y {
        NumberAnimation { duration: 240; easing.type: Easing.OutCubic }
    }

    Card {
        id: card
        width: root.width
        height: Math.max(72, texts.implicitHeight + 32)
        color: Theme.banner
        elevation: 6

        IconBadge {
            id: mark
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 36
            iconSize: 20
            color: Theme.accentSoft
            iconName: "info"
            tint: Theme.accent
        }
        Column {
            id: texts
            anchors { left: mark.right; leftMargin: 14; right: close.left; rightMargin: 4 }
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            ElementText {
                path: "MainScript.NotificationText"
                width: parent.width
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
            }
            ElementText {
                path: "MainScript.NotificationMessage"
                width: parent.width
                color: Theme.textOnBannerMuted
                font.pixelSize: Theme.fontBody
                lineHeight: 1.1
            }
        }
        ElementIconButton {
            id: close
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            path: "MainScript.NotificationCloseBtn"
            iconName: "close"
            iconColor: Theme.textOnBannerMuted
        }
    }
}
