// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kelvaro

// Over a month's rows: the month's name and its card's figures, so the rows say which month
// they are and what it came to.
ColumnLayout {
    readonly property var title: Ui.element("Trips.MonthTitleText")

    visible: title.visible
    spacing: 2
    ElementText {
        path: "Trips.MonthTitleText"
        Layout.fillWidth: true
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
    ElementText {
        path: "Trips.MonthFiguresText"
        Layout.fillWidth: true
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
}
