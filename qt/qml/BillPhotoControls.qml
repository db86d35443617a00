// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The entry form's bill photo controls: attach one (the chooser), and open the one the entry
// has. Side by side, each taking half the row.
RowLayout {
    spacing: Theme.space3 - 2

    LabelledButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        path: "MediaHandle.AddPhotoButton"
        label: qsTr("Add bill photo")
        primary: false
        compact: true
    }
    LabelledButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        path: "MediaHandle.TripAttachmentButton"
        label: qsTr("View bill photo")
        primary: false
        compact: true
    }
}
