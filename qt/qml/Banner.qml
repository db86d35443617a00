// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The notification banner: slides down from the top while the model shows it.
Item {
    id: root
    readonly property var panel: Ui.element("MainScript.NotificationPanel")
    // "success", "error" or "info": a failure is red with an error mark, a success carries a
    // green tick, so the two are told apart before a word is read.
    readonly property string kind: Ui.element("MainScript.NotificationKind").text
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
        color: root.kind === "error" ? Theme.danger : Theme.banner
        // No shadow layer: drawn through a layer in a screen loaded this way, the card itself
        // went missing and the texts stood on the page.
        elevation: 0

        IconBadge {
            id: mark
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 36
            iconSize: 20
            color: root.kind === "error" ? Theme.textOnPrimary
                 : root.kind === "success" ? Theme.successSoft : Theme.accentSoft
            iconName: root.kind === "error" ? "error" : root.kind === "success" ? "done" : "info"
            tint: root.kind === "error" ? Theme.danger
                : root.kind === "success" ? Theme.success : Theme.accent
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
                color: root.kind === "error" ? Theme.textOnPrimary : Theme.textOnBannerMuted
                font.pixelSize: Theme.fontBody
                lineHeight: 1.1
            }
        }
        ElementIconButton {
            id: close
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            path: "MainScript.NotificationCloseBtn"
            iconName: "close"
            iconColor: root.kind === "error" ? Theme.textOnPrimary : Theme.textOnBannerMuted
        }
    }
}
