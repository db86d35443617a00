// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The home page's header: the clock with its blinking colon, and the weather line with its
// icon.
Rectangle {
    id: header
    readonly property var hour: Ui.element("Clock.Hour")
    readonly property var minute: Ui.element("Clock.Minute")
    readonly property var colon: Ui.element("Clock.Colon")
    readonly property var weather: Ui.element("WeatherScript.weatherText")
    readonly property var icon: Ui.element("WeatherScript.weatherIcon")

    radius: Theme.radius
    color: Theme.primary
    implicitHeight: layout.implicitHeight + 28

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 14
        spacing: 14

        Row {
            objectName: "Clock"
            // Hours before minutes, left to right, in a mirrored window too.
            LayoutMirroring.enabled: false
            Layout.alignment: Qt.AlignVCenter
            Label {
                objectName: "Clock.Hour"
                text: header.hour.text
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontClock
                font.bold: true
            }
            Label {
                objectName: "Clock.Colon"
                text: ":"
                // Kept in the layout while hidden, so the minutes do not move.
                opacity: header.colon.visible ? 1 : 0
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontClock
                font.bold: true
            }
            Label {
                objectName: "Clock.Minute"
                text: header.minute.text
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontClock
                font.bold: true
            }
        }
        Icon {
            objectName: "WeatherScript.weatherIcon"
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 8
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            name: header.icon.picture ? "weather-" + header.icon.picture : ""
            color: Theme.accent
            visible: header.weather.text !== ""
        }
        Label {
            objectName: "WeatherScript.weatherText"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            text: header.weather.text
            color: Theme.textOnPrimary
            font.pixelSize: Theme.fontSmall
            lineHeight: 1.15
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
        }
    }
}
