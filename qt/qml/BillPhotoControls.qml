import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The entry form's bill photo: attach one (the chooser), and open the one the entry has,
// with the last cropped photo as a small preview.
RowLayout {
    spacing: 10

    LabelledButton {
        path: "MediaHandle.AddPhotoButton"
        label: "Add bill photo"
        primary: false
        compact: true
    }
    LabelledButton {
        path: "MediaHandle.TripAttachmentButton"
        label: "View bill photo"
        primary: false
        compact: true
    }
    ElementPicture {
        Layout.preferredWidth: 27
        Layout.preferredHeight: 48
        path: "MediaHandle.croppedImageHolder"
    }
}
