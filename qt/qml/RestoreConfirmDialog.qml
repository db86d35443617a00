// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// What a checked backup holds, and the question whether it replaces the log (answered "yes"
// or "no").
Item {
    id: root
    readonly property bool open: Pickers.kind === "restore-confirm"
    readonly property var lines: Pickers.argument.split("\n\n")

    objectName: "RestoreConfirmDialog"
    visible: open

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 340)
        height: column.implicitHeight + 48
        elevation: 8

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 12
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // The question is the argument's last paragraph; the summary comes before it.
                text: root.lines.length > 1 ? root.lines[root.lines.length - 1] : ""
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.bold: true
            }
            Label {
                objectName: "RestoreConfirmDialog.Summary"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: root.lines.length > 1 ? root.lines.slice(0, -1).join("\n\n") : Pickers.argument
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
                lineHeight: 1.25
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Your log as it is now is kept first, so it can be brought back.")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 10
                Button {
                    objectName: "RestoreConfirmDialog.No"
                    text: qsTr("Cancel")
                    flat: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 52
                    onClicked: Pickers.answer("no")
                }
                Button {
                    objectName: "RestoreConfirmDialog.Yes"
                    text: qsTr("Replace log")
                    highlighted: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 52
                    onClicked: Pickers.answer("yes")
                }
            }
        }
    }
}
