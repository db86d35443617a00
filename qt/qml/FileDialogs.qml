// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtMultimedia
import Kelvaro

// The file and photo pickers of the desktop: a file dialog for CSV files, one for pictures
// (the gallery, and the camera where the desktop has none), the camera itself, and the crop
// view. Each opens when `Pickers` holds a request of its kind.
Item {
    id: root
    readonly property string kind: Pickers.kind
    // Asked only when a photo is to be taken: the media back end starts with the question.
    readonly property bool cameraPresent: devices.item !== null && devices.item.videoInputs.length > 0

    function localPath(url) {
        return decodeURIComponent(url.toString().replace(/^file:\/\//, ""));
    }

    Loader {
        id: devices
        active: root.kind === "camera"
        sourceComponent: Component { MediaDevices {} }
    }

    function openCameraOrPictures() {
        if (kind === "camera" && !cameraPresent) pictureDialog.open();
    }
    onKindChanged: {
        if (kind === "file-picker")
            csvDialog.openFor(Pickers.argument);
        else if (kind === "gallery")
            pictureDialog.open();
        else if (kind === "camera")
            Qt.callLater(openCameraOrPictures);  // once the devices are known
    }

    FileDialog {
        id: csvDialog
        objectName: "Pickers.CsvDialog"
        // The same picker opens backups for a restore. Title and filters are set as it opens:
        // a binding on the request could still hold the last request's when it shows.
        function openFor(type) {
            const backup = type === "application/zip";
            title = backup ? qsTr("Restore from a Kelvaro backup") : qsTr("Import trips from a CSV file");
            nameFilters = backup ? ["Kelvaro backups (Kelvaro-backup-*.zip)", "All files (*)"]
                                 : ["CSV files (*.csv)", "All files (*)"];
            selectedNameFilter.index = 0;
            open();
        }
        fileMode: FileDialog.OpenFile
        onAccepted: Pickers.answer(root.localPath(selectedFile))
        onRejected: Pickers.cancel()
    }
    FileDialog {
        id: pictureDialog
        objectName: "Pickers.PictureDialog"
        title: root.kind === "camera" ? qsTr("No camera here: pick a photo of the bill") : qsTr("Pick a photo of the bill")
        fileMode: FileDialog.OpenFile
        nameFilters: ["Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"]
        onAccepted: Pickers.answer(root.localPath(selectedFile))
        onRejected: Pickers.cancel()
    }

    // The desktop's camera, when it has one; made only while it is asked for.
    Loader {
        anchors.fill: parent
        active: root.kind === "camera" && root.cameraPresent
        sourceComponent: Rectangle {
            objectName: "Pickers.Camera"
            color: Theme.stage
            MouseArea { anchors.fill: parent; hoverEnabled: true }

            CaptureSession {
                camera: Camera { active: true }
                imageCapture: ImageCapture {
                    id: still
                    onImageSaved: (id, path) => Pickers.answer(path)
                    onErrorOccurred: (id, error, message) => console.warn("Camera: " + message)
                }
                videoOutput: viewfinder
            }
            VideoOutput {
                id: viewfinder
                anchors { fill: parent; bottomMargin: 96 }
                fillMode: VideoOutput.PreserveAspectFit
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                spacing: 16
                Button { text: qsTr("Cancel"); flat: true; Material.foreground: Theme.textOnStage; onClicked: Pickers.cancel() }
                Button { text: qsTr("Take photo"); highlighted: true; enabled: still.readyForCapture; onClicked: still.captureToFile("") }
            }
        }
    }

    CropView {
        anchors.fill: parent
        visible: root.kind === "cropper"
        picture: visible ? Pickers.argument : ""
        onCropped: (answer) => Pickers.answer(answer)
        onCancelled: Pickers.cancel()
    }
}
