// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A bar chart over categories (months): bars side by side or stacked, one bar set each, an
// optional line with its points over them, a value axis in round steps with its title, the
// categories' names turned upright under the bars, and a legend. A tap on a category's column
// gives its index. Drawn with plain items, so that no chart library (and no widgets) is needed.
Item {
    id: chart
    property string title
    property string unit
    property var labels: []
    // [{ name, color, values }], values one a category.
    property var sets: []
    property bool stacked: false
    // { name, color, values } or null.
    property var line: null
    // The range the values are drawn in; the axis widens it to round steps.
    property real low: 0
    property real high: 1

    signal categoryClicked(int index)

    readonly property int count: labels.length
    readonly property var axis: niceAxis(low, high, 5)
    // In a mirrored window the categories run from right to left, as the line is read.
    readonly property bool mirrored: LayoutMirroring.enabled
    // The room under the bars for the upright names: the longest of them (Dhivehi has no
    // short month names), within limits.
    readonly property real namesHeight: {
        let widest = 0;
        for (let i = 0; i < labels.length; ++i)
            widest = Math.max(widest, captionMetrics.advanceWidth(labels[i] || ""));
        return Math.min(96, Math.max(48, Math.ceil(widest) + 8));
    }

    // The column a category is drawn in, counted from the left.
    function slotOf(index) {
        return mirrored ? count - 1 - index : index;
    }

    // A round number near `x`: 1, 2 or 5 times a power of ten (rounded to the nearest when
    // `round`, else the next one up).
    function niceNumber(x, round) {
        const e = Math.floor(Math.log10(x));
        const f = x / Math.pow(10, e);
        let n;
        if (round)
            n = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
        else
            n = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
        return n * Math.pow(10, e);
    }
    // The axis' ends and step, about `ticks` labels from `from` to `to`.
    function niceAxis(from, to, ticks) {
        if (!(to > from))
            to = from + 1;
        const range = niceNumber(to - from, false);
        const step = niceNumber(range / (ticks - 1), true);
        const min = Math.floor(from / step) * step;
        const max = Math.ceil(to / step) * step;
        let marks = [];
        for (let v = min; v <= max + step / 2; v += step)
            marks.push(Math.abs(v) < step / 1e6 ? 0 : v);
        return { min: min, max: max, marks: marks };
    }
    // An axis label with as many decimals as its step needs, its thousands grouped.
    function markText(value) {
        const step = axis.marks.length > 1 ? axis.marks[1] - axis.marks[0] : 1;
        const decimals = step >= 1 ? 0 : Math.min(3, Math.ceil(-Math.log10(step) - 1e-9));
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", decimals);
    }
    function yOf(value) {
        return plot.height * (axis.max - value) / (axis.max - axis.min);
    }
    function valueOf(set, i) {
        const v = set.values[i];
        return typeof v === "number" && isFinite(v) ? v : 0;
    }

    Label {
        id: heading
        anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        text: chart.title
        color: Theme.text
        font.pixelSize: Theme.fontBody
        font.bold: true
    }

    FontMetrics {
        id: captionMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
    }
    // The widest value label, so that the plot starts beyond the labels and the axis' title.
    TextMetrics {
        id: widestMark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        text: {
            const low = chart.markText(chart.axis.min);
            const high = chart.markText(chart.axis.max);
            return low.length > high.length ? low : high;
        }
    }

    // The value axis' title, upright in its own column outside the labels.
    Label {
        id: unitTitle
        x: chart.mirrored ? chart.width - 12 - width / 2 - height / 2 : 12 - width / 2 + height / 2
        y: plot.y + plot.height / 2 - height / 2
        rotation: -90
        text: chart.unit
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
    }

    Item {
        id: plot
        anchors {
            left: parent.left; leftMargin: 12 + unitTitle.height + 6 + widestMark.advanceWidth + 6
            right: parent.right; rightMargin: 16
            top: heading.bottom; topMargin: 12
            bottom: categoryNames.top
        }

        Repeater {
            model: chart.axis.marks
            delegate: Item {
                required property real modelData
                y: chart.yOf(modelData)
                width: plot.width
                Rectangle {
                    width: parent.width
                    height: 1
                    color: modelData === 0 ? Theme.textMuted : Theme.divider
                }
                Label {
                    anchors { right: parent.left; rightMargin: 6; verticalCenter: parent.top }
                    text: chart.markText(modelData)
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                }
            }
        }

        Repeater {
            model: chart.count
            delegate: Item {
                id: column
                required property int index
                readonly property real slot: plot.width / chart.count
                readonly property real barWidth: slot * 0.5
                objectName: chart.objectName + "[" + index + "]"
                x: chart.slotOf(index) * slot
                width: slot
                height: plot.height

                Repeater {
                    model: chart.sets
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        readonly property real value: chart.valueOf(modelData, column.index)
                        // Stacked: on top of the sets before it; side by side: its share.
                        readonly property real base: {
                            if (!chart.stacked)
                                return 0;
                            let sum = 0;
                            for (let s = 0; s < index; ++s)
                                sum += chart.valueOf(chart.sets[s], column.index);
                            return sum;
                        }
                        readonly property real share: chart.stacked ? column.barWidth
                                                                    : column.barWidth / chart.sets.length
                        x: (column.slot - column.barWidth) / 2 + (chart.stacked ? 0 : index * share)
                        y: chart.yOf(Math.max(base + value, base))
                        width: share
                        height: Math.abs(chart.yOf(base) - chart.yOf(base + value))
                        color: modelData.color
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: chart.categoryClicked(column.index)
                }
            }
        }

        // The line: a segment between neighbouring categories' centres, and a point at each.
        Repeater {
            model: chart.line ? Math.max(0, chart.count - 1) : 0
            delegate: Rectangle {
                required property int index
                readonly property real slot: plot.width / chart.count
                readonly property real x0: (chart.slotOf(index) + 0.5) * slot
                readonly property real y0: chart.yOf(chart.valueOf(chart.line, index))
                readonly property real x1: (chart.slotOf(index + 1) + 0.5) * slot
                readonly property real y1: chart.yOf(chart.valueOf(chart.line, index + 1))
                x: x0
                y: y0 - height / 2
                width: Math.sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0))
                height: 3
                transformOrigin: Item.Left
                rotation: Math.atan2(y1 - y0, x1 - x0) * 180 / Math.PI
                color: chart.line.color
                antialiasing: true
            }
        }
        Repeater {
            model: chart.line ? chart.count : 0
            delegate: Rectangle {
                required property int index
                x: (chart.slotOf(index) + 0.5) * plot.width / chart.count - width / 2
                y: chart.yOf(chart.valueOf(chart.line, index)) - height / 2
                width: 9
                height: 9
                radius: 4.5
                color: chart.line.color
            }
        }
    }

    // The categories' names, upright, each ending under its column.
    Item {
        id: categoryNames
        anchors { left: plot.left; right: plot.right; bottom: legend.top; bottomMargin: 8 }
        height: chart.namesHeight
        Repeater {
            model: chart.count
            delegate: Item {
                required property int index
                x: chart.slotOf(index) * categoryNames.width / chart.count
                width: categoryNames.width / chart.count
                height: categoryNames.height
                Label {
                    anchors.centerIn: parent
                    // Upright, every name ends at the bars, in a mirrored window too.
                    LayoutMirroring.enabled: false
                    width: parent.height - 4
                    rotation: -90
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    text: chart.labels[index] || ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
    }

    Row {
        id: legend
        anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
        spacing: 16
        Repeater {
            model: chart.line ? chart.sets.concat([chart.line]) : chart.sets
            delegate: Row {
                required property var modelData
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    radius: 2
                    color: modelData.color
                }
                Label {
                    text: modelData.name
                    color: Theme.text
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
    }
}
