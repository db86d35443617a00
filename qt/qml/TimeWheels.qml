// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The two-wheel time selector: an hour wheel and a minute wheel over the entry form. Each wheel
// follows its scroll view's position (1 at the top, 0 at the bottom) and writes it back when
// the driver turns it; the model reads the time from the positions on confirmation. Cancel, a
// tap outside and back close it without a change.
BottomSheet {
    id: root
    readonly property var panel: Ui.element("TripTimeSelector.timePanel")

    function cancel() { Ui.call("TripTimeSelector.Disable") }

    objectName: "TripTimeSelector.timePanel"
    shown: panel.visible
    dismissible: true
    onDismissed: cancel()
    spacing: Theme.space2

    Label {
        text: qsTr("Pick a time")
        color: Theme.text
        font.pixelSize: Theme.fontHeadline
        font.bold: true
        Layout.topMargin: Theme.space1
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 220
        Rectangle {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: Theme.touch
            radius: Theme.radiusSmall
            color: Theme.primaryContainer
        }
        RowLayout {
            anchors.fill: parent
            spacing: 0
            // Hours before minutes, left to right, in a mirrored window too.
            LayoutMirroring.enabled: false
            Wheel {
                path: "TripTimeSelector.hourScroll"
                values: 24
            }
            Label {
                text: ":"
                color: Theme.primary
                font.pixelSize: Theme.fontDisplay
                font.bold: true
            }
            Wheel {
                path: "TripTimeSelector.minuteScroll"
                values: 60
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.space2
        spacing: Theme.space3
        Button {
            objectName: "TripTimeSelector.Cancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 52
            text: qsTr("Cancel")
            flat: true
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.primary
            onClicked: root.cancel()
        }
        ElementButton {
            path: "TripTimeSelector.confirmButton"
            iconName: "check"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
        }
    }

    component Wheel: Tumbler {
        id: wheel
        required property string path
        required property int values
        readonly property var el: Ui.element(path)
        readonly property int last: values - 1
        objectName: path
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: values
        visibleItemCount: 5
        wrap: false
        currentIndex: Math.round((1 - el.position) * last)
        // Written once the wheel comes to rest, so the model never pulls at a turning wheel.
        onMovingChanged: if (!moving) el.position = 1 - currentIndex / last
        // A wheel set while hidden is laid out only once shown; line its view up with the value.
        function line() {
            Qt.callLater(() => { if (!moving) positionViewAtIndex(currentIndex, Tumbler.Center); });
        }
        onCurrentIndexChanged: line()
        onVisibleChanged: if (visible) line()
        delegate: Component {
            Label {
                required property int index
                readonly property real away: Math.abs(Tumbler.displacement)
                text: index < 10 ? "0" + index : "" + index
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: away < 0.5 ? Theme.fontDisplay : Theme.fontAppTitle
                font.bold: away < 0.5
                color: away < 0.5 ? Theme.primary : Theme.textMuted
                opacity: 1 - Math.min(away, 2.5) / 3
            }
        }
    }
}
