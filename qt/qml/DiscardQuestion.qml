// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// "Discard …?" over the whole window before unsaved input is thrown away: Keep (or back, or a
// tap outside) closes it, Discard closes it and runs `discarded`.
Item {
    id: question
    property bool open: false
    property string title
    property string detail
    signal discarded()

    function dismiss() { open = false }

    anchors.fill: parent
    z: 100
    visible: open
    onOpenChanged: open ? Layers.opened(question) : Layers.closed(question)
    Component.onDestruction: Layers.closed(question)

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimStrong
        MouseArea {
            anchors.fill: parent
            onClicked: question.dismiss()
        }
    }
    SectionCard {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 340)
        padding: Theme.space6
        spacing: Theme.space3
        elevation: 8
        Label {
            Layout.fillWidth: true
            text: question.title
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.fontHeadline
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: question.detail
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.space2
            spacing: Theme.space3 - 2
            Button {
                objectName: question.objectName + ".Keep"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 52
                text: qsTr("Keep")
                flat: true
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.primary
                onClicked: question.dismiss()
            }
            Button {
                objectName: question.objectName + ".Discard"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 52
                text: qsTr("Discard")
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                font.capitalization: Font.MixedCase
                Material.background: Theme.danger
                Material.foreground: Theme.textOnPrimary
                onClicked: {
                    question.dismiss();
                    question.discarded();
                }
            }
        }
    }
}
