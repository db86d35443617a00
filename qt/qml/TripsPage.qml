import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The trips page.
Item {
    readonly property var page: Ui.element("MainScript.TripsPanel")

    objectName: "MainScript.TripsPanel"
    visible: page.visible

    EmptyState {
        anchors.centerIn: parent
        iconName: "trips"
        title: "Trips"
        message: "Your trips and expenses, month by month."
    }
}
