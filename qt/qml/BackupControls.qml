// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The setup panel's backup block: back up now, restore from a file, and bring back the log
// from before the last import or restore while one is kept.
Card {
    id: root
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 10
        Label {
            text: qsTr("Backup")
            color: Theme.text
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("One file with your log, settings and bill photos.")
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
        ElementButton {
            path: "Backup.BackUpNowButton"
            iconName: "send"
            Layout.fillWidth: true
        }
        ElementButton {
            path: "Backup.RestoreBackupButton"
            primary: false
            iconName: "list"
            Layout.fillWidth: true
        }
        ElementButton {
            id: undo
            path: "Backup.UndoReplaceButton"
            primary: false
            iconName: "refresh"
            Layout.fillWidth: true
            // The offer names a date: it may take two lines on a narrow screen.
            implicitHeight: Math.max(52, undoLabel.implicitHeight + 20)
            contentItem: Label {
                id: undoLabel
                text: undo.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontBody
                font.bold: true
                color: Theme.primary
            }
        }
    }
}
