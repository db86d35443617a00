// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The crop view: the picture with a 9:16 frame that the driver drags and scales (the wheel,
// or the − and + controls); the frame is kept in the picture's own pixels by CropFrame.
Rectangle {
    id: view
    property string picture
    signal cropped(string answer)
    signal cancelled()

    objectName: "Pickers.CropView"
    color: Theme.stage
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    CropFrame { id: frame }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            text: qsTr("Fit the bill in the frame")
            color: Theme.textOnStage
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }

        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Image {
                id: photo
                objectName: "Pickers.CropPicture"
                anchors.fill: parent
                // Each part of the path encoded, so no character of a file name reads as URL syntax.
                source: view.picture !== "" ? "file://" + view.picture.split("/").map(encodeURIComponent).join("/") : ""
                fillMode: Image.PreserveAspectFit
                autoTransform: true  // as the app reads it: turned by the photo's Exif orientation
                asynchronous: false
                cache: false
                onStatusChanged: if (status === Image.Ready) frame.reset(sourceSize.width, sourceSize.height)
            }

            // Picture pixels to stage units.
            readonly property real pixelScale: frame.sourceWidth > 0 ? photo.paintedWidth / frame.sourceWidth : 1
            readonly property real offsetX: (photo.width - photo.paintedWidth) / 2
            readonly property real offsetY: (photo.height - photo.paintedHeight) / 2

            Item {
                id: selection
                objectName: "Pickers.CropFrame"
                visible: photo.status === Image.Ready
                x: stage.offsetX + frame.x * stage.pixelScale
                y: stage.offsetY + frame.y * stage.pixelScale
                width: frame.width * stage.pixelScale
                height: frame.height * stage.pixelScale

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.textOnStage
                }
                // Thirds, to line the bill up.
                Repeater {
                    model: 2
                    Rectangle { x: selection.width * (index + 1) / 3; width: 1; height: selection.height; color: Theme.stageLine }
                }
                Repeater {
                    model: 2
                    Rectangle { y: selection.height * (index + 1) / 3; height: 1; width: selection.width; color: Theme.stageLine }
                }

                DragHandler {
                    id: drag
                    target: null
                    property vector2d last: Qt.vector2d(0, 0)
                    onActiveChanged: last = Qt.vector2d(0, 0)
                    onTranslationChanged: {
                        frame.moveBy((translation.x - last.x) / stage.pixelScale, (translation.y - last.y) / stage.pixelScale);
                        last = translation;
                    }
                }
            }
            // Everything outside the frame is dimmed.
            Rectangle { color: Theme.stageDim; x: 0; y: 0; width: stage.width; height: selection.y; visible: selection.visible }
            Rectangle { color: Theme.stageDim; x: 0; y: selection.y + selection.height; width: stage.width; height: stage.height - y; visible: selection.visible }
            Rectangle { color: Theme.stageDim; x: 0; y: selection.y; width: selection.x; height: selection.height; visible: selection.visible }
            Rectangle { color: Theme.stageDim; x: selection.x + selection.width; y: selection.y; width: stage.width - x; height: selection.height; visible: selection.visible }

            WheelHandler {
                onWheel: (event) => frame.scaleBy(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Button { objectName: "Pickers.CropSmaller"; text: "\u2212"; onClicked: frame.scaleBy(1 / 1.1) }
            Button { objectName: "Pickers.CropLarger"; text: "+"; onClicked: frame.scaleBy(1.1) }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "Pickers.CropCancel"
                text: qsTr("Cancel")
                flat: true
                Material.foreground: Theme.textOnStage
                onClicked: view.cancelled()
            }
            Button {
                objectName: "Pickers.CropDone"
                text: qsTr("Crop")
                highlighted: true
                enabled: photo.status === Image.Ready
                onClicked: view.cropped(frame.answer())
            }
        }
    }
}
