import QtQuick
import QtQuick.Controls.Material
import Kelvaro

// The trips page.
Item {
    id: root
    readonly property var tab: Ui.element("MainScript.TripsTabBtn")
    readonly property var page: Ui.element("MainScript.TripsPanel")

    objectName: "MainScript.TripsPanel"
    visible: page.visible

    HistoryView {
        anchors.fill: parent
    }
}
