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
        RowLayout {
            Layout.fillWidth: true
            ElementText {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                path: card.item("MonthYear")
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                color: Theme.primary
            }
            // The count keeps its line beside the month, whatever the month's length.
            Rectangle {
                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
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
