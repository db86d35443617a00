import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The main panel's sign-out panel: a sheet that rises from the bottom and sinks when the
// model plays its closing animation.
Item {
    id: root
    readonly property var panel: Ui.element("MainScript.MainSignOutPanel")
    property bool closing: false
    readonly property bool shown: panel.visible && !closing

    objectName: "MainScript.MainSignOutPanel"
    visible: panel.visible || sheet.y < height

    // The model keeps the name of the last animation played and counts the plays.
    readonly property int plays: panel.animationCount
    readonly property bool modelVisible: panel.visible
    onPlaysChanged: if (panel.animation === "Close") closing = true
    onModelVisibleChanged: if (modelVisible) closing = false

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: root.shown ? 0.35 : 0
        Behavior on opacity {
            NumberAnimation { duration: 220 }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.shown
        }
    }

    Rectangle {
        id: sheet
        width: parent.width
        height: sheetContent.implicitHeight + 48
        y: root.shown ? root.height - height + Theme.radius : root.height
        radius: Theme.radius
        color: Theme.surface
        Behavior on y {
            NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
        }

        ColumnLayout {
            id: sheetContent
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 12
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 40; height: 4; radius: 2
                color: Theme.divider
            }
            Label {
                text: "Sign out?"
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                Layout.topMargin: 6
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "Your trips and settings stay on this phone."
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            ElementButton {
                path: "MainScript.MainSignOutBtn"
                iconName: "logout"
                Layout.fillWidth: true
                Layout.topMargin: 8
            }
            ElementButton {
                path: "MainScript.CloseSignOutPanelBtn"
                primary: false
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.radius
            }
        }
    }
}
