// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// One entry of the history: a trip earning money or an expense, with its seal and markers.
Card {
    id: row
    required property string rowPath
    readonly property var amount: Ui.element(rowPath + ".Amount")
    readonly property var credit: Ui.element(rowPath + ".Credit")

    function item(name) { return rowPath + "." + name }

    objectName: rowPath
    implicitHeight: content.implicitHeight + 24
    elevation: 1

    readonly property color amountColor: Theme.stateColor(Theme.amounts, amount.state)

    // The entry's kind along the left edge, in the amount's colour.
    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 6
        radius: 3
        color: row.amountColor
    }

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; leftMargin: 20; rightMargin: 48 }
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: row.item("Debit")
                visible: Ui.element(row.item("Debit")).visible
                text: "\u25B2"
                color: Theme.primaryLight
                font.pixelSize: Theme.fontCaption
            }
            Label {
                objectName: row.item("Credit")
                visible: row.credit.visible
                text: "\u25BC"
                color: Theme.danger
                font.pixelSize: Theme.fontCaption
            }
            ElementText {
                path: row.item("TripId")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
            ElementText {
                Layout.fillWidth: true
                path: row.item("Date")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
        ElementText {
            Layout.fillWidth: true
            path: row.item("Details")
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        ElementText {
            Layout.fillWidth: true
            path: row.item("TripTime")
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            ElementText {
                path: row.item("Amount")
                // "MVR132.50" reads as one word: the row draws the currency apart.
                text: el.text.replace(/^MVR(?=\S)/, "MVR ")
                color: row.amountColor
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                wrapMode: Text.NoWrap
            }
            ElementText {
                Layout.fillWidth: true
                path: row.item("Minutes")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.NoWrap
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            RecordsTag { path: row.item("PaidSeal"); label: qsTr("PAID"); tint: Theme.paid; outlined: true }
            RecordsTag { path: row.item("UnpaidSeal"); label: qsTr("UNPAID"); tint: Theme.unpaid; outlined: true }
            RecordsTag { path: row.item("ExpenseObj"); label: qsTr("EXPENSE"); tint: Theme.dangerText; fill: Theme.dangerTint }
            RecordsTag { path: row.item("Attachment"); label: qsTr("\u25A3 BILL PHOTO"); tint: Theme.primary }
            Item { width: 1; height: 22 }
        }
    }

    ElementIconButton {
        anchors { right: parent.right; top: parent.top; margins: 4 }
        path: row.item("ViewBtn")
        iconName: "info"
        iconColor: Theme.primary
        Accessible.name: qsTr("View")
    }
}
