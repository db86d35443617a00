// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// Where a bill photo comes from: the camera or the picture folder.
RecordsSheet {
    path: "MediaHandle.CameraAndGalleryPanel"
    title: "Bill photo"

    Label {
        Layout.fillWidth: true
        text: "Take a photo of the paper bill or pick one you have. It is cropped to a tall frame."
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "MediaHandle.CameraButton"
        label: "Camera"
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "MediaHandle.GalleryButton"
        label: "Pictures"
        primary: false
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "MediaHandle.CloseChooserButton"
        label: "Cancel"
        primary: false
        compact: true
    }
}
