// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the app's start-up is measured against: a Qt Quick Controls window in the app's
// style and size holding one label.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    width: 390
    height: 844
    visible: true
    title: "bare"
    Material.theme: Material.Light

    Label {
        anchors.centerIn: parent
        text: "Trip log for port drivers"
        font.pixelSize: 20
    }
}
