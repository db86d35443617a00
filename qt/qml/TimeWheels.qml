import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The two-wheel time selector: an hour wheel and a minute wheel over the entry form. Each wheel
// follows its scroll view's position (1 at the top, 0 at the bottom) and writes it back when
// the driver turns it; the model reads the time from the positions on confirmation.
Item {
    id: root
    readonly property var panel: Ui.element("TripTimeSelector.timePanel")

    objectName: "TripTimeSelector.timePanel"
    visible: panel.visible || sheet.y < height

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: root.panel.visible ? 0.35 : 0
        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.panel.visible
        }
    }

    Rectangle {
        id: sheet
        width: parent.width
        height: sheetColumn.implicitHeight + 40 + Theme.radius
        y: root.panel.visible ? root.height - height + Theme.radius : root.height
        radius: Theme.radius
        color: Theme.surface
        Behavior on y {
            NumberAnimation { duration: 240; easing.type: Easing.OutCubic }
        }

        ColumnLayout {
            id: sheetColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 8
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 40; height: 4; radius: 2
                color: Theme.divider
            }
            Label {
                text: "Pick a time"
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                Layout.topMargin: 4
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 220
                Rectangle {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    height: 48
                    radius: Theme.radiusSmall
                    color: Theme.primaryContainer
                }
                RowLayout {
                    anchors.fill: parent
                    spacing: 0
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
            ElementButton {
                path: "TripTimeSelector.confirmButton"
                iconName: "check"
                Layout.fillWidth: true
                Layout.topMargin: 8
            }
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
