// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// Where a bill photo comes from: the camera or the picture folder.
RecordsSheet {
    path: "MediaHandle.CameraAndGalleryPanel"
    title: qsTr("Bill photo")

    Label {
        Layout.fillWidth: true
        text: qsTr("Take a photo of the paper bill or pick one you have. It is cropped to a tall frame.")
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "MediaHandle.CameraButton"
        label: qsTr("Camera")
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "MediaHandle.GalleryButton"
        label: qsTr("Pictures")
        primary: false
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "MediaHandle.CloseChooserButton"
        label: qsTr("Cancel")
        primary: false
        compact: true
    }
}
