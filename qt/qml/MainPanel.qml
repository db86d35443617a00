import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// Everything after sign-in: the app bar, the three pages and the tab bar.
Item {
    id: root
    readonly property var panel: Ui.element("MainScript.MainPanel")
    readonly property var home: Ui.element("MainScript.HomePagePanel")
    readonly property var trips: Ui.element("MainScript.TripsPanel")
    readonly property var queue: Ui.element("MainScript.VuvuvPanel")
    readonly property string title: Ui.element(trips.visible ? "MainScript.TripsTabBtn"
                                               : queue.visible ? "MainScript.VuvuvTabBtn"
                                               : "MainScript.HomeTabBtn").text

    objectName: "MainScript.MainPanel"
    opacity: panel.visible ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 64
        color: Theme.primary
        z: 1

        Label {
            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            text: root.title
            color: Theme.textOnPrimary
            font.pixelSize: 22
            font.bold: true
        }
        ElementIconButton {
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            path: "MainScript.OpenSignOutPanelBtn"
            iconName: "logout"
            iconColor: Theme.textOnPrimary
        }
    }

    Item {
        id: pages
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: nav.top }
        clip: true
        HomePage {
            anchors.fill: parent
        }
        TripsPage {
            anchors.fill: parent
        }
        QueuePage {
            anchors.fill: parent
        }
    }

    NavBar {
        id: nav
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    SignOutSheet {
        anchors.fill: parent
        z: 2
    }

    VehicleSheet {
        anchors.fill: parent
        z: 2
    }
}
