import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The home page: the driver card first.
Item {
    readonly property var page: Ui.element("MainScript.HomePagePanel")

    objectName: "MainScript.HomePagePanel"
    visible: page.visible

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16
            InfoHeader {
                width: parent.width
            }
            AutoTripNotification {
                width: parent.width
            }
            MemoryTripNotification {
                width: parent.width
            }
            DriverCard {
                width: parent.width
            }
            HomeTotals {
                width: parent.width
            }
            Row {
                width: parent.width
                spacing: 12
                ElementButton {
                    path: "TripManager.MainCreateTripButton"
                    iconName: "plus"
                    width: (parent.width - 12) / 2
                }
                ElementButton {
                    path: "Trips.MainCreateExpenseButton"
                    iconName: "cash"
                    primary: false
                    width: (parent.width - 12) / 2
                }
            }
            ElementButton {
                path: "TripManager.AutoTripButton"
                iconName: "play"
                primary: false
                width: parent.width
            }
            PrayerCard {
                width: parent.width
            }
        }
    }
}
