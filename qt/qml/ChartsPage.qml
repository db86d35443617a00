// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// Income and expense per month with profit as a line, and day and night minutes stacked,
// over the model's Charts.Months rows (oldest first). A month's bar or row opens its entries.
Rectangle {
    id: page
    readonly property var panel: Ui.element("Charts.ChartsPanel")
    readonly property var list: Ui.element("Charts.Months")
    readonly property var months: Ui.rows("Charts.Months")
    readonly property var empty: Ui.element("Charts.EmptyText")
    readonly property var title: Ui.element("Charts.TitleText")

    objectName: "Charts.ChartsPanel"
    visible: panel.visible
    color: Theme.background

    function cell(i, name) { return Ui.element("Charts.Months[" + i + "]." + name).text; }
    function number(i, name) { return Number(cell(i, name)); }
    function openMonth(i) { Ui.element("Charts.Months[" + i + "].MonthBtn").click(); }

    // The charts are drawn again whenever the model's rows change.
    function rebuild() {
        const n = list.rows;
        let labels = [], income = [], expense = [], day = [], night = [], profit = [];
        let top = 0, low = 0, most = 0;
        for (let i = 0; i < n; ++i) {
            labels.push(cell(i, "Label"));
            income.push(number(i, "Income"));
            expense.push(number(i, "Expense"));
            day.push(number(i, "DayMinutes"));
            night.push(number(i, "NightMinutes"));
            profit.push(number(i, "Profit"));
            top = Math.max(top, income[i], expense[i], profit[i]);
            low = Math.min(low, profit[i]);
            most = Math.max(most, day[i] + night[i]);
        }
        moneyChart.low = low * 1.1;
        moneyChart.high = Math.max(1, top * 1.1);
        moneyChart.labels = labels;
        moneyChart.sets = [{ name: qsTr("Income"), color: Theme.primaryLight, values: income },
                           { name: qsTr("Expense"), color: Theme.danger, values: expense }];
        moneyChart.line = { name: qsTr("Profit"), color: Theme.accent, values: profit };
        minutesChart.high = Math.max(1, most * 1.1);
        minutesChart.labels = labels;
        //: The minutes chart's legend: minutes at the day rate
        minutesChart.sets = [{ name: qsTr("Day"), color: Theme.accent, values: day },
                             //: The minutes chart's legend: minutes at the night rate
                             { name: qsTr("Night"), color: Theme.primary, values: night }];
    }
    // The model fills a view row by row and each row's cells after the row itself: the charts
    // are drawn once it is done, not from a half-filled last row.
    function rebuildSoon() { Qt.callLater(page.rebuild) }
    Connections {
        target: page.list
        function onChanged() { page.rebuildSoon(); }
    }
    Connections {
        target: page.title
        function onChanged() { page.rebuildSoon(); }
    }
    onVisibleChanged: if (visible) rebuildSoon()
    // Made when first opened, after the model filled it.
    Component.onCompleted: rebuildSoon()

    MouseArea { anchors.fill: parent }  // nothing beneath takes a touch

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            LabelledButton { path: "Charts.CloseChartsBtn"; label: qsTr("Back"); compact: true; primary: false }
            ElementText {
                Layout.fillWidth: true
                path: "Charts.TitleText"
                font.pixelSize: 20
                font.bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 8
            LabelledButton { Layout.fillWidth: true; path: "Charts.PreviousYearBtn"; label: qsTr("‹ Year"); compact: true; primary: false }
            LabelledButton { Layout.fillWidth: true; path: "Charts.LastMonthsBtn"; label: qsTr("12 months"); compact: true }
            LabelledButton { Layout.fillWidth: true; path: "Charts.NextYearBtn"; label: qsTr("Year ›"); compact: true; primary: false }
        }

        EmptyState {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 80
            visible: page.empty.visible
            iconName: "receipt"
            title: qsTr("No entries")
            message: page.empty.text
        }
        Item {
            Layout.fillHeight: true
            visible: page.empty.visible
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !page.empty.visible
            contentHeight: charts.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: charts
                width: parent.width
                spacing: 8

                Card {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.topMargin: 8
                    Layout.preferredHeight: 300
                    radius: Theme.radiusSmall
                    elevation: 0
                    BarChart {
                        id: moneyChart
                        objectName: "Charts.MoneyChart"
                        anchors.fill: parent
                        title: qsTr("Income and expense (MVR)")
                        unit: "MVR"
                        onCategoryClicked: (index) => page.openMonth(index)
                    }
                }
                Card {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.preferredHeight: 260
                    radius: Theme.radiusSmall
                    elevation: 0
                    BarChart {
                        id: minutesChart
                        objectName: "Charts.MinutesChart"
                        anchors.fill: parent
                        title: qsTr("Day and night minutes")
                        unit: "min"
                        stacked: true
                        onCategoryClicked: (index) => page.openMonth(index)
                    }
                }
                // The figures themselves, a row a month, each opening that month's entries.
                Repeater {
                    model: page.months
                    delegate: ItemDelegate {
                        required property int index
                        readonly property int month: page.months.count - 1 - index  // newest first
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        implicitHeight: 56
                        objectName: "Charts.Months[" + month + "].MonthBtn"
                        onClicked: page.openMonth(month)
                        contentItem: RowLayout {
                            Label {
                                Layout.fillWidth: true
                                text: page.cell(month, "Month")
                                font.pixelSize: 15
                                font.bold: true
                                color: Theme.text
                            }
                            Label {
                                text: page.cell(month, "ProfitLabel")
                                font.pixelSize: 15
                                color: page.number(month, "Profit") < 0 ? Theme.danger : Theme.primary
                            }
                        }
                    }
                }
            }
        }
    }
}
