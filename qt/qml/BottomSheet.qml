// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kelvaro

// A sheet that rises from the bottom over a dimmed screen, with a grab handle on top. A tap on
// the dimmed screen asks to dismiss it (`dismissed`) when `dismissible` is set; it takes every
// touch otherwise.
Item {
    id: root
    property bool shown: false
    property bool dismissible: false
    property alias spacing: column.spacing
    property alias sheet: sheet
    default property alias body: column.data
    signal dismissed()

    visible: shown || sheet.y < height

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: root.shown ? 0.35 : 0
        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
        MouseArea {
            objectName: root.objectName + ".Outside"
            anchors.fill: parent
            enabled: root.shown
            onClicked: if (root.dismissible) root.dismissed()
        }
    }

    Rectangle {
        id: sheet
        width: parent.width
        height: column.implicitHeight + 2 * Theme.space6
        y: root.shown ? root.height - height : root.height
        radius: Theme.radius
        color: Theme.surface
        // Only the top corners are round.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.radius
            color: Theme.surface
        }
        Behavior on y {
            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
        }
        // Touches on the sheet stay on it.
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.space6 }
            spacing: Theme.space3
            GrabHandle {
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
