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
                text: "Unfinished trip"
                color: Theme.text
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            ElementText {
                path: "MemeroTrip.TimeText"
                Layout.fillWidth: true
                text: el.text + " since it started"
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
            Accessible.name: "Discard"
            asks: true
            onAsked: question.open = true
        }
        ElementButton {
            path: "MemeroTrip.OpenMemoryTripButton"
            font.pixelSize: Theme.fontBody
        }
    }

    Item {
        id: question
        objectName: "MemeroTrip.DiscardQuestion"
        property bool open: false
        function dismiss() { open = false }
        parent: root.Window.window ? root.Window.window.contentItem : root
        anchors.fill: parent
        z: 100
        visible: open && root.visible
        onOpenChanged: open ? Layers.opened(question) : Layers.closed(question)
        Component.onDestruction: Layers.closed(question)

        Rectangle {
            anchors.fill: parent
            color: Theme.scrimStrong
            MouseArea {
                anchors.fill: parent
                onClicked: question.dismiss()
            }
        }
        SectionCard {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 340)
            padding: Theme.space6
            spacing: Theme.space3
            elevation: 8
            Label {
                Layout.fillWidth: true
                text: "Discard the unfinished trip?"
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                text: "Its details and times are thrown away. Continue keeps them."
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.space2
                spacing: Theme.space3 - 2
                Button {
                    objectName: "MemeroTrip.DiscardQuestion.Keep"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 52
                    text: "Keep"
                    flat: true
                    font.pixelSize: Theme.fontBodyLarge
                    font.bold: true
                    font.capitalization: Font.MixedCase
                    Material.foreground: Theme.primary
                    onClicked: question.dismiss()
                }
                Button {
                    id: confirm
                    objectName: "MemeroTrip.DiscardQuestion.Discard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 52
                    text: "Discard"
                    font.pixelSize: Theme.fontBodyLarge
                    font.bold: true
                    font.capitalization: Font.MixedCase
                    Material.background: Theme.danger
                    Material.foreground: Theme.textOnPrimary
                    onClicked: {
                        question.dismiss();
                        discard.el.click();
                    }
                }
            }
        }
    }
}
