import QtQuick

// A screen made the first time it is wanted and kept from then on, so that the window's first
// frame does not wait for screens nobody has opened yet.
Loader {
    // True while the screen is to show; the first true makes it.
    property bool wanted: false

    anchors.fill: parent
    active: false
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
