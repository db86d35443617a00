// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kelvaro

// The records' panels over the whole screen: filter, import, receipt, the bill photo's
// chooser and viewer, the share sheet, and the file and photo pickers on top of them.
Item {
    FilterPanel { anchors.fill: parent }
    ImportPanel { anchors.fill: parent }
    ReceiptPanel { anchors.fill: parent }
    PhotoChooser { anchors.fill: parent }
    PhotoViewer { anchors.fill: parent }
    ShareDialog { anchors.fill: parent }
    FileDialogs { anchors.fill: parent }
}
