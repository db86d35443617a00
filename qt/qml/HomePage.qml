// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The home page: the running timed trip or the remembered form, the controls that start a
// trip (in the first screen, without scrolling), then the driver card and the totals.
Item {
    readonly property var page: Ui.element("MainScript.HomePagePanel")

    objectName: "MainScript.HomePagePanel"
    visible: page.visible

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.space4
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Theme.space4
            y: Theme.space4
            width: flick.width - 2 * Theme.space4
            spacing: Theme.space4
            InfoHeader {
                Layout.fillWidth: true
            }
            AutoTripNotification {
                Layout.fillWidth: true
            }
            MemoryTripNotification {
                Layout.fillWidth: true
            }
            ElementButton {
                path: "TripManager.AutoTripButton"
                iconName: "play"
                Layout.fillWidth: true
                implicitHeight: 60
                font.pixelSize: Theme.fontTitle
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space3
                ElementButton {
                    path: "TripManager.MainCreateTripButton"
                    iconName: "plus"
                    primary: false
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ElementButton {
                    path: "Trips.MainCreateExpenseButton"
                    iconName: "cash"
                    primary: false
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
            DriverCard {
                Layout.fillWidth: true
            }
            HomeTotals {
                Layout.fillWidth: true
            }
            PrayerCard {
                Layout.fillWidth: true
            }
        }
    }
}
