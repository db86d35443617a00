// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A busy overlay (the app's, or a page's): dims what it covers and takes every touch while the
// model shows it.
Rectangle {
    id: root
    property string path: "MainScript.BusyPanel"
    readonly property var panel: Ui.element(path)

    // Follows the model once made, so that a cover made by its first showing fades in too.
    property bool shown: false

    objectName: path
    color: Theme.scrim
    opacity: shown ? 1 : 0
    Component.onCompleted: shown = Qt.binding(() => panel.visible)
    visible: opacity > 0
    Behavior on opacity {
        NumberAnimation { duration: 160 }
    }

    // Only while shown: a cover fading out takes no touches.
    MouseArea {
        anchors.fill: parent
        enabled: root.panel.visible
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Card {
        anchors.centerIn: parent
        width: 96; height: 96
        elevation: 6
        BusyIndicator {
            anchors.centerIn: parent
            running: root.visible
            Material.accent: Theme.primaryLight
        }
    }
}
