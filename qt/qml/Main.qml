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

    // Only what can show at start is made with the window; the rest when first wanted.
    SignInPanel {
        anchors.fill: parent
    }
    LazyScreen {
        wanted: Ui.element("MainScript.MainPanel").visible
        sourceComponent: Component { MainPanel {} }
    }
    LazyScreen {
        wanted: Ui.element("TripManager.AutoPanel").visible && Ui.element("TripManager.StartTripPanel").visible
        sourceComponent: Component { AutoTripPanel {} }
    }
    LazyScreen {
        wanted: Ui.element("TripTimeSelector.timePanel").visible
        sourceComponent: Component { TimeWheels {} }
    }
    LazyScreen {
        wanted: Pickers.kind === "timePickerStart" || Pickers.kind === "timePickerEnd"
        sourceComponent: Component { TimePickerDialog {} }
    }
    LazyScreen {
        wanted: Pickers.kind === "AndroidDatePicker"
        sourceComponent: Component { DatePickerDialog {} }
    }
    LazyScreen {
        wanted: Ui.element("Charts.ChartsPanel").visible
        sourceComponent: Component { ChartsPage {} }
    }
    LazyScreen {
        wanted: Ui.element("Calendar.Sheet").visible
        sourceComponent: Component { CalendarSheet {} }
    }
    LazyScreen {
        wanted: Ui.element("MainScript.MainPanel").visible || Pickers.kind !== ""
        sourceComponent: Component { RecordsOverlays {} }
    }
    LazyScreen {
        wanted: Pickers.kind === "restore-confirm"
        sourceComponent: Component { RestoreConfirmDialog {} }
    }
    LazyScreen {
        wanted: Ui.element("Backup.BackupProgressPanel").visible
        sourceComponent: Component { BackupProgress {} }
    }
    BusyOverlay {
        anchors.fill: parent
    }
    StartupErrorPanel {
        anchors.fill: parent
    }
    PushPermissionDialog {
        anchors.fill: parent
    }
    // Under the banner while one is up, so that neither hides the other.
    PushNotificationCard {
        anchors { left: parent.left; right: parent.right; margins: Theme.space3 }
        y: banner.visible ? banner.y + banner.height + Theme.space1 : Theme.space3
    }
    Banner {
        id: banner
        anchors { left: parent.left; right: parent.right; margins: Theme.space3 }
    }
}
