import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The trips page.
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

    ElementButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        path: "MainScript.AllTripsBtn"
        primary: false
        iconName: "trips"
    }
}
