// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// A panel of the model drawn as a card over a dimmed screen; it takes every touch around it.
Item {
    id: sheet
    property string path
    property string title
    property bool shown: path !== "" && Ui.element(path).visible
    property int cardWidth: Math.min(width - 32, 380)
    // Over the whole window on an opaque ground, for a panel that is captured as the screen.
    property bool fullScreen: false
    property alias spacing: column.spacing
    default property alias content: column.data

    objectName: path
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        color: sheet.fullScreen ? Theme.surface : Theme.scrimStrong
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Card {
        id: card
        anchors.centerIn: parent
        width: sheet.fullScreen ? sheet.width : sheet.cardWidth
        height: sheet.fullScreen ? sheet.height : Math.min(sheet.height - 48, column.implicitHeight + 40)
        radius: sheet.fullScreen ? 0 : Theme.radius
        elevation: sheet.fullScreen ? 0 : 8
        scale: sheet.shown || sheet.fullScreen ? 1 : 0.96
        Behavior on scale {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: 20
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: column
                width: flick.width
                spacing: 12
                Label {
                    Layout.fillWidth: true
                    visible: sheet.title !== ""
                    text: sheet.title
                    color: Theme.text
                    font.pixelSize: Theme.fontHeadline
                    font.bold: true
                }
            }
        }
    }
}
