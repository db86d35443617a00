// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A button element with a caption of the page's own when the model gives it none.
ElementButton {
    property string label

    text: el.text !== "" ? el.text : label
    implicitHeight: compact ? Theme.touch : 52
    font.pixelSize: compact ? 14 : 16
    property bool compact: false
}
