// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The small caption above a form field.
Label {
    color: Theme.textMuted
    font.pixelSize: Theme.fontCaption
    font.bold: true
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.6
}
