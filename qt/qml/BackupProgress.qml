import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The cover shown while a backup is written, with how far it has got.
Item {
    id: root
    readonly property var panel: Ui.element("Backup.BackupProgressPanel")
    readonly property var text: Ui.element("Backup.BackupProgressText")
    readonly property var bar: Ui.element("Backup.BackupProgressBar")

    objectName: "Backup.BackupProgressPanel"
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
                objectName: "Backup.BackupProgressText"
                Layout.alignment: Qt.AlignHCenter
                text: root.text.text
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            ProgressBar {
                objectName: "Backup.BackupProgressBar"
                Layout.fillWidth: true
                from: root.bar.min
                to: root.bar.max
                value: root.bar.value
                Material.accent: Theme.primaryLight
            }
        }
    }
}
