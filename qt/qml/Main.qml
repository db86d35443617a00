// SPDX-License-Identifier: GPL-3.0-or-later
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
    title: qsTr("Kelvaro")
    color: Theme.background
    font.family: Theme.fontFamily
    // A right-to-left language (Dhivehi) mirrors every screen, its popups and sheets too.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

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
    // Made in the background while a sign-in is under way (a returning driver's, under the
    // cover from the start, or a request with Proceed locked), so the home page is ready when
    // the driver record arrives.
    LazyScreen {
        id: mainPanel
        wanted: Ui.element("MainScript.MainPanel").visible
        soon: Ui.element("MainScript.BusyPanel").visible
              || (Ui.element("MainScript.LoginPanel").visible
                  && !Ui.element("MainScript.ProceedBtn").interactable)
        source: "MainPanel.qml"
    }
    LazyScreen {
        wanted: Ui.element("TripManager.AutoPanel").visible && Ui.element("TripManager.StartTripPanel").visible
        source: "AutoTripPanel.qml"
    }
    LazyScreen {
        wanted: Ui.element("TripTimeSelector.timePanel").visible
        source: "TimeWheels.qml"
    }
    LazyScreen {
        wanted: Pickers.kind === "timePickerStart" || Pickers.kind === "timePickerEnd"
        source: "TimePickerDialog.qml"
    }
    LazyScreen {
        wanted: Pickers.kind === "AndroidDatePicker"
        source: "DatePickerDialog.qml"
    }
    LazyScreen {
        wanted: Ui.element("Charts.ChartsPanel").visible
        source: "ChartsPage.qml"
    }
    LazyScreen {
        wanted: Ui.element("Calendar.Sheet").visible
        source: "CalendarSheet.qml"
    }
    LazyScreen {
        wanted: Ui.element("MainScript.MainPanel").visible || Pickers.kind !== ""
        soon: mainPanel.soon
        source: "RecordsOverlays.qml"
    }
    LazyScreen {
        wanted: Pickers.kind === "restore-confirm"
        source: "RestoreConfirmDialog.qml"
    }
    LazyScreen {
        wanted: Ui.element("Backup.BackupProgressPanel").visible
        source: "BackupProgress.qml"
    }
    LazyScreen {
        wanted: Ui.element("ImportRecords.ImportProgressPanel").visible
        source: "ImportProgress.qml"
    }
    LazyScreen {
        wanted: Ui.element("MonthStatement.StatementProgressPanel").visible
        source: "StatementProgress.qml"
    }
    // The covers, questions and cards over every screen, each made the first time it shows.
    LazyScreen {
        wanted: Ui.element("MainScript.BusyPanel").visible
        source: "BusyOverlay.qml"
    }
    LazyScreen {
        wanted: Ui.element("MainScript.StartupErrorPanel").visible
        source: "StartupErrorPanel.qml"
    }
    LazyScreen {
        wanted: Ui.element("Push.PermissionDialog").visible
        source: "PushPermissionDialog.qml"
    }
    // Under the banner while one is up, so that neither hides the other. Both take the width
    // of their screens and keep their own heights and places from the top.
    LazyScreen {
        wanted: Ui.element("Push.NotificationCard").visible
        source: "PushNotificationCard.qml"
        anchors { fill: undefined; left: parent.left; right: parent.right; margins: Theme.space3 }
        y: banner.item && banner.item.visible ? banner.item.y + banner.item.height + Theme.space1
                                              : Theme.space3
    }
    LazyScreen {
        wanted: Ui.element("UndoDelete.Snackbar").visible
        source: "UndoSnackbar.qml"
        anchors { fill: undefined; left: parent.left; right: parent.right; margins: Theme.space3 }
        // Above the tab bar, which keeps its own 72 units at the bottom.
        y: parent.height - (item ? item.height : 60) - 88
    }
    LazyScreen {
        id: banner
        wanted: Ui.element("MainScript.NotificationPanel").visible
        source: "Banner.qml"
        anchors { fill: undefined; left: parent.left; right: parent.right; margins: Theme.space3 }
    }
}
