// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A screen made the first time it is wanted and kept from then on, so that the window's first
// frame does not wait for screens nobody has opened yet.
Loader {
    // True while the screen is to show; the first true makes it.
    property bool wanted: false
    // True while the screen is likely to be wanted shortly (a sign-in under way): it is then
    // made in the background, a piece between frames, and shows itself once wanted. A screen
    // wanted before it is complete is completed at once.
    property bool soon: false

    anchors.fill: parent
    active: false
    asynchronous: !wanted
    // Made at once, never begun in pieces: a screen wanted now and incubated in the background
    // can come out with its positioners unlaid (a date dialog's days folded into one spot).
    onWantedChanged: if (wanted) {
        asynchronous = false;
        active = true;
    }
    onSoonChanged: if (soon) active = true
    Component.onCompleted: if (wanted || soon) active = true
}
