// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The suggestion list under the name input: stored details that begin with what was typed.
// A tap on one fills the name.
Card {
    id: root
    readonly property var panel: Ui.element("MarkDropDown.dropdownPanel")
    readonly property var options: Ui.rows("MarkDropDown.contentPanel")
    readonly property int rowHeight: Theme.touch

    objectName: "MarkDropDown.dropdownPanel"
    visible: panel.visible && options.count > 0
    implicitHeight: Math.min(options.count, 5) * rowHeight + 8
    elevation: 4

    // Each keystroke replaces the rows: the view drops the old ones at once, so a tap that
    // comes before the next frame finds the row it sees, not one on its way out.
    Connections {
        target: root.options
        function onCountChanged() { rows.forceLayout() }
    }

    ListView {
        id: rows
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        clip: true
        model: root.options
        boundsBehavior: Flickable.StopAtBounds
        delegate: ItemDelegate {
            id: row
            required property string rowPath
            readonly property string itemPath: rowPath + ".Button"
            readonly property var el: Ui.element(itemPath)
            objectName: itemPath
            width: rows.width
            height: root.rowHeight
            enabled: el.interactable
            text: el.text
            onClicked: el.click()
            contentItem: Row {
                spacing: 12
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18; height: 18
                    name: "clock"
                    color: Theme.textMuted
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width - 64
                    text: row.text
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    elide: Text.ElideRight
                }
            }
        }
    }
}
