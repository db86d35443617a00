import QtQuick
import Kelvaro

// One glyph of the Material Design icon font, by the name the app gives it.
Text {
    id: icon
    property string name
    property int size: 24

    readonly property var codes: ({
        // Weather pictures, as WeatherScript names them.
        "sunny": 0xe430,        // wb_sunny
        "moon": 0xef5e,         // nightlight_round
        "rainy": 0xf1ad,        // umbrella
        "cloudy": 0xe2bd,       // cloud
        "nightCloudy": 0xea46,  // nights_stay
        "thunder": 0xebdb,      // thunderstorm
        "default": 0xefd8,      // air
        // Prayers.
        "fajr": 0xe1c6,         // wb_twilight
        "sunrise": 0xe430,      // wb_sunny
        "dhuhr": 0xe518,        // light_mode
        "asr": 0xe3aa,          // brightness_5
        "maghrib": 0xea02,      // wb_twighlight
        "isha": 0xe51c,         // dark_mode
        "mosque": 0xeab2,
        "tune": 0xe429,
        "refresh": 0xe5d5,
        "close": 0xe5cd
    })

    font.family: Theme.iconFamily
    font.pixelSize: size
    text: codes[name] !== undefined ? String.fromCharCode(codes[name]) : ""
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: size
    height: size
}
