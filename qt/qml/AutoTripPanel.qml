import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The timed trip's start panel: its mark (name), whether it is a special trip and for how
// much, and the start control, which unlocks once the panel's rules allow it.
Item {
    id: root
    readonly property var panel: Ui.element("TripManager.AutoPanel")
    readonly property var start: Ui.element("TripManager.StartTripPanel")
    readonly property bool shown: panel.visible && start.visible

    objectName: "TripManager.AutoPanel"
    visible: shown || sheet.y < height

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: root.shown ? 0.35 : 0
        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.shown
        }
    }

    Rectangle {
        id: sheet
        objectName: "TripManager.StartTripPanel"
        width: parent.width
        height: sheetColumn.implicitHeight + 40 + Theme.radius
        y: root.shown ? root.height - height + Theme.radius : root.height
        radius: Theme.radius
        color: Theme.surface
        Behavior on y {
            NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
        }

        ColumnLayout {
            id: sheetColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 10
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 40; height: 4; radius: 2
                color: Theme.divider
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 12
                Rectangle {
                    width: 44; height: 44; radius: 22
                    color: Theme.primaryContainer
                    Icon {
                        anchors.centerIn: parent
                        width: 22; height: 22
                        name: "play"
                        color: Theme.primary
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    Label {
                        text: "Start a timed trip"
                        color: Theme.text
                        font.pixelSize: Theme.fontHeadline
                        font.bold: true
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: "The clock runs until you end it; the trip is priced then."
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
            FieldLabel { text: "Mark"; Layout.topMargin: 6 }
            ElementField {
                path: "TripManager.TripNameInput"
                Layout.fillWidth: true
            }
            ElementToggle {
                path: "TripManager.SpecialTripTog"
                Layout.fillWidth: true
                label: "Special trip"
                detail: "A fixed amount for the first hour"
                iconName: "star"
            }
            ElementField {
                path: "TripManager.SpecialTripAmountInput"
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 10
                ElementButton {
                    path: "TripManager.CloseStartPanelBtn"
                    primary: false
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ElementButton {
                    path: "TripManager.StartTripBtn"
                    iconName: "play"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                }
            }
        }
    }
}
