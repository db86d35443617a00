// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kelvaro

// A model panel drawn with its animator. Each play of a state runs its transition: "Open"
// rises and fades in, "Close" sinks and fades out, "Minimize" shrinks away towards the tab
// bar and "Maximize" grows back from the top of the page. The model hides the panel itself
// once a closing transition has had its time.
Item {
    id: root
    required property string path
    readonly property var el: Ui.element(path)
    readonly property bool modelVisible: el.visible
    readonly property int plays: el.animationCount
    // The state whose transition ran last, for the tests and the panel's content.
    property string played: ""
    readonly property bool animating: open.running || close.running || minimize.running
                                      || maximize.running
    default property alias content: body.data

    objectName: path
    visible: modelVisible

    onPlaysChanged: play(el.animation)
    onModelVisibleChanged: if (modelVisible && !animating) rest()

    function rest() {
        body.opacity = 1;
        zoom.xScale = 1;
        zoom.yScale = 1;
        shift.y = 0;
    }
    function play(state) {
        open.stop(); close.stop(); minimize.stop(); maximize.stop();
        played = state;
        if (state === "Open") open.start();
        else if (state === "Close") close.start();
        else if (state === "Minimize") minimize.start();
        else if (state === "Maximize") maximize.start();
    }

    Item {
        id: body
        anchors.fill: parent
        transform: [
            Scale {
                id: zoom
                origin.x: body.width / 2
                origin.y: root.played === "Maximize" ? 0 : body.height
            },
            Translate { id: shift }
        ]
    }

    ParallelAnimation {
        id: open
        NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: 220 }
        NumberAnimation {
            target: shift; property: "y"; from: 48; to: 0; duration: 280; easing.type: Easing.OutCubic
        }
        NumberAnimation { target: zoom; properties: "xScale,yScale"; from: 0.97; to: 1; duration: 280 }
    }
    ParallelAnimation {
        id: close
        NumberAnimation { target: body; property: "opacity"; to: 0; duration: 240 }
        NumberAnimation {
            target: shift; property: "y"; to: 64; duration: 260; easing.type: Easing.InCubic
        }
    }
    ParallelAnimation {
        id: minimize
        NumberAnimation { target: body; property: "opacity"; to: 0; duration: 260 }
        NumberAnimation {
            target: zoom; properties: "xScale,yScale"; to: 0.18; duration: 280; easing.type: Easing.InCubic
        }
    }
    ParallelAnimation {
        id: maximize
        NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: 240 }
        NumberAnimation {
            target: zoom; properties: "xScale,yScale"; from: 0.18; to: 1; duration: 300
            easing.type: Easing.OutCubic
        }
        NumberAnimation { target: shift; property: "y"; to: 0; duration: 1 }
    }
}
