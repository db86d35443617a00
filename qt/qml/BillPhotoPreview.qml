// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kelvaro

// The preview of the bill photo just cropped, shown only on the entry it was taken for: the
// model keeps the last preview, which is no photo of the next entry.
ElementPicture {
    id: preview
    readonly property string entry: Ui.element("Trips.TripIdText").text
    readonly property bool attached: Ui.element("MediaHandle.TripAttachmentButton").visible
    property string takenFor: ""

    path: "MediaHandle.croppedImageHolder"
    Layout.preferredWidth: 27
    Layout.preferredHeight: 48
    visible: el.visible && el.hasPicture && attached && takenFor === entry

    // A new preview belongs to the entry on the form now.
    readonly property string picture: el.source
    onPictureChanged: takenFor = entry
}
