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
        title: Ui.element("MainScript.TripsTabBtn").text
        message: "Your trips and expenses, month by month."
    }

    ElementButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        path: "MainScript.AllTripsBtn"
        primary: false
        iconName: "trips"
    }
}
