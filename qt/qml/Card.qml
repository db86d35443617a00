// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material.impl
import Kelvaro

// A raised, rounded surface; its children sit on top of the shadowed background.
Item {
    id: card
    property color color: Theme.surface
    property int radius: Theme.radius
    property int elevation: 2
    default property alias content: inner.data

    Rectangle {
        id: background
        anchors.fill: parent
        radius: card.radius
        color: card.color
        // The shadow is drawn from an offscreen picture of the card: a hidden card (a closed
        // screen's, a page not in front) lets go of it and makes it again when shown.
        layer.enabled: card.elevation > 0 && card.visible
        layer.effect: ElevationEffect {
            elevation: card.elevation
        }
    }
    Item {
        id: inner
        anchors.fill: parent
    }
}
