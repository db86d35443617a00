// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kelvaro

// The short bar on top of a bottom sheet.
Rectangle {
    implicitWidth: 40
    implicitHeight: 4
    radius: 2
    color: Theme.divider
}
