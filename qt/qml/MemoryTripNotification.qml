// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The remembered entry form on the home page: how long ago its start time was, a tap to carry
// on with it and a control to throw it away.
Card {
    id: root
    readonly property var panel: Ui.element("MemeroTrip.MemoryTripNotification")

    objectName: "MemeroTrip.MemoryTripNotification"
    visible: panel.visible
    implicitHeight: 76
    elevation: 3

    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 6
        radius: 3
        color: Theme.accent
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 18; rightMargin: 8 }
        spacing: 12
        IconBadge {
            size: 40
            iconSize: 20
            color: Theme.accentSoft
            iconName: "clock"
            tint: Theme.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Label {
                text: qsTr("Unfinished trip")
                color: Theme.text
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            ElementText {
                path: "MemeroTrip.TimeText"
                Layout.fillWidth: true
                //: The unfinished trip's card: %1 is the time since the trip started
                text: qsTr("%1 since it started").arg(el.text)
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
        // Throwing the form away is asked about first: it sits next to Continue.
        ElementIconButton {
            id: discard
            path: "MemeroTrip.DiscardMemoryTripButton"
            iconName: "close"
            iconColor: Theme.textMuted
            Accessible.name: qsTr("Discard")
            asks: true
            onAsked: question.open = true
        }
        ElementButton {
            path: "MemeroTrip.OpenMemoryTripButton"
            font.pixelSize: Theme.fontBody
        }
    }

    DiscardQuestion {
        id: question
        objectName: "MemeroTrip.DiscardQuestion"
        parent: root.Window.window ? root.Window.window.contentItem : root
        visible: open && root.visible
        title: qsTr("Discard the unfinished trip?")
        detail: qsTr("Its details and times are thrown away. Continue keeps them.")
        onDiscarded: discard.el.click()
    }
}
