import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The home page's totals over every stored entry: the balance, income, expenses and profit,
// and the day and night minutes driven.
Card {
    id: root
    implicitHeight: column.implicitHeight + 40

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                FieldLabel { text: "Balance" }
                Row {
                    spacing: 6
                    ElementText {
                        path: "Trips.BalanceText"
                        font.pixelSize: 30
                        font.bold: true
                        color: Theme.primary
                        wrapMode: Text.NoWrap
                    }
                    Label {
                        anchors.baseline: parent.children[0].baseline
                        text: "MVR"
                        color: Theme.textMuted
                        font.pixelSize: 14
                        font.bold: true
                    }
                }
            }
            Rectangle {
                implicitWidth: count.implicitWidth + 24
                implicitHeight: 30
                radius: 15
                color: Theme.surfaceTint
                ElementText {
                    id: count
                    anchors.centerIn: parent
                    path: "Trips.TotatTripsHomeText"
                    color: Theme.primaryDark
                    font.pixelSize: 13
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 10
            rowSpacing: 10
            Repeater {
                model: [
                    { caption: "Income", path: "Trips.TotalIncomeHomeText", icon: "cash", tint: "#1A7F8E" },
                    { caption: "Expense", path: "Trips.TotalExpenseHomeText", icon: "receipt", tint: "#C0392B" },
                    { caption: "Profit", path: "Trips.TotalProfitHomeText", icon: "star", tint: "#F2A541" },
                    { caption: "Day min", path: "Trips.TotalDayMinutesHomeText", icon: "sun", tint: "#F2A541" },
                    { caption: "Night min", path: "Trips.TotalNightMinutesHomeText", icon: "moon", tint: "#0E4D64" }
                ]
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: tileColumn.implicitHeight + 20
                    radius: 14
                    color: Theme.surfaceTint
                    Column {
                        id: tileColumn
                        x: 10; y: 10
                        width: parent.width - 20
                        spacing: 4
                        Row {
                            spacing: 4
                            Icon {
                                width: 14; height: 14
                                name: tile.modelData.icon
                                color: tile.modelData.tint
                            }
                            Label {
                                text: tile.modelData.caption
                                color: Theme.textMuted
                                font.pixelSize: 11
                                font.bold: true
                            }
                        }
                        ElementText {
                            path: tile.modelData.path
                            width: parent.width
                            font.pixelSize: 16
                            font.bold: true
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                        }
                    }
                }
            }
            // The sixth place of the grid: income and minutes by month.
            LabelledButton {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                path: "Charts.OpenChartsBtn"
                label: "Charts"
                iconName: "list"
                compact: true
                primary: false
            }
        }
    }
}
