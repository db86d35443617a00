// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The main panel's sign-out panel: a sheet that rises from the bottom and sinks when the
// model plays its closing animation. A tap outside it is its Cancel.
BottomSheet {
    id: root
    readonly property var panel: Ui.element("MainScript.MainSignOutPanel")
    property bool closing: false

    objectName: "MainScript.MainSignOutPanel"
    shown: panel.visible && !closing
    dismissible: true
    onDismissed: Ui.element("MainScript.CloseSignOutPanelBtn").click()

    // The model keeps the name of the last animation played and counts the plays.
    readonly property int plays: panel.animationCount
    readonly property bool modelVisible: panel.visible
    onPlaysChanged: if (panel.animation === "Close") closing = true
    onModelVisibleChanged: if (modelVisible) closing = false

    Label {
        text: qsTr("Sign out?")
        color: Theme.text
        font.pixelSize: Theme.fontHeadline
        font.bold: true
        Layout.topMargin: Theme.space1
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Your trips and settings stay on this phone.")
        color: Theme.textMuted
        font.pixelSize: Theme.fontBody
    }
    ElementButton {
        path: "MainScript.MainSignOutBtn"
        iconName: "logout"
        Layout.fillWidth: true
        Layout.topMargin: Theme.space2
    }
    ElementButton {
        path: "MainScript.CloseSignOutPanelBtn"
        primary: false
        Layout.fillWidth: true
    }
}
