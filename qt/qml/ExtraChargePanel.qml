// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The extra-charge sheet of the entry form: what the charge is for and its amount.
AnimatedPanel {
    id: root
    path: "Trips.ExtraChargePanel"

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: sheet
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: sheetColumn.implicitHeight + 2 * Theme.space6
        radius: Theme.radius
        color: Theme.surface
        // Only the top corners are round.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.radius
            color: Theme.surface
        }

        ColumnLayout {
            id: sheetColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 10
            GrabHandle {
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                text: qsTr("Extra charge")
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                Layout.topMargin: 4
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Added on top of the trip's fare, with what it was for.")
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            FieldLabel { text: qsTr("Details"); Layout.topMargin: 6 }
            ElementField {
                path: "Trips.ExtraChargeDetails"
                Layout.fillWidth: true
                placeholderText: qsTr("Waiting, loading help…")
            }
            FieldLabel { text: qsTr("Amount (MVR)") }
            ElementField {
                path: "Trips.ExtraChargeAmount"
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                placeholderText: "0.00"
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 10
                ElementButton {
                    path: "Trips.ExtraChargeClearButton"
                    primary: false
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ElementButton {
                    path: "Trips.ExtraChargeConfirmButton"
                    iconName: "plus"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                }
            }
        }
    }
}
