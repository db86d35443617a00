// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A text element of the model, drawn in the look's colour unless useModelColor is set.
Label {
    id: label
    required property string path
    property bool useModelColor: false
    readonly property var el: Ui.element(path)

    objectName: path
    visible: el.visible
    text: el.text
    color: useModelColor ? el.color : Theme.text
    wrapMode: Text.Wrap
}
