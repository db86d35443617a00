import QtQuick
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Kelvaro

// The desktop's share sheet: what is being passed on, and a save dialog that puts a copy
// where the driver chooses; the copy's folder is then shown in the file manager.
RecordsSheet {
    id: share
    shown: ShareSheet.open
    title: ShareSheet.subject
    objectName: "ShareSheet"

    Label {
        Layout.fillWidth: true
        text: ShareSheet.text
        color: Theme.text
        font.pixelSize: 15
        wrapMode: Text.Wrap
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: name.implicitHeight + 20
        radius: Theme.radiusSmall
        color: Theme.surfaceTint
        Label {
            id: name
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            text: ShareSheet.fileName
            color: Theme.textMuted
            font.pixelSize: 14
            elide: Text.ElideMiddle
        }
    }
    Button {
        objectName: "ShareSheet.SaveCopy"
        Layout.fillWidth: true
        text: "Save a copy\u2026"
        highlighted: true
        onClicked: saveDialog.open()
    }
    Button {
        objectName: "ShareSheet.Close"
        Layout.fillWidth: true
        flat: true
        text: "Close"
        onClicked: ShareSheet.dismiss()
    }

    FileDialog {
        id: saveDialog
        objectName: "ShareSheet.SaveDialog"
        title: "Save a copy"
        fileMode: FileDialog.SaveFile
        currentFolder: ShareSheet.startFolder
        selectedFile: ShareSheet.startFolder + "/" + ShareSheet.fileName
        nameFilters: ShareSheet.fileName.endsWith(".csv") ? ["CSV files (*.csv)"]
                   : ShareSheet.fileName.endsWith(".png") ? ["PNG pictures (*.png)"]
                   : ["JPEG pictures (*.jpg *.jpeg)"]
        onAccepted: ShareSheet.saveCopy(selectedFile)
    }
}
