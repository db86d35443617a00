// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A button element of the model drawn as an icon; its text is the accessible name.
ToolButton {
    id: button
    required property string path
    property string iconName
    property color iconColor: Theme.text
    readonly property var el: Ui.element(path)

    objectName: path
    visible: el.visible
    enabled: el.interactable
    // Set where a tap must be confirmed first: the tap then asks (`asked`) and the page's
    // question taps the element.
    property bool asks: false
    signal asked()
    onClicked: asks ? asked() : el.click()
    Accessible.name: el.text
    opacity: enabled ? 1 : 0.45

    contentItem: Item {
        implicitWidth: 24
        implicitHeight: 24
        Icon {
            anchors.centerIn: parent
            width: 24; height: 24
            name: button.iconName
            color: button.iconColor
        }
    }
}
