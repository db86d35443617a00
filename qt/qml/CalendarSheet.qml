// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The calendar in a sheet over the screen. The model drives everything that moves: each page's
// and the body's scale and opacity come from it frame by frame, so nothing here animates on
// its own. Cell texts and backgrounds are the model's, their colours the theme's for the
// states the model gives them.
Item {
    id: root
    readonly property var sheet: Ui.element("Calendar.Sheet")
    readonly property var body: Ui.element("Calendar.completePanel")
    // The pages' area: six weeks of cells of at least 48 by 48 under a row of weekday names.
    readonly property int cellMin: 48
    readonly property int pagesHeight: 7 * cellMin + 6 * 4 + 8

    objectName: "Calendar.Sheet"
    visible: sheet.visible

    function close() { Ui.element("Calendar.ButtonClose").click() }

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: 0.4
        MouseArea {
            anchors.fill: parent
            onClicked: root.close()
        }
    }

    Card {
        id: card
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        width: Math.min(parent.width - 8, 420)
        height: column.implicitHeight + 16
        elevation: 12
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
            spacing: 4

            // The header: the selected date; a tap collapses or expands the body.
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                AbstractButton {
                    id: header
                    readonly property var el: Ui.element("Calendar.ButtonShrink")
                    objectName: "Calendar.ButtonShrink"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    enabled: el.interactable
                    onClicked: el.click()
                    Accessible.name: qsTr("Collapse or expand the calendar")
                    contentItem: RowLayout {
                        spacing: 10
                        Icon {
                            Layout.leftMargin: 8
                            width: 22; height: 22
                            name: "calendar"
                            color: Theme.primary
                        }
                        Label {
                            objectName: "Calendar.SelectedDateText"
                            Layout.fillWidth: true
                            text: Ui.element("Calendar.SelectedDateText").text
                            color: Theme.stateColor(Theme.calendarTexts, Ui.element("Calendar.SelectedDateText").state)
                            font.pixelSize: Theme.fontHeadline
                            font.bold: true
                        }
                        Icon {
                            width: 20; height: 20
                            name: "minimize"
                            color: Theme.textMuted
                            rotation: root.body.scale.length > 1 && root.body.scale[1] < 0.5 ? 0 : 180
                        }
                    }
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: header.down ? Theme.pressed : "transparent"
                    }
                }
                ElementIconButton {
                    path: "Calendar.ButtonClose"
                    iconName: "close"
                    implicitWidth: 48
                    implicitHeight: 48
                }
            }

            // The body: squashed from the top by the model's vertical scale when it collapses.
            Item {
                id: bodyItem
                objectName: "Calendar.completePanel"
                readonly property real yScale: root.body.scale.length > 1 ? root.body.scale[1] : 1
                Layout.fillWidth: true
                Layout.preferredHeight: bodyColumn.implicitHeight * yScale
                opacity: root.body.opacity
                visible: yScale > 0
                enabled: root.body.blocksTouches
                clip: true

                ColumnLayout {
                    id: bodyColumn
                    width: parent.width
                    spacing: 4
                    transform: Scale { yScale: bodyItem.yScale }

                    // The navigation bar.
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 52
                        radius: Theme.radiusSmall
                        color: Theme.stateColor(Theme.calendarGrounds, Ui.element("Calendar.NavPanelImage").state)
                        RowLayout {
                            anchors.fill: parent
                            spacing: 0
                            NavButton {
                                path: "Calendar.ButtonBack"
                                iconRotation: 0
                            }
                            AbstractButton {
                                id: info
                                readonly property var el: Ui.element("Calendar.ButtonZoomIn")
                                objectName: "Calendar.ButtonZoomIn"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                enabled: el.interactable
                                onClicked: el.click()
                                Accessible.name: qsTr("Up one level")
                                contentItem: Label {
                                    objectName: "Calendar.NavPanelInfoText"
                                    text: Ui.element("Calendar.NavPanelInfoText").text
                                    color: Theme.stateColor(Theme.calendarTexts, Ui.element("Calendar.NavPanelInfoText").state)
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: Theme.fontBodyLarge
                                    font.bold: true
                                }
                                background: Rectangle {
                                    radius: Theme.radiusSmall
                                    color: info.down ? Theme.pressedOutline : "transparent"
                                }
                            }
                            NavButton {
                                path: "Calendar.ButtonForward"
                                iconRotation: 180
                            }
                        }
                    }

                    // The pages, the days at the bottom and the years on top.
                    Item {
                        id: pages
                        Layout.fillWidth: true
                        implicitHeight: root.pagesHeight
                        clip: true

                        Page {
                            path: "Calendar.day"
                            ColumnLayout {
                                anchors.fill: parent
                                spacing: 4
                                CellGrid {
                                    path: "Calendar.weekdayPanel"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: root.cellMin
                                    bold: true
                                    fontSize: 13
                                }
                                CellGrid {
                                    path: "Calendar.dayPanel"
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                }
                            }
                        }
                        Page {
                            path: "Calendar.month"
                            CellGrid {
                                path: "Calendar.monthPanel"
                                anchors.fill: parent
                                fontSize: 18
                            }
                        }
                        Page {
                            path: "Calendar.year"
                            CellGrid {
                                path: "Calendar.yearPanel"
                                anchors.fill: parent
                                fontSize: 18
                            }
                        }
                    }
                }
            }
        }
    }

    // A page drawn at the model's scale (about its centre) and opacity; a zoomed-away page
    // takes no touches, so the one beneath it can be reached.
    component Page: Item {
        id: page
        required property string path
        readonly property var el: Ui.element(path)
        readonly property real zoom: el.scale.length > 0 ? el.scale[0] : 1
        default property alias content: pageBody.data
        objectName: path
        anchors.fill: parent
        opacity: el.opacity
        visible: opacity > 0
        enabled: el.blocksTouches
        Item {
            id: pageBody
            anchors.fill: parent
            transform: Scale {
                origin.x: page.width / 2
                origin.y: page.height / 2
                xScale: page.zoom
                yScale: page.zoom
            }
        }
    }

    // One grid: its gap colour behind cells laid out row by row.
    component CellGrid: Rectangle {
        id: grid
        required property string path
        property int fontSize: 16
        property bool bold: false
        readonly property var el: Ui.element(path)
        readonly property var spacing: Ui.element(path + "Spacing")
        readonly property int cols: Math.max(1, el.columns)
        readonly property int lines: Math.max(1, Math.ceil(el.rows / cols))
        readonly property real gapX: spacing.width
        readonly property real gapY: spacing.height
        objectName: path
        color: Theme.stateColor(Theme.calendarGrounds, spacing.state)
        radius: 6

        Repeater {
            model: grid.el.rows
            delegate: AbstractButton {
                id: cell
                required property int index
                readonly property string cellPath: grid.path + "[" + index + "]"
                readonly property var button: Ui.element(cellPath + ".Button")
                readonly property var label: Ui.element(cellPath + ".Text")
                readonly property var back: Ui.element(cellPath + ".Background")
                readonly property bool today: Ui.element(cellPath + ".Today").visible
                objectName: cellPath + ".Button"
                x: (index % grid.cols) * (width + grid.gapX)
                y: Math.floor(index / grid.cols) * (height + grid.gapY)
                width: (grid.width - (grid.cols - 1) * grid.gapX) / grid.cols
                height: (grid.height - (grid.lines - 1) * grid.gapY) / grid.lines
                enabled: button.interactable
                onClicked: button.click()
                Accessible.name: label.text
                contentItem: Label {
                    text: cell.label.text
                    color: Theme.stateColor(Theme.calendarTexts, cell.label.state)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: grid.fontSize
                    font.bold: grid.bold || cell.today
                }
                background: Rectangle {
                    readonly property color ground: Theme.stateColor(Theme.calendarGrounds, cell.back.state)
                    color: cell.down ? Qt.darker(ground, 1.08) : ground
                    radius: 4
                    // Today's cell is ringed, so it reads apart from the selected cell's fill.
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 4
                        color: "transparent"
                        visible: cell.today
                        border.width: 2
                        border.color: Theme.primary
                    }
                }
            }
        }
    }

    component NavButton: AbstractButton {
        id: nav
        required property string path
        property real iconRotation: 0
        readonly property var el: Ui.element(path)
        objectName: path
        Layout.preferredWidth: 52
        Layout.fillHeight: true
        enabled: el.interactable
        onClicked: el.click()
        Accessible.name: el.text
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                width: 22; height: 22
                name: "back"
                rotation: nav.iconRotation
                color: Theme.stateColor(Theme.calendarTexts, Ui.element(nav.path + "Image").state)
            }
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: nav.down ? Theme.pressedOutline : "transparent"
        }
    }
}
