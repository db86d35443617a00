// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kelvaro

// A round badge holding one icon: the marks beside titles, rows and notices.
Rectangle {
    id: badge
    property string iconName
    property color tint: Theme.primary
    property int size: 40
    property int iconSize: Theme.icon

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    radius: size / 2
    color: Theme.surfaceTint

    Icon {
        anchors.centerIn: parent
        width: badge.iconSize
        height: badge.iconSize
        name: badge.iconName
        color: badge.tint
    }
}
