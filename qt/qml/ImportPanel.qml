import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The import panel: a CSV file from the device or from a link replaces the whole log.
RecordsSheet {
    path: "ImportRecords.ImportPanel"
    title: "Import trips"

    Label {
        Layout.fillWidth: true
        text: "The entries of the file replace every entry of the log."
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "ImportRecords.PickFileButton"
        label: "Pick a CSV file"
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
    ElementField {
        Layout.fillWidth: true
        path: "ImportRecords.fileUrl"
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "ImportRecords.OpenImportFileButton"
        label: "Download and import"
        primary: false
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
    LabelledButton {
        Layout.fillWidth: true
        path: "ImportRecords.DownloadSampleButton"
        label: "Get the sample file"
        primary: false
        compact: true
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "ImportRecords.CloseImportPanelButton"
        label: "Close"
        primary: false
        compact: true
    }
}
