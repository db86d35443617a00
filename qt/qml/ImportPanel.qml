// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The import panel: a CSV file from the device or from a link replaces the whole log. Once a
// file is read, its preview takes the panel's place until it is answered.
RecordsSheet {
    id: panel
    path: "ImportRecords.ImportPanel"
    title: previewing ? qsTr("Replace the log?") : qsTr("Import trips")
    readonly property bool previewing: Ui.element("ImportRecords.ImportPreviewPanel").visible
    readonly property bool asked: Pickers.kind === "import-preview"

    // The preview's answers go to the open "import-preview" request, drawn as the model's
    // buttons are.
    component PreviewButton: Button {
        id: answerButton
        property bool primary: false
        Layout.fillWidth: true
        implicitHeight: 52
        font.pixelSize: Theme.fontBodyLarge
        font.bold: true
        font.capitalization: Font.MixedCase
        Material.elevation: 0
        contentItem: Label {
            text: answerButton.text
            font: answerButton.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: !answerButton.enabled ? Theme.disabledText
                 : answerButton.primary ? Theme.textOnPrimary : Theme.primary
        }
        background: Rectangle {
            implicitHeight: 52
            radius: Theme.radiusSmall
            color: !answerButton.primary ? (answerButton.down ? Theme.pressedOutline : "transparent")
                 : !answerButton.enabled ? Theme.disabledFill
                 : answerButton.down ? Theme.primaryDark : Theme.primary
            border.width: answerButton.primary ? 0 : 1
            border.color: Theme.divider
        }
    }

    ColumnLayout {
        objectName: "ImportRecords.ImportPreviewPanel"
        Layout.fillWidth: true
        visible: panel.previewing
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: qsTr("The log is replaced by what this file gives:")
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
        ElementText {
            Layout.fillWidth: true
            path: "ImportRecords.PreviewErrorText"
            color: Theme.danger
            font.bold: true
        }
        ElementText {
            Layout.fillWidth: true
            path: "ImportRecords.PreviewEntriesText"
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
        }
        ElementText { Layout.fillWidth: true; path: "ImportRecords.PreviewDatesText" }
        ElementText { Layout.fillWidth: true; path: "ImportRecords.PreviewIncomeText" }
        ElementText { Layout.fillWidth: true; path: "ImportRecords.PreviewExpenseText" }
        ElementText {
            Layout.fillWidth: true
            path: "ImportRecords.PreviewSkippedText"
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        PreviewButton {
            objectName: "ImportRecords.ReplaceLogButton"
            text: qsTr("Replace log")
            // A file of no entries would empty the log: Cancel is then the one offered first.
            primary: Pickers.argument === "ready"
            enabled: panel.asked && (Pickers.argument === "ready" || Pickers.argument === "empty")
            onClicked: Pickers.answer("replace")
        }
        PreviewButton {
            objectName: "ImportRecords.CancelPreviewButton"
            text: qsTr("Cancel")
            primary: Pickers.argument === "empty"
            focus: Pickers.argument === "empty"
            enabled: panel.asked
            onClicked: Pickers.cancel()
        }
    }

    Label {
        visible: !panel.previewing
        Layout.fillWidth: true
        text: qsTr("The entries of the file replace every entry of the log.")
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }
    LabelledButton {
        Layout.fillWidth: true
        visible: !panel.previewing && el.visible
        path: "ImportRecords.PickFileButton"
        label: qsTr("Pick a CSV file")
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider; visible: !panel.previewing }
    ElementField {
        Layout.fillWidth: true
        visible: !panel.previewing && el.visible
        path: "ImportRecords.fileUrl"
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
    }
    LabelledButton {
        Layout.fillWidth: true
        visible: !panel.previewing && el.visible
        path: "ImportRecords.OpenImportFileButton"
        label: qsTr("Download and import")
        primary: false
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider; visible: !panel.previewing }
    LabelledButton {
        Layout.fillWidth: true
        visible: !panel.previewing && el.visible
        path: "ImportRecords.DownloadSampleButton"
        label: qsTr("Get the sample file")
        primary: false
        compact: true
    }
    LabelledButton {
        Layout.fillWidth: true
        visible: !panel.previewing && el.visible
        path: "ImportRecords.CloseImportPanelButton"
        label: qsTr("Close")
        primary: false
        compact: true
    }
}
