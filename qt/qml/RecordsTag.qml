// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A small marker of a history row (a seal, the expense tag, the bill-photo marker), shown
// while its image element is shown.
Rectangle {
    id: tag
    required property string path
    property string label
    property color tint: Theme.primary
    property bool outlined: false
    property color fill: outlined ? "transparent" : Theme.primaryTint
    readonly property var el: Ui.element(path)

    objectName: path
    visible: el.visible
    implicitWidth: caption.implicitWidth + 14
    implicitHeight: 22
    radius: 11
    color: fill
    border.width: outlined ? 1.5 : 0
    border.color: tint

    Label {
        id: caption
        anchors.centerIn: parent
        text: tag.label
        color: tag.tint
        font.pixelSize: Theme.fontCaption
        font.bold: true
        font.letterSpacing: 0.6
    }
}
