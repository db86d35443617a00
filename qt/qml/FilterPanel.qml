// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The filter panel: totals of a month of a year and of a year, one entry by its number, and
// the entries whose details hold a text.
RecordsSheet {
    path: "FilterRecords.FilterPanel"
    title: qsTr("Summaries and search")

    Label {
        text: qsTr("Totals of a month or a year")
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        ElementField {
            Layout.fillWidth: true
            path: "FilterRecords.YearInput"
            placeholderText: qsTr("Year")
            inputMethodHints: Qt.ImhDigitsOnly
        }
        ElementField {
            Layout.preferredWidth: 110
            path: "FilterRecords.MonthInput"
            placeholderText: qsTr("Month")
            inputMethodHints: Qt.ImhDigitsOnly
        }
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "FilterRecords.FilterYearMonthButton"
        label: qsTr("Filter")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        LabelledButton {
            Layout.fillWidth: true
            path: "FilterRecords.ShowMonthlyBtn"
            label: qsTr("Month totals")
            primary: false
            compact: true
        }
        LabelledButton {
            Layout.fillWidth: true
            path: "FilterRecords.ShowYearlyBtn"
            label: qsTr("Year totals")
            primary: false
            compact: true
        }
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
    Label {
        text: qsTr("One entry by its number")
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        ElementField {
            Layout.fillWidth: true
            path: "FilterRecords.TripIdInput"
            placeholderText: qsTr("Entry number")
            inputMethodHints: Qt.ImhDigitsOnly
        }
        LabelledButton {
            path: "FilterRecords.SearchTripIdBtn"
            label: qsTr("Search")
        }
    }
    Label {
        text: qsTr("Entries by a word of their details")
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        ElementField {
            Layout.fillWidth: true
            path: "FilterRecords.DetailsInput"
            placeholderText: qsTr("Name or details")
        }
        LabelledButton {
            path: "FilterRecords.SearchDetailsBtn"
            label: qsTr("Find")
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Math.max(72, status.implicitHeight + 24)
        radius: Theme.radiusSmall
        color: Theme.surfaceTint
        ElementText {
            id: status
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            path: "FilterRecords.StatusText"
            font.pixelSize: Theme.fontBody
            lineHeight: 1.15
        }
    }
    LabelledButton {
        Layout.fillWidth: true
        path: "FilterRecords.CloseFilterPanelBtn"
        label: qsTr("Close")
        primary: false
    }
}
