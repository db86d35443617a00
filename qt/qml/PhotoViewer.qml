// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The bill photo of an entry, full screen, with share and delete.
Rectangle {
    id: viewer
    readonly property var panel: Ui.element("MediaHandle.RecordImageViewerPanel")

    objectName: "MediaHandle.RecordImageViewerPanel"
    // Opaque: nothing of the page or the tab bar shows through around the photo.
    color: Theme.stage
    opacity: panel.visible ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        NumberAnimation { duration: 160 }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            ElementText {
                Layout.fillWidth: true
                path: "MediaHandle.EntryImageText"
                color: Theme.textOnStage
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            ElementIconButton {
                path: "MediaHandle.CloseViewerButton"
                iconName: "close"
                iconColor: Theme.textOnStage
            }
        }
        ElementPicture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            path: "MediaHandle.imageDisplay"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            LabelledButton { Layout.fillWidth: true; path: "MediaHandle.ShareAttachmentButton"; label: qsTr("Share") }
            LabelledButton {
                Layout.fillWidth: true
                path: "MediaHandle.DeleteAttachmentButton"
                label: qsTr("Delete")
                danger: true
            }
        }
    }
}
