// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The day's prayer times with the next one marked: the table's six times (shifted by the
// driver) or, as a second view, the five times from the web; the shift slider sits in a
// small sheet.
Card {
    id: card
    property bool webView: false
    readonly property var table: [
        { name: "Fajr", icon: "fajr", text: "SalatMv.fajrText", marker: "SalatMv.fajrImage" },
        { name: "Sunrise", icon: "sunrise", text: "SalatMv.sunriseText", marker: "SalatMv.sunriseImage" },
        { name: "Dhuhr", icon: "dhuhr", text: "SalatMv.dhuhrText", marker: "SalatMv.dhuhrImage" },
        { name: "Asr", icon: "asr", text: "SalatMv.asrText", marker: "SalatMv.asrImage" },
        { name: "Maghrib", icon: "maghrib", text: "SalatMv.maghribText", marker: "SalatMv.maghribImage" },
        { name: "Isha", icon: "isha", text: "SalatMv.ishaText", marker: "SalatMv.ishaImage" }
    ]
    readonly property var web: [
        { name: "Fajr", icon: "fajr", text: "SalatTimes.fajrTimeText", marker: "SalatTimes.SalatImages[0].Image" },
        { name: "Dhuhr", icon: "dhuhr", text: "SalatTimes.dhuhurTimeText", marker: "SalatTimes.SalatImages[1].Image" },
        { name: "Asr", icon: "asr", text: "SalatTimes.asrTimeText", marker: "SalatTimes.SalatImages[2].Image" },
        { name: "Maghrib", icon: "maghrib", text: "SalatTimes.magribTimeText", marker: "SalatTimes.SalatImages[3].Image" },
        { name: "Isha", icon: "isha", text: "SalatTimes.ishaTimeText", marker: "SalatTimes.SalatImages[4].Image" }
    ]
    readonly property var shift: Ui.element("SalatMv.sliderValueText")
    // The shift's minutes with their sign: the model says which way it goes.
    readonly property string signedShift: (shift.state === "later" ? "+" : "") + shift.text
    readonly property var heading: Ui.element("SalatTimes.GeneralText")

    objectName: "PrayerCard"
    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Icon {
                name: "mosque"
                color: Theme.primary
            }
            Label {
                Layout.fillWidth: true
                text: card.webView ? (card.heading.text || qsTr("Prayer times (web)")) : qsTr("Prayer times")
                color: Theme.text
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "PrayerCard.ShiftButton"
                visible: !card.webView
                implicitWidth: 48
                implicitHeight: 48
                Accessible.name: qsTr("Shift the prayer times")
                onClicked: sheet.open()
                contentItem: Icon {
                    name: "tune"
                    color: Theme.primary
                }
            }
            ToolButton {
                objectName: "SalatTimes.RefreshButton"
                readonly property var el: Ui.element("SalatTimes.RefreshButton")
                visible: card.webView && el.visible
                implicitWidth: 48
                implicitHeight: 48
                Accessible.name: el.text
                onClicked: el.click()
                contentItem: Icon {
                    name: "refresh"
                    color: Theme.primary
                }
            }
        }

        TabBar {
            id: views
            objectName: "PrayerCard.Views"
            Layout.fillWidth: true
            currentIndex: card.webView ? 1 : 0
            onCurrentIndexChanged: card.webView = currentIndex === 1
            TabButton {
                //: The prayer card's tab: today's times, shifted by %1 minutes
                text: card.shift.state !== "" ? qsTr("Today (%1 min)").arg(card.signedShift) : qsTr("Today")
            }
            TabButton {
                text: qsTr("From the web")
            }
        }

        Repeater {
            model: card.webView ? card.web : card.table
            delegate: RowLayout {
                id: row
                required property var modelData
                readonly property var time: Ui.element(modelData.text)
                readonly property var marker: Ui.element(modelData.marker)
                readonly property bool next: marker.state === "next"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                spacing: 12
                Rectangle {
                    objectName: row.modelData.marker
                    width: 36
                    height: 36
                    radius: 18
                    color: Theme.stateColor(Theme.prayerMarkers, row.marker.state)
                    Icon {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        name: row.modelData.icon
                        color: row.next ? Theme.primaryDark : Theme.surface
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: row.modelData.name
                    color: Theme.text
                    font.pixelSize: Theme.fontBodyLarge
                    font.bold: row.next
                }
                Label {
                    objectName: row.modelData.text
                    text: row.time.text !== "" ? row.time.text : "--:--"
                    color: row.next ? Theme.primary : Theme.text
                    font.pixelSize: Theme.fontTitle
                    font.bold: row.next
                }
            }
        }

        // Which calculation the web times come from, so a difference from the table reads.
        Label {
            objectName: "SalatTimes.MethodText"
            readonly property var el: Ui.element("SalatTimes.MethodText")
            visible: card.webView && el.text !== ""
            Layout.fillWidth: true
            text: el.text
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
    }

    // The shift in a small sheet from the bottom of the window.
    Popup {
        id: sheet
        parent: Overlay.overlay
        modal: true
        // Back closes it through the window's key, as every other layer.
        closePolicy: Popup.CloseOnPressOutside
        function dismiss() { close() }
        onOpened: Layers.opened(sheet)
        onClosed: Layers.closed(sheet)
        Component.onDestruction: Layers.closed(sheet)
        width: parent ? parent.width : 390
        x: 0
        y: parent ? parent.height - height : 0
        padding: 20
        background: Rectangle {
            color: Theme.surface
            radius: Theme.radius
        }
        contentItem: ColumnLayout {
            objectName: "PrayerCard.ShiftSheet"
            spacing: 12
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Shift all prayer times")
                    font.pixelSize: Theme.fontBodyLarge
                    font.bold: true
                    color: Theme.text
                }
                ToolButton {
                    objectName: "PrayerCard.CloseShiftSheet"
                    implicitWidth: 48
                    implicitHeight: 48
                    Accessible.name: qsTr("Close")
                    onClicked: sheet.close()
                    contentItem: Icon {
                        name: "close"
                        color: Theme.textMuted
                    }
                }
            }
            Label {
                objectName: "SalatMv.sliderValueText"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("%1 min").arg(card.signedShift)
                font.pixelSize: Theme.fontDisplay
                font.bold: true
                color: Theme.primary
            }
            Slider {
                id: slider
                objectName: "SalatMv.SalatAdjuster"
                readonly property var el: Ui.element("SalatMv.SalatAdjuster")
                Layout.fillWidth: true
                from: el.min
                to: el.max
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: el.value
                enabled: el.interactable
                Material.accent: Theme.primaryLight
                onMoved: {
                    el.value = value;
                    value = Qt.binding(() => slider.el.value);
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTr("%1 min").arg(slider.from)
                    color: Theme.textMuted
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTr("%1 min").arg("+" + slider.to)
                    color: Theme.textMuted
                }
            }
        }
    }
}
