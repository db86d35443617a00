import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A quiet placeholder for a page whose contents are not there yet.
Column {
    id: root
    property string iconName
    property string title
    property string message

    spacing: 12
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 88; height: 88; radius: 44
        color: Theme.badgeTint
        Icon {
            anchors.centerIn: parent
            width: 40; height: 40
            name: root.iconName
            color: Theme.primaryLight
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.title
        color: Theme.text
        font.pixelSize: Theme.fontHeadline
        font.bold: true
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.message
        color: Theme.textMuted
        font.pixelSize: Theme.fontBody
    }
}
