// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kelvaro

// An image element of the model: its file or its encoded picture, at the element's size
// unless the page sets one.
Item {
    id: picture
    required property string path
    readonly property var el: Ui.element(path)
    property alias smooth: image.smooth
    property alias status: image.status
    readonly property alias paintedWidth: image.paintedWidth

    objectName: path
    visible: el.visible && el.hasPicture
    implicitWidth: el.width > 0 ? el.width : image.sourceSize.width
    implicitHeight: el.height > 0 ? el.height : image.sourceSize.height

    Image {
        id: image
        anchors.fill: parent
        source: picture.el.source
        cache: false
        asynchronous: false
        fillMode: Image.PreserveAspectFit
    }
}
