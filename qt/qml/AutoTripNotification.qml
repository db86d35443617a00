// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The running timed trip on the home page: its mark, when it started, the time passed, and
// the end control (locked for the trip's first minute).
Card {
    id: root
    readonly property var panel: Ui.element("TripManager.AutoTripNotification")

    objectName: "TripManager.AutoTripNotification"
    visible: panel.visible
    implicitHeight: column.implicitHeight + 36
    color: Theme.banner
    elevation: 4

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.space4 + 2 }
        spacing: Theme.space3 - 2
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                id: pulse
                width: 40; height: 40; radius: 20
                color: Theme.accentSoft
                Rectangle {
                    anchors.centerIn: parent
                    width: 12; height: 12; radius: 6
                    color: Theme.accent
                    SequentialAnimation on opacity {
                        running: root.visible
                        loops: Animation.Infinite
                        NumberAnimation { to: 0.25; duration: 700 }
                        NumberAnimation { to: 1; duration: 700 }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                ElementText {
                    path: "TripManager.TheTripNameText"
                    Layout.fillWidth: true
                    color: Theme.textOnPrimary
                    font.pixelSize: Theme.fontBodyLarge
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
                ElementText {
                    path: "TripManager.TheTripStartedText"
                    Layout.fillWidth: true
                    color: Theme.textOnBannerMuted
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ElementText {
                path: "TripManager.TheTripCurrentTimeText"
                Layout.fillWidth: true
                color: Theme.accent
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
            }
            ElementButton {
                id: end
                path: "TripManager.EndButton"
                iconName: "stop"
                font.pixelSize: Theme.fontBody
            }
        }
        // Why End cannot be used yet: a trip ends only after its first minute.
        Label {
            objectName: "TripManager.EndButton.Reason"
            Layout.fillWidth: true
            visible: end.visible && !end.enabled
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            text: qsTr("End opens once the trip has run a minute.")
            color: Theme.textOnBannerMuted
            font.pixelSize: Theme.fontSmall
        }
    }
}
