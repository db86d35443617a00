// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// An input element of the model: what a person types goes to the element as they type, and
// leaving the field or pressing Enter ends the edit. The element's text is the field's text.
TextField {
    id: field
    required property string path
    readonly property var el: Ui.element(path)

    objectName: path
    visible: el.visible
    enabled: el.interactable
    text: el.text
    placeholderText: el.placeholder
    onTextEdited: el.text = text
    onEditingFinished: el.endEdit()

    font.pixelSize: Theme.fontBodyLarge
    color: Theme.text
    placeholderTextColor: Theme.placeholder
    leftPadding: 16
    rightPadding: 16
    topPadding: 14
    bottomPadding: 14
    implicitHeight: 54
    selectByMouse: true
    background: Rectangle {
        radius: Theme.radiusSmall
        color: field.enabled ? Theme.surfaceTint : Theme.disabledField
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.primaryLight : Theme.divider
        Behavior on border.color {
            ColorAnimation { duration: 120 }
        }
    }
}
