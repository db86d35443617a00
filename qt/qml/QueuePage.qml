import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The port's vehicle queue, with its loading cover.
Item {
    id: root
    readonly property var tab: Ui.element("MainScript.VuvuvTabBtn")
    readonly property var page: Ui.element("MainScript.VuvuvPanel")
    readonly property var loading: Ui.element("MainScript.VuvuvLoadingPanel")

    objectName: "MainScript.VuvuvPanel"
    visible: page.visible

    EmptyState {
        anchors.centerIn: parent
        iconName: "queue"
        title: root.tab.text
        message: "Lorries and pickups waiting at the port."
    }

    Rectangle {
        objectName: "MainScript.VuvuvLoadingPanel"
        anchors.fill: parent
        visible: root.loading.visible
        color: Theme.background
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            Material.accent: Theme.primaryLight
        }
    }
}
