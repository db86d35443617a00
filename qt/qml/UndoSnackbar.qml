// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The snackbar after a delete: what went, and an Undo that brings it back, at the bottom of
// the screen above the tab bar while the model offers it.
Item {
    id: root
    readonly property var panel: Ui.element("UndoDelete.Snackbar")

    objectName: "UndoDelete.Snackbar"
    visible: panel.visible
    height: card.height

    Card {
        id: card
        width: root.width
        height: 60
        color: Theme.banner
        // No shadow layer: drawn through a layer in a screen loaded this way, the card itself
        // went missing and the texts stood on the page.
        elevation: 0

        ElementText {
            anchors { left: parent.left; leftMargin: 18; right: undo.left; rightMargin: 8 }
            anchors.verticalCenter: parent.verticalCenter
            path: "UndoDelete.SnackbarText"
            color: Theme.textOnPrimary
            font.pixelSize: Theme.fontBodyLarge
        }
        Button {
            id: undo
            readonly property var el: Ui.element("UndoDelete.UndoButton")
            objectName: "UndoDelete.UndoButton"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            implicitHeight: 48
            implicitWidth: Math.max(88, contentItem.implicitWidth + 32)
            flat: true
            text: el.text
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
            Material.foreground: Theme.accent
            onClicked: el.click()
        }
    }
}
