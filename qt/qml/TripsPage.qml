import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The trips page, with the entry form, trip setup and their covers above it.
Item {
    id: root
    readonly property var tab: Ui.element("MainScript.TripsTabBtn")
    readonly property var page: Ui.element("MainScript.TripsPanel")

    objectName: "MainScript.TripsPanel"
    visible: page.visible

    EmptyState {
        anchors.centerIn: parent
        iconName: "trips"
        title: root.tab.text
        message: "Your trips and expenses, month by month."
    }

    ElementIconButton {
        anchors { right: parent.right; top: parent.top; margins: 8 }
        path: "Trips.TripConfigButton"
        iconName: "settings"
        iconColor: Theme.textMuted
    }

    ElementButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        path: "MainScript.AllTripsBtn"
        primary: false
        iconName: "trips"
    }

    TripSetupPanel {
        anchors.fill: parent
    }
    TripForm {
        anchors.fill: parent
    }
    SuspendedCover {
        anchors.fill: parent
    }
    BusyOverlay {
        anchors.fill: parent
        path: "Trips.BusyPanel"
    }
    DeleteConfirmPanel {
        anchors.fill: parent
    }
}
