pragma Singleton
import QtQuick

// Colours, sizes and type of the app's look.
QtObject {
    readonly property color primary: "#0E4D64"
    readonly property color primaryDark: "#08324A"
    readonly property color primaryLight: "#1A7F8E"
    readonly property color accent: "#F2A541"
    readonly property color background: "#F2F4F7"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceTint: "#EEF4F6"
    readonly property color text: "#17232D"
    readonly property color textMuted: "#5E6B77"
    readonly property color divider: "#E1E6EB"
    readonly property color textOnPrimary: "#FFFFFF"
    readonly property color banner: "#1C2731"
    readonly property color danger: "#C0392B"
    // Prayer markers: the next prayer, and the others (SalatMv and SalatTimes use the same).
    readonly property color prayerHighlight: "#F2A541"
    readonly property color prayerDefault: "#B8C4CE"

    readonly property int radius: 18
    readonly property int radiusSmall: 12
    readonly property int margin: 20
    readonly property string fontFamily: "DejaVu Sans"
    // The Material Design icon font as Debian installs it (fonts-material-design-icons-iconfont).
    readonly property FontLoader iconFont: FontLoader {
        source: "file:///usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
    }
}
