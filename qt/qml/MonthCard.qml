// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// One month of the log: its count, minutes and money; a tap opens the month's entries.
Card {
    id: card
    required property string rowPath
    readonly property var button: Ui.element(rowPath + ".CardButton")

    function item(name) { return rowPath + "." + name }

    objectName: rowPath
    implicitHeight: content.implicitHeight + 28
    elevation: tap.pressed ? 4 : 2

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14; leftMargin: 18 }
        spacing: 6
        // The count sits beside the month when both fit, else under it: the month's name is
        // never cut short for the count ("900 trips, 100 expenses" is long).
        GridLayout {
            id: heading
            Layout.fillWidth: true
            readonly property bool side: monthTitle.implicitWidth + badge.implicitWidth
                                         + columnSpacing <= width
            columns: side ? 2 : 1
            columnSpacing: 8
            rowSpacing: 4
            ElementText {
                id: monthTitle
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                path: card.item("MonthYear")
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                color: Theme.primary
            }
            Rectangle {
                id: badge
                Layout.alignment: heading.side ? Qt.AlignVCenter | Qt.AlignRight
                                               : Qt.AlignVCenter | Qt.AlignLeft
                radius: Theme.radiusSmall
                color: Theme.surfaceTint
                implicitWidth: count.implicitWidth + 18
                implicitHeight: 26
                ElementText {
                    id: count
                    anchors.centerIn: parent
                    path: card.item("TripsAmount")
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    color: Theme.primary
                    wrapMode: Text.NoWrap
                }
            }
        }
        ElementText {
            path: card.item("Minutes")
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
        ElementText {
            Layout.fillWidth: true
            path: card.item("Amounts")
            font.pixelSize: Theme.fontBody
            lineHeight: 1.15
        }
    }

    MouseArea {
        id: tap
        objectName: card.item("CardButton")
        anchors.fill: parent
        enabled: card.button.visible && card.button.interactable
        onClicked: card.button.click()
    }
}
