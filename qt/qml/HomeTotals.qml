// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The home page's totals over every stored entry: the balance, income, expenses and profit,
// the day and night minutes driven (also as hours and minutes), and the trips' takings of
// today, of this month and of every trip. Amounts up to 9,999,999.99 fit: each text shrinks
// to its width before it would be cut.
SectionCard {
    id: root
    padding: Theme.space5
    spacing: Theme.space3

    FieldLabel { text: qsTr("Balance") }
    // A fitted text's own width is no measure of its text: the amount takes its width at full
    // size, up to what the currency leaves, so the two never overlap.
    Row {
        id: balanceRow
        Layout.fillWidth: true
        spacing: Theme.space2
        Text {
            id: balanceWidth
            visible: false
            text: balance.text
            font.family: balance.font.family
            font.pixelSize: Theme.fontDisplay
            font.bold: true
        }
        FittedText {
            id: balance
            width: Math.min(Math.ceil(balanceWidth.implicitWidth) + 2,
                            balanceRow.width - currency.implicitWidth - balanceRow.spacing)
            path: "Trips.BalanceText"
            font.pixelSize: Theme.fontDisplay
            color: Theme.primary
        }
        Label {
            id: currency
            anchors.baseline: balance.baseline
            text: qsTr("MVR")
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
    Rectangle {
        implicitWidth: count.implicitWidth + 2 * Theme.space3
        implicitHeight: 30
        radius: 15
        color: Theme.surfaceTint
        ElementText {
            id: count
            anchors.centerIn: parent
            path: "Trips.TotatTripsHomeText"
            color: Theme.primaryDark
            font.pixelSize: Theme.fontSmall
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.space3 - 2
        rowSpacing: Theme.space3 - 2
        Repeater {
            model: [
                { caption: qsTr("Income"), path: "Trips.TotalIncomeHomeText", icon: "cash", tint: Theme.primaryLight },
                { caption: qsTr("Expense"), path: "Trips.TotalExpenseHomeText", icon: "receipt", tint: Theme.danger },
                { caption: qsTr("Profit"), path: "Trips.TotalProfitHomeText", icon: "star", tint: Theme.accent },
                { caption: qsTr("Day min"), path: "Trips.TotalDayMinutesHomeText", icon: "sun", tint: Theme.accent,
                  hours: "Trips.TotalDayHoursHomeText" },
                { caption: qsTr("Night min"), path: "Trips.TotalNightMinutesHomeText", icon: "moon", tint: Theme.primary,
                  hours: "Trips.TotalNightHoursHomeText" }
            ]
            delegate: Rectangle {
                id: tile
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                implicitHeight: tileColumn.implicitHeight + 2 * Theme.space3
                radius: Theme.radiusTile
                color: Theme.surfaceTint
                Column {
                    id: tileColumn
                    x: Theme.space3; y: Theme.space3
                    width: parent.width - 2 * Theme.space3
                    spacing: Theme.space1
                    Row {
                        spacing: Theme.space1 + 2
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.iconSmall; height: Theme.iconSmall
                            name: tile.modelData.icon
                            color: tile.modelData.tint
                        }
                        Label {
                            text: tile.modelData.caption
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontCaption
                            font.bold: true
                        }
                    }
                    FittedText {
                        path: tile.modelData.path
                        width: parent.width
                        font.pixelSize: Theme.fontTitle
                    }
                    ElementText {
                        path: tile.modelData.hours || "Trips.TotalDayHoursHomeText"
                        visible: tile.modelData.hours !== undefined && el.visible
                        width: parent.width
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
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
            label: qsTr("Charts")
            iconName: "list"
            compact: true
            primary: false
        }
    }

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }

    // Takings: one row a period, its income first and its trips and unpaid part under it.
    Repeater {
        model: [
            { caption: qsTr("Today"), icon: "today", prefix: "Trips.Today" },
            { caption: qsTr("This month"), icon: "months", prefix: "Trips.Month" },
            { caption: qsTr("All time"), icon: "trips", prefix: "Trips.Total" }
        ]
        delegate: RowLayout {
            id: period
            required property var modelData
            Layout.fillWidth: true
            spacing: Theme.space3
            IconBadge {
                Layout.alignment: Qt.AlignTop
                size: 36
                iconName: period.modelData.icon
                tint: Theme.primary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space2
                    Label {
                        text: period.modelData.caption
                        color: Theme.text
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    FittedText {
                        Layout.fillWidth: true
                        path: period.modelData.prefix + "IncomeHomeText"
                        horizontalAlignment: Text.AlignRight
                        font.pixelSize: Theme.fontBodyLarge
                    }
                }
                Label {
                    objectName: period.modelData.prefix + "Takings"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.Wrap
                    //: The home totals of a period: how many trips
                    text: qsTr("%n trip(s)", "", Number(Ui.element(period.modelData.prefix + "TripsHomeText").text))
                          //: The home totals of a period, after the trips: how many of them are unpaid
                          + qsTr(" · %1 unpaid").arg(Ui.element(period.modelData.prefix + "UnpaidHomeText").text)
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }

    // A bold amount on one line that shrinks to its width, never below the smallest type.
    component FittedText: ElementText {
        font.bold: true
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontCaption
        elide: Text.ElideNone
    }
}
