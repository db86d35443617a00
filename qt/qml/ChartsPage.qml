import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtCharts
import Kelvaro

// Income and expense per month with profit as a line, and day and night minutes stacked,
// over the model's Charts.Months rows (oldest first). A month's bar or row opens its entries.
Rectangle {
    id: page
    readonly property var panel: Ui.element("Charts.ChartsPanel")
    readonly property var list: Ui.element("Charts.Months")
    readonly property var empty: Ui.element("Charts.EmptyText")
    readonly property var title: Ui.element("Charts.TitleText")

    objectName: "Charts.ChartsPanel"
    visible: panel.visible
    color: Theme.background

    function cell(i, name) { return Ui.element("Charts.Months[" + i + "]." + name).text; }
    function number(i, name) { return Number(cell(i, name)); }
    function openMonth(i) { Ui.element("Charts.Months[" + i + "].MonthBtn").click(); }

    // The series are drawn again whenever the model's rows change.
    function rebuild() {
        money.clear();
        minutes.clear();
        profit.clear();
        const n = list.rows;
        if (n === 0)
            return;
        let labels = [], income = [], expense = [], day = [], night = [];
        let top = 0, low = 0, most = 0;
        for (let i = 0; i < n; ++i) {
            labels.push(cell(i, "Label"));
            income.push(number(i, "Income"));
            expense.push(number(i, "Expense"));
            day.push(number(i, "DayMinutes"));
            night.push(number(i, "NightMinutes"));
            const p = number(i, "Profit");
            profit.append(i, p);
            top = Math.max(top, income[i], expense[i], p);
            low = Math.min(low, p);
            most = Math.max(most, day[i] + night[i]);
        }
        moneyMonths.categories = labels;
        minuteMonths.categories = labels;
        money.append("Income", income);
        money.append("Expense", expense);
        money.at(0).color = "#1A7F8E";
        money.at(1).color = Theme.danger;
        minutes.append("Day", day);
        minutes.append("Night", night);
        minutes.at(0).color = Theme.accent;
        minutes.at(1).color = Theme.primary;
        moneyAxis.min = low * 1.1;
        moneyAxis.max = Math.max(1, top * 1.1);
        moneyAxis.applyNiceNumbers();
        minuteAxis.min = 0;
        minuteAxis.max = Math.max(1, most * 1.1);
        minuteAxis.applyNiceNumbers();
    }
    Connections {
        target: page.list
        function onChanged() { page.rebuild(); }
    }
    Connections {
        target: page.title
        function onChanged() { page.rebuild(); }
    }
    onVisibleChanged: if (visible) rebuild()

    MouseArea { anchors.fill: parent }  // nothing beneath takes a touch

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            LabelledButton { path: "Charts.CloseChartsBtn"; label: "Back"; compact: true; primary: false }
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
            LabelledButton { Layout.fillWidth: true; path: "Charts.PreviousYearBtn"; label: "‹ Year"; compact: true; primary: false }
            LabelledButton { Layout.fillWidth: true; path: "Charts.LastMonthsBtn"; label: "12 months"; compact: true }
            LabelledButton { Layout.fillWidth: true; path: "Charts.NextYearBtn"; label: "Year ›"; compact: true; primary: false }
        }

        EmptyState {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 80
            visible: page.empty.visible
            iconName: "receipt"
            title: "No entries"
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

                ChartView {
                    objectName: "Charts.MoneyChart"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300
                    title: "Income and expense (MVR)"
                    antialiasing: true
                    legend.alignment: Qt.AlignBottom
                    BarSeries {
                        id: money
                        axisX: BarCategoryAxis { id: moneyMonths; labelsAngle: -90; labelsFont.pixelSize: 10 }
                        axisY: ValueAxis { id: moneyAxis; labelFormat: "%.0f"; titleText: "MVR" }
                        onClicked: (index, barset) => page.openMonth(index)
                    }
                    LineSeries {
                        id: profit
                        name: "Profit"
                        color: Theme.accent
                        width: 3
                        axisX: moneyMonths
                        axisY: moneyAxis
                        pointsVisible: true
                    }
                }
                ChartView {
                    objectName: "Charts.MinutesChart"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 260
                    title: "Day and night minutes"
                    antialiasing: true
                    legend.alignment: Qt.AlignBottom
                    StackedBarSeries {
                        id: minutes
                        axisX: BarCategoryAxis { id: minuteMonths; labelsAngle: -90; labelsFont.pixelSize: 10 }
                        axisY: ValueAxis { id: minuteAxis; labelFormat: "%.0f"; titleText: "min" }
                        onClicked: (index, barset) => page.openMonth(index)
                    }
                }
                // The figures themselves, a row a month, each opening that month's entries.
                Repeater {
                    model: page.list.rows
                    delegate: ItemDelegate {
                        required property int index
                        readonly property int month: page.list.rows - 1 - index  // newest first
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
