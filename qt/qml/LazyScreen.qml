// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A screen made the first time it is wanted, so that the window's first frame does not wait for
// screens nobody has opened yet. A kept screen stays made from then on; one that is not kept
// (a dialog or a page opened now and then, whose state lives in the model) is let go a moment
// after it closes, once its closing transition is over, and made again when next wanted.
Loader {
    id: screen
    // True while the screen is to show; the first true makes it.
    property bool wanted: false
    // True while the screen is likely to be wanted shortly (a sign-in under way): it is then
    // made in the background, a piece between frames, and shows itself once wanted. A screen
    // wanted before it is complete is completed at once.
    property bool soon: false
    property bool kept: true

    readonly property Timer release: Timer {
        interval: 1500
        onTriggered: if (!screen.wanted && !screen.soon) screen.active = false
    }
    function follow() {
        if (wanted || soon) {
            release.stop();
            active = true;
        } else if (!kept && active) {
            release.restart();
        }
    }

    anchors.fill: parent
    active: false
    asynchronous: !wanted
    onWantedChanged: follow()
    onSoonChanged: follow()
    Component.onCompleted: follow()
}
