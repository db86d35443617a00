// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// A toggle element of the model as a labelled switch row; a tap anywhere on the row flips it.
AbstractButton {
    id: root
    required property string path
    property string label
    property string detail
    property string iconName
    readonly property var el: Ui.element(path)

    objectName: path
    visible: el.visible
    enabled: el.interactable
    onClicked: el.isOn = !el.isOn
    implicitHeight: Math.max(52, texts.implicitHeight + 16)
    opacity: enabled ? 1 : 0.5

    contentItem: RowLayout {
        spacing: 12
        IconBadge {
            visible: root.iconName !== ""
            size: 36
            iconSize: 20
            color: root.el.isOn ? Theme.primaryContainer : Theme.surfaceTint
            iconName: root.iconName
            tint: root.el.isOn ? Theme.primary : Theme.textMuted
        }
        Column {
            id: texts
            Layout.fillWidth: true
            spacing: 2
            Label {
                width: parent.width
                text: root.label
                color: Theme.text
                font.pixelSize: Theme.fontBodyLarge
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                visible: root.detail !== ""
                text: root.detail
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
            }
        }
        Switch {
            id: knob
            checked: root.el.isOn
            enabled: root.enabled
            Material.accent: Theme.primaryLight
            onToggled: {
                root.el.isOn = checked;
                checked = Qt.binding(() => root.el.isOn);
            }
        }
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.down ? Theme.pressed : "transparent"
    }
}
