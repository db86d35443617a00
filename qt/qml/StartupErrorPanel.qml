// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The start-up failure screen: why the log cannot be used, the data folder, and the ways on.
// It covers the whole window and takes every touch while shown.
Rectangle {
    id: root
    readonly property var panel: Ui.element("MainScript.StartupErrorPanel")

    objectName: "MainScript.StartupErrorPanel"
    visible: panel.visible
    color: Theme.background
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, content.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content
            width: Math.min(root.width - 2 * Theme.margin, 360)
            x: (root.width - width) / 2
            y: Math.max(24, (root.height - implicitHeight) / 2)
            spacing: 16

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 88; height: 88; radius: 44
                color: Theme.dangerSoft
                Icon {
                    anchors.centerIn: parent
                    width: 40; height: 40
                    name: "info"
                    color: Theme.danger
                }
            }
            ElementText {
                path: "MainScript.StartupErrorTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontAppTitle
                font.bold: true
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: reason.implicitHeight + 32
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: Theme.divider
                ElementText {
                    id: reason
                    path: "MainScript.StartupErrorText"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    anchors.margins: 16
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                    lineHeight: 1.2
                }
            }
            ElementButton {
                path: "MainScript.StartupRetryBtn"
                Layout.fillWidth: true
                iconName: "refresh"
            }
            ElementButton {
                path: "MainScript.StartupBackupBtn"
                Layout.fillWidth: true
                iconName: "clock"
                primary: false
            }
            ElementButton {
                path: "MainScript.StartupNewLogBtn"
                Layout.fillWidth: true
                iconName: "plus"
                primary: false
            }
        }
    }
}
