// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// A menu of the window's own over the screen: a card of labelled entries by a corner, closed
// by a tap outside, by an entry or by back. Entries tap their model control, or run `action`.
Item {
    id: menu
    property bool open: false
    // Where the card sits: under the top right corner, or above the bottom right one.
    property bool fromBottom: false
    property real edgeMargin: Theme.space2
    // { label, icon, path }, or { label, icon, action } offered while the model's control
    // `offeredBy` is itself shown (on whichever page).
    property var entries: []

    function dismiss() { open = false }
    function choose(entry) {
        open = false;
        if (entry.action) entry.action();
        else Ui.element(entry.path).click();
    }

    visible: open
    onOpenChanged: open ? Layers.opened(menu) : Layers.closed(menu)
    Component.onDestruction: Layers.closed(menu)

    MouseArea {
        objectName: menu.objectName + ".Outside"
        anchors.fill: parent
        onClicked: menu.dismiss()
    }

    Card {
        id: card
        anchors.right: parent.right
        anchors.rightMargin: menu.edgeMargin
        y: menu.fromBottom ? menu.height - height - menu.edgeMargin : menu.edgeMargin
        width: Math.max(200, column.implicitWidth)
        height: column.implicitHeight + 2 * Theme.space2
        radius: Theme.radiusSmall
        elevation: 8

        Column {
            id: column
            y: Theme.space2
            width: parent.width
            Repeater {
                model: menu.entries
                delegate: ItemDelegate {
                    id: entry
                    required property var modelData
                    readonly property var el: modelData.path ? Ui.element(modelData.path) : null
                    objectName: modelData.path ? modelData.path + ".MenuEntry" : menu.objectName + "." + modelData.label
                    width: card.width
                    implicitWidth: row.implicitWidth + 2 * Theme.space4
                    height: Theme.touch + Theme.space1
                    visible: el ? el.visible : true
                    enabled: el ? el.interactable
                                : modelData.offeredBy ? Ui.element(modelData.offeredBy).selfVisible : true
                    onClicked: menu.choose(modelData)
                    contentItem: Row {
                        id: row
                        spacing: Theme.space3
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.iconLarge; height: Theme.iconLarge
                            name: entry.modelData.icon
                            color: entry.enabled ? Theme.primary : Theme.disabledText
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.el && entry.el.text !== "" ? entry.el.text : entry.modelData.label
                            color: entry.enabled ? Theme.text : Theme.disabledText
                            font.pixelSize: Theme.fontBodyLarge
                        }
                    }
                }
            }
        }
    }
}
