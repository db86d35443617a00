// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// A button element of the model: a tap reaches it only while it is visible and unlocked.
Button {
    id: button
    required property string path
    property bool primary: true
    // A filled red button, for the step that throws something away.
    property bool danger: false
    property string iconName
    readonly property var el: Ui.element(path)

    objectName: path
    visible: el.visible
    enabled: el.interactable
    text: el.text
    onClicked: el.click()

    implicitHeight: 52
    font.pixelSize: Theme.fontBodyLarge
    font.bold: true
    font.capitalization: Font.MixedCase
    Material.elevation: 0

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                visible: button.iconName !== ""
                name: button.iconName
                color: label.color
            }
            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: !button.enabled ? Theme.disabledText
                       : button.primary || button.danger ? Theme.textOnPrimary : Theme.primary
            }
        }
    }
    background: Rectangle {
        implicitHeight: 52
        radius: Theme.radiusSmall
        color: {
            if (button.danger)
                return button.down ? Theme.dangerPressed : Theme.danger;
            if (!button.primary)
                return button.down ? Theme.pressedOutline : "transparent";
            if (!button.enabled)
                return Theme.disabledFill;
            return button.down ? Theme.primaryDark : Theme.primary;
        }
        border.width: button.primary || button.danger ? 0 : 1
        border.color: Theme.divider
        Behavior on color {
            ColorAnimation { duration: 100 }
        }
    }
}
