import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The app's one window, shaped like a phone screen.
ApplicationWindow {
    id: window
    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: "Kelvaro"
    color: Theme.background
    font.family: Theme.fontFamily

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primaryLight
    Material.foreground: Theme.text
    Material.background: Theme.background

    BackKey {
        id: backKey
    }
    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: backKey.goBack()
    }

    SignInPanel {
        anchors.fill: parent
    }
    MainPanel {
        anchors.fill: parent
    }
    AutoTripPanel {
        anchors.fill: parent
    }
    TimeWheels {
        anchors.fill: parent
    }
    TimePickerDialog {
        anchors.fill: parent
    }
    DatePickerDialog {
        anchors.fill: parent
    }
    ChartsPage {
        anchors.fill: parent
    }
    CalendarSheet {
        anchors.fill: parent
    }
    RecordsOverlays {
        anchors.fill: parent
    }
    RestoreConfirmDialog {
        anchors.fill: parent
    }
    BackupProgress {
        anchors.fill: parent
    }
    BusyOverlay {
        anchors.fill: parent
    }
    StartupErrorPanel {
        anchors.fill: parent
    }
    Banner {
        anchors { left: parent.left; right: parent.right; margins: Theme.space3 }
    }
}
