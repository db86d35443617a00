// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The port's vehicle queue: lorries and pickups as two tabs with their counts, each row with
// its place in line and driver code, the driver's own vehicle marked. Pulling the list down
// fetches it again; a tap on a row opens the vehicle sheet.
Item {
    id: root
    readonly property var tab: Ui.element("MainScript.VuvuvTabBtn")
    readonly property var page: Ui.element("MainScript.VuvuvPanel")
    readonly property var loading: Ui.element("MainScript.VuvuvLoadingPanel")
    // The lists as item models: a fetch's rows come and go without the view starting over.
    readonly property var lorries: Ui.rows("MainScript.LorryListTransform")
    readonly property var pickups: Ui.rows("MainScript.PickListTransform")
    readonly property var refresh: Ui.element("MainScript.VuvuvRefreshBtn")
    readonly property bool showPickups: tabs.currentIndex === 1
    readonly property var shownRows: showPickups ? pickups : lorries
    readonly property int rowCount: shownRows.count
    // How far the list must be pulled past its top to fetch again (the list follows a finger
    // past its edge at about half the finger's travel).
    readonly property int pullDistance: 56

    objectName: "MainScript.VuvuvPanel"
    visible: page.visible

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The tabs share one plain background (the hover and focus tints of the style made the
        // selected tab look different from one tab to the other); the bar's line marks it.
        component TabBackground: Rectangle {
            color: parent && parent.down ? Theme.pressed : Theme.surface
        }
        TabBar {
            id: tabs
            objectName: "QueuePage.tabs"
            Layout.fillWidth: true
            Material.accent: Theme.primary
            Material.background: Theme.surface
            TabButton {
                objectName: "QueuePage.lorriesTab"
                text: qsTr("Lorries (%1)").arg(root.lorries.count)
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                font.capitalization: Font.MixedCase
                height: 52
                background: TabBackground {}
            }
            TabButton {
                objectName: "QueuePage.pickupsTab"
                text: qsTr("Pickups (%1)").arg(root.pickups.count)
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                font.capitalization: Font.MixedCase
                height: 52
                background: TabBackground {}
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: 8
            Layout.topMargin: 6
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                ElementText {
                    path: "MainScript.LastFetchText"
                    Layout.fillWidth: true
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                ElementText {
                    path: "MainScript.FetchFailedText"
                    Layout.fillWidth: true
                    color: Theme.danger
                    font.pixelSize: Theme.fontSmall
                }
            }
            ElementIconButton {
                path: "MainScript.VuvuvRefreshBtn"
                iconName: "refresh"
                iconColor: Theme.primary
                implicitWidth: 48
                implicitHeight: 48
            }
        }

        ListView {
            id: list
            objectName: "QueuePage.list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            topMargin: 8
            bottomMargin: 16
            model: root.shownRows
            property bool pulled: false
            onVerticalOvershootChanged: if (dragging && verticalOvershoot < -root.pullDistance) pulled = true
            onDraggingChanged: {
                if (!dragging && pulled) {
                    pulled = false;
                    if (root.refresh.visible && root.refresh.interactable) root.refresh.click();
                }
            }

            header: Item {
                width: list.width
                height: 0
                Label {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 16 }
                    visible: list.verticalOvershoot < -8
                    text: list.pulled ? qsTr("Release to refresh") : qsTr("Pull to refresh")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
            }

            delegate: ItemDelegate {
                id: row
                required property string rowPath
                readonly property var position: Ui.element(rowPath + ".PositionText")
                readonly property var code: Ui.element(rowPath + ".CodeText")
                readonly property var own: Ui.element(rowPath + ".OwnVehicle")
                readonly property var button: Ui.element(rowPath + ".RowButton")
                objectName: rowPath
                x: Theme.margin - 8
                width: list.width - 2 * (Theme.margin - 8)
                height: 64
                onClicked: button.click()
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: row.own.visible ? Theme.ownRow : Theme.surface
                    border.color: row.own.visible ? Theme.accent : Theme.divider
                    border.width: row.own.visible ? 2 : 1
                }
                contentItem: RowLayout {
                    spacing: 14
                    Rectangle {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: 20
                        color: row.own.visible ? Theme.accent : Theme.surfaceTint
                        Label {
                            anchors.centerIn: parent
                            text: row.position.text
                            color: row.own.visible ? Theme.textOnPrimary : Theme.primary
                            font.pixelSize: Theme.fontBodyLarge
                            font.bold: true
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            text: qsTr("Driver code %1").arg(row.code.text)
                            color: Theme.text
                            font.pixelSize: Theme.fontBodyLarge
                            font.bold: true
                        }
                        Label {
                            visible: row.own.visible
                            text: qsTr("Your vehicle")
                            color: Theme.ownRowText
                            font.pixelSize: Theme.fontSmall
                            font.bold: true
                        }
                    }
                    Icon {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        name: "info"
                        color: Theme.textMuted
                    }
                }
            }
        }
    }

    EmptyState {
        anchors.centerIn: parent
        visible: root.rowCount === 0 && !root.loading.visible
        iconName: "queue"
        title: root.showPickups ? qsTr("No pickups in the queue") : qsTr("No lorries in the queue")
        message: qsTr("Pull down or tap refresh to look again.")
    }

    Rectangle {
        objectName: "MainScript.VuvuvLoadingPanel"
        anchors.fill: parent
        visible: root.loading.visible
        color: Theme.background
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            Material.accent: Theme.primaryLight
        }
    }
}
