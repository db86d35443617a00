// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Kelvaro

// The desktop's share sheet: what is being passed on, and where a copy of it is saved (typed,
// or chosen in a save dialog); the copy's folder is then shown in the file manager.
RecordsSheet {
    id: share
    shown: ShareSheet.open
    title: ShareSheet.subject
    objectName: "ShareSheet"

    Label {
        Layout.fillWidth: true
        text: ShareSheet.text
        color: Theme.text
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
    }
    Label {
        Layout.fillWidth: true
        text: ShareSheet.fileName
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideMiddle
    }
    Label {
        text: qsTr("Save a copy as")
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        TextField {
            id: pathField
            objectName: "ShareSheet.SavePath"
            Layout.fillWidth: true
            text: ShareSheet.suggestedPath
            font.pixelSize: Theme.fontBody
            selectByMouse: true
        }
        Button {
            objectName: "ShareSheet.Browse"
            text: qsTr("Browse\u2026")
            flat: true
            onClicked: saveDialog.open()
        }
    }
    Button {
        objectName: "ShareSheet.SaveCopy"
        Layout.fillWidth: true
        text: qsTr("Save a copy")
        highlighted: true
        enabled: pathField.text !== ""
        onClicked: ShareSheet.saveCopy(pathField.text)
    }
    Button {
        objectName: "ShareSheet.Close"
        Layout.fillWidth: true
        flat: true
        text: qsTr("Close")
        onClicked: ShareSheet.dismiss()
    }

    FileDialog {
        id: saveDialog
        objectName: "ShareSheet.SaveDialog"
        title: qsTr("Save a copy")
        fileMode: FileDialog.SaveFile
        currentFolder: ShareSheet.startFolder
        nameFilters: ShareSheet.fileName.endsWith(".csv") ? ["CSV files (*.csv)"]
                   : ShareSheet.fileName.endsWith(".png") ? ["PNG pictures (*.png)"]
                   : ["JPEG pictures (*.jpg *.jpeg)"]
        onAccepted: pathField.text = ShareSheet.localPath(selectedFile)
    }
}
