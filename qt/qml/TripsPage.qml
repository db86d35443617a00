// SPDX-License-Identifier: GPL-3.0-or-later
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

    HistoryView {
        anchors.fill: parent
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
