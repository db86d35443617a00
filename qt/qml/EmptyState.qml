// SPDX-License-Identifier: GPL-3.0-or-later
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
    IconBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 88
        iconSize: 40
        color: Theme.badgeTint
        iconName: root.iconName
        tint: Theme.primaryLight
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
