// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A text element of the model, drawn in the look's text colour unless told another.
Label {
    id: label
    required property string path
    readonly property var el: Ui.element(path)

    objectName: path
    visible: el.visible
    text: el.text
    color: Theme.text
    wrapMode: Text.Wrap
}
