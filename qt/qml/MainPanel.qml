// SPDX-License-Identifier: GPL-3.0-or-later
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

    // The page's app bar: a back arrow where the model offers one, the title, the history's
    // actions (with their labels in the overflow menu) and sign-out.
    Rectangle {
        id: appBar
        readonly property bool history: root.trips.visible && Ui.element("Trips.ViewPanel").visible
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.appBarHeight
        color: Theme.primary
        z: 1

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.space1; rightMargin: Theme.space1 }
            spacing: 0
            ElementIconButton {
                id: back
                path: "Trips.MainGoBack"
                visible: appBar.history && el.visible
                iconName: "back"
                iconColor: Theme.textOnPrimary
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: back.visible ? 0 : Theme.margin - Theme.space1
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: root.title
                    color: Theme.textOnPrimary
                    font.pixelSize: Theme.fontAppTitle
                    font.bold: true
                    elide: Text.ElideRight
                }
                // The queue page's name says little to a new driver.
                Label {
                    Layout.fillWidth: true
                    visible: root.queue.visible
                    text: qsTr("The port's vehicle queue")
                    color: Theme.textOnPrimary
                    opacity: 0.85
                    font.pixelSize: Theme.fontCaption
                    elide: Text.ElideRight
                }
            }
            // Made once and shown with the history: a repeater remade inside a layout while
            // it lays out would leave the layout with items that are gone.
            Repeater {
                model: root.historyActions
                delegate: ElementIconButton {
                    required property var modelData
                    visible: appBar.history && el.visible
                    path: modelData.path
                    iconName: modelData.icon
                    iconColor: Theme.textOnPrimary
                }
            }
            ToolButton {
                objectName: "Trips.HistoryMenuButton"
                visible: appBar.history
                Accessible.name: qsTr("More")
                onClicked: overflow.open = true
                contentItem: Item {
                    implicitWidth: Theme.iconLarge
                    implicitHeight: Theme.iconLarge
                    Icon {
                        anchors.fill: parent
                        name: "more"
                        color: Theme.textOnPrimary
                    }
                }
            }
            ElementIconButton {
                path: "MainScript.OpenSignOutPanelBtn"
                iconName: "logout"
                iconColor: Theme.textOnPrimary
            }
        }
    }

    readonly property var historyActions: [
        { path: "Trips.FilterRecordsBtn", icon: "filter", label: qsTr("Filter") },
        { path: "Trips.ImportRecordsBtn", icon: "upload", label: qsTr("Import") },
        { path: "Trips.ExportRecordsBtn", icon: "download", label: qsTr("Export") },
        { path: "Trips.StatementBtn", icon: "receipt", label: qsTr("Statement") }
    ]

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

    PopupMenu {
        id: overflow
        objectName: "Trips.HistoryMenu"
        anchors.fill: parent
        z: 3
        entries: root.historyActions.concat([
            { path: "Trips.TripConfigButton", icon: "settings", label: qsTr("Trip setup") }
        ])
    }

    SignOutSheet {
        anchors.fill: parent
        z: 2
    }

    SettingsSheet {
        anchors.fill: parent
        z: 2
    }

    VehicleSheet {
        anchors.fill: parent
        z: 2
    }
}
