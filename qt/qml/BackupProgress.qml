// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The cover shown while long work runs on a worker (a backup written, checked or restored;
// an import), with how far it has got and its Cancel. `owner` and `kind` name the elements:
// Owner.KindProgressPanel, …Text, …Bar and Owner.KindCancelButton.
Item {
    id: root
    property string owner: "Backup"
    property string kind: "Backup"
    readonly property string prefix: owner + "." + kind
    readonly property var panel: Ui.element(prefix + "ProgressPanel")
    readonly property var text: Ui.element(prefix + "ProgressText")
    readonly property var bar: Ui.element(prefix + "ProgressBar")

    objectName: prefix + "ProgressPanel"
    visible: panel.visible

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 300)
        height: column.implicitHeight + 48
        elevation: 8
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 14
            Label {
                objectName: root.prefix + "ProgressText"
                Layout.alignment: Qt.AlignHCenter
                text: root.text.text
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            ProgressBar {
                objectName: root.prefix + "ProgressBar"
                Layout.fillWidth: true
                from: root.bar.min
                to: root.bar.max
                value: root.bar.value
                Material.accent: Theme.primaryLight
            }
            ElementButton {
                path: root.prefix + "CancelButton"
                primary: false
                Layout.fillWidth: true
            }
        }
    }
}
