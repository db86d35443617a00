// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kelvaro

// An icon of the Material Design icon font, by the app's own name for it. The glyph is drawn
// at the item's size; an unknown name draws nothing.
Item {
    id: icon
    property string name
    property color color: Theme.text
    // The app's names for the glyphs it uses, with their code points in the font.
    readonly property var glyphs: ({
        "truck": 0xe558, "home": 0xe88a, "trips": 0xef6e, "queue": 0xe8ef,
        "refresh": 0xe5d5, "close": 0xe5cd, "info": 0xe88e, "send": 0xe163,
        "bell-off": 0xe7f6, "chat-off": 0xe92a, "pin": 0xe55f, "gate": 0xf1f6,
        "clock": 0xe8b5, "logout": 0xe9ba, "back": 0xe5c4, "forward": 0xe5c8,
        "chevron-left": 0xe5cb, "chevron-right": 0xe5cc, "minimize": 0xe5cf,
        "list": 0xe241, "trash": 0xe872, "calendar": 0xe935, "wheel": 0xe8ed,
        "plus": 0xe145, "bolt": 0xea0b, "star": 0xe838, "settings": 0xe8b8,
        "play": 0xe037, "stop": 0xe047, "receipt": 0xe8b0, "cash": 0xef63,
        "sun": 0xe430, "moon": 0xe51c, "check": 0xe5ca, "erase": 0xe14a,
        "more": 0xe5d4, "filter": 0xe152, "upload": 0xe2c6, "download": 0xe2c4,
        "photo": 0xe3f4, "camera": 0xe412, "months": 0xebcc, "today": 0xe8df,
        "share": 0xe80d, "error": 0xe000, "done": 0xe86c,
        // Prayers, by the names the prayer rows carry.
        "fajr": 0xe1c6, "sunrise": 0xe430, "dhuhr": 0xe518, "asr": 0xe3aa,
        "maghrib": 0xea02, "isha": 0xe51c, "mosque": 0xeab2, "tune": 0xe429,
        // Weather pictures, as the weather line names them after "weather-" ("moon" there is
        // the clear night's crescent, not the night rate's).
        "weather-sunny": 0xe430, "weather-moon": 0xef5e, "weather-rainy": 0xf1ad,
        "weather-cloudy": 0xe2bd, "weather-nightCloudy": 0xea46, "weather-thunder": 0xebdb,
        "weather-default": 0xefd8
    })
    // The glyphs that point along the line of reading, drawn the other way round in a
    // mirrored (right-to-left) window: back points right there, a list's bullets stand right.
    readonly property var directional: ["back", "forward", "chevron-left", "chevron-right",
        "send", "logout", "list"]
    readonly property bool flipped: LayoutMirroring.enabled && directional.indexOf(name) >= 0
    readonly property int codePoint: glyphs[name] !== undefined ? glyphs[name] : 0
    // The font the glyph is drawn in, for checks that the icon font was found.
    readonly property alias font: glyph.font

    implicitWidth: Theme.iconLarge
    implicitHeight: Theme.iconLarge

    Text {
        id: glyph
        anchors.fill: parent
        text: icon.codePoint ? String.fromCodePoint(icon.codePoint) : ""
        color: icon.color
        font.family: Theme.iconFamily
        font.pixelSize: Math.min(icon.width, icon.height)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        transform: Scale {
            origin.x: glyph.width / 2
            xScale: icon.flipped ? -1 : 1
        }
    }
}
