// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The timed trip's start panel: its mark (name), whether it is a special trip and for how
// much, and the start control, which unlocks once the panel's rules allow it.
BottomSheet {
    id: root
    readonly property var panel: Ui.element("TripManager.AutoPanel")
    readonly property var start: Ui.element("TripManager.StartTripPanel")

    objectName: "TripManager.AutoPanel"
    shown: panel.visible && start.visible
    dismissible: true
    onDismissed: Ui.element("TripManager.CloseStartPanelBtn").click()
    sheet.objectName: "TripManager.StartTripPanel"
    spacing: Theme.space2 + 2

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 12
        IconBadge {
            size: 44
            iconSize: 22
            color: Theme.primaryContainer
            iconName: "play"
            tint: Theme.primary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Label {
                text: qsTr("Start a timed trip")
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("The clock runs until you end it; the trip is priced then.")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    FieldLabel { text: qsTr("Mark"); Layout.topMargin: 6 }
    ElementField {
        path: "TripManager.TripNameInput"
        Layout.fillWidth: true
    }
    ElementToggle {
        path: "TripManager.SpecialTripTog"
        Layout.fillWidth: true
        label: qsTr("Special trip")
        detail: qsTr("A fixed amount for the first hour")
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
