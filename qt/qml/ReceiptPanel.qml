// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// A trip's receipt laid over the screen: every text of the trip, the QR code naming the
// driver and the trip, and the save and close controls (hidden while it is captured).
RecordsSheet {
    id: receipt
    path: "Trips.ReceiptPanel"
    spacing: 6
    fullScreen: true

    function line(name) { return "Trips." + name }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4
            Label {
                text: qsTr("TRIP RECEIPT")
                color: Theme.primary
                font.pixelSize: Theme.fontSmall
                font.bold: true
                font.letterSpacing: 1.5
            }
            ElementText { Layout.fillWidth: true; path: receipt.line("RecieptTripIdText"); font.pixelSize: Theme.fontTitle; font.bold: true }
            ElementText { Layout.fillWidth: true; path: receipt.line("RecieptDateText"); font.pixelSize: Theme.fontBody }
            ElementText { Layout.fillWidth: true; path: receipt.line("RecieptVehicleNumText"); font.pixelSize: Theme.fontBody; color: Theme.textMuted }
            ElementText { Layout.fillWidth: true; path: receipt.line("RecieptDriveNameText"); font.pixelSize: Theme.fontBody; color: Theme.textMuted }
            Rectangle {
                readonly property var status: Ui.element(receipt.line("RecieptTripPaidStatusText"))
                readonly property color tint: Theme.stateColor(Theme.paidStamps, status.state)
                Layout.topMargin: 4
                implicitWidth: stamp.implicitWidth + 20
                implicitHeight: 28
                radius: 6
                rotation: -4
                color: "transparent"
                border.width: 2
                border.color: tint
                ElementText {
                    id: stamp
                    anchors.centerIn: parent
                    path: receipt.line("RecieptTripPaidStatusText")
                    color: parent.tint
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    font.letterSpacing: 2
                    wrapMode: Text.NoWrap
                }
            }
        }
        ElementPicture {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 132
            Layout.preferredHeight: 132
            path: "QRCodeGenerator.qrCodeImage"
            smooth: false
        }
    }

    ElementText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        path: receipt.line("RecieptTripDetailText")
        font.pixelSize: Theme.fontBodyLarge
        font.bold: true
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 6
        Label { text: qsTr("Start\nEnd"); color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
        ElementText { Layout.fillWidth: true; path: receipt.line("RecieptTripHoursText"); font.pixelSize: Theme.fontSmall; horizontalAlignment: Text.AlignRight }
        Label { text: qsTr("Day minutes\nNight minutes"); color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
        ElementText { Layout.fillWidth: true; path: receipt.line("RecieptTripMinutesText"); font.pixelSize: Theme.fontSmall; horizontalAlignment: Text.AlignRight }
        Label { text: qsTr("Day rate\nNight rate"); color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
        ElementText { Layout.fillWidth: true; path: receipt.line("RecieptTripMinuteRatesText"); font.pixelSize: Theme.fontSmall; horizontalAlignment: Text.AlignRight }
        Label { text: qsTr("Day price\nNight price"); color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
        ElementText { Layout.fillWidth: true; path: receipt.line("RecieptTripMinutePriceText"); font.pixelSize: Theme.fontSmall; horizontalAlignment: Text.AlignRight }
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
    ElementText { Layout.fillWidth: true; path: receipt.line("RecieptTripTotalMinutesText"); font.pixelSize: Theme.fontBody }
    ElementText {
        Layout.fillWidth: true
        path: receipt.line("RecieptSpecialText")
        visible: el.visible && text !== ""
        font.pixelSize: Theme.fontSmall
        color: Theme.textMuted
    }
    ElementText {
        Layout.fillWidth: true
        path: receipt.line("RecieptHourChargedText")
        visible: el.visible && text !== ""
        font.pixelSize: Theme.fontSmall
        color: Theme.textMuted
    }
    ElementText {
        Layout.fillWidth: true
        path: receipt.line("RecieptExtraChargeText")
        visible: el.visible && text !== ""
        font.pixelSize: Theme.fontBody
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: total.implicitHeight + 16
        radius: Theme.radiusSmall
        color: Theme.surfaceTint
        ElementText {
            id: total
            anchors.centerIn: parent
            path: receipt.line("RecieptTripTotalAmountText")
            font.pixelSize: Theme.fontHeadline
            font.bold: true
            color: Theme.primary
            wrapMode: Text.NoWrap
        }
    }
    ElementText {
        Layout.fillWidth: true
        path: receipt.line("RecieptTripFooterText")
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall
        font.italic: true
        color: Theme.textMuted
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        LabelledButton { Layout.fillWidth: true; path: receipt.line("CloseBtn"); label: qsTr("Close"); primary: false; compact: true }
        LabelledButton { Layout.fillWidth: true; path: receipt.line("SaveBtn"); label: qsTr("Save and share"); compact: true }
    }
}
