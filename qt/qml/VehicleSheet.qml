// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// One queued vehicle's details: a sheet that rises from the bottom and sinks when the model
// plays its closing animation. A tap outside it closes it as its Close button does.
Item {
    id: root
    readonly property var panel: Ui.element("MainScript.VehicleInfoPanel")
    readonly property var closeButton: Ui.element("MainScript.VehicleInfoCloseBtn")
    property bool closing: false
    readonly property bool shown: panel.visible && !closing

    objectName: "MainScript.VehicleInfoPanel"
    visible: panel.visible || sheet.y < height

    readonly property int plays: panel.animationCount
    readonly property bool modelVisible: panel.visible
    onPlaysChanged: if (panel.animation === "Close") closing = true
    onModelVisibleChanged: if (modelVisible) closing = false

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: root.shown ? 0.35 : 0
        Behavior on opacity {
            NumberAnimation { duration: 220 }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.shown
            onClicked: if (root.closeButton.interactable) root.closeButton.click()
        }
    }

    Rectangle {
        id: sheet
        width: parent.width
        height: content.implicitHeight + 48
        y: root.shown ? root.height - height + Theme.radius : root.height
        radius: Theme.radius
        color: Theme.surface
        Behavior on y {
            NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
        }
        MouseArea {
            anchors.fill: parent  // touches on the sheet stay on it
        }

        ColumnLayout {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 10
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 40; height: 4; radius: 2
                color: Theme.divider
            }
            RowLayout {
                Layout.topMargin: 6
                spacing: 14
                Rectangle {
                    Layout.preferredWidth: 52
                    Layout.preferredHeight: 52
                    radius: 26
                    color: Theme.surfaceTint
                    ElementText {
                        anchors.centerIn: parent
                        path: "MainScript.VuvuvPosition"
                        color: Theme.primary
                        font.pixelSize: Theme.fontHeadline
                        font.bold: true
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    ElementText {
                        path: "MainScript.RegistrationNumber"
                        Layout.fillWidth: true
                        font.pixelSize: Theme.fontHeadline
                        font.bold: true
                    }
                    ElementText {
                        path: "MainScript.DriverName"
                        Layout.fillWidth: true
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontBody
                    }
                }
            }
            GridLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                columns: 2
                columnSpacing: 16
                rowSpacing: 8
                Repeater {
                    model: [
                        { caption: qsTr("Gate status"), path: "MainScript.GateStatus" },
                        { caption: qsTr("Vehicle type"), path: "MainScript.VehicleType" },
                        { caption: qsTr("Driver code"), path: "MainScript.TlqShortCode" },
                        { caption: qsTr("Queue entry"), path: "MainScript.TLQVehicleId" },
                        { caption: qsTr("Place in line"), path: "MainScript.VuvuvPosition" },
                        { caption: qsTr("Joined the queue"), path: "MainScript.EnqueueTime", span: 2 }
                    ]
                    delegate: ColumnLayout {
                        id: field
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.columnSpan: field.modelData.span || 1
                        spacing: 0
                        Label {
                            text: field.modelData.caption
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontCaption
                        }
                        Label {
                            objectName: "VehicleSheet." + field.modelData.path
                            Layout.fillWidth: true
                            text: Ui.element(field.modelData.path).text
                            // At the start of the line under its caption, also when a number
                            // or a Latin name stands in a mirrored sheet.
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.text
                            font.pixelSize: Theme.fontBodyLarge
                            font.bold: true
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            ElementButton {
                path: "MainScript.VehicleInfoCloseBtn"
                primary: false
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: Theme.radius
            }
        }
    }
}
