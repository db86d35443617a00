// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Kelvaro

// Colours, type, spacing and shapes of the app's look. Screens take every colour and text size
// from here, so that the look and its contrast are checked in one place.
QtObject {
    id: theme

    // --- Colours --------------------------------------------------------------------------
    readonly property color primary: "#0E4D64"
    readonly property color primaryDark: "#08324A"
    readonly property color primaryLight: "#1A7F8E"
    // The light end of the gradients that carry text: light enough to read as the brand's
    // teal, dark enough for the pale texts on it.
    readonly property color primaryMid: "#136B7A"
    readonly property color primaryContainer: "#D4EBEF"
    readonly property color accent: "#F2A541"
    readonly property color accentSoft: "#33F2A541"
    readonly property color background: "#F2F4F7"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceTint: "#EEF4F6"
    readonly property color infoTint: "#E8F3F5"
    readonly property color badgeTint: "#E2EEF1"
    readonly property color pressed: "#ECF1F3"
    readonly property color pressedOutline: "#DCE8EC"
    readonly property color text: "#17232D"
    readonly property color textMuted: "#5E6B77"
    readonly property color placeholder: "#5E6B77"
    readonly property color divider: "#E1E6EB"
    readonly property color textOnPrimary: "#FFFFFF"
    readonly property color textOnPrimaryMuted: "#CFE5EA"
    readonly property color textOnPrimarySoft: "#E4F0F3"
    readonly property color banner: "#1C2731"
    readonly property color textOnBannerMuted: "#C9D3DB"
    // A success banner's tick, on the dark banner.
    readonly property color success: "#7FD99A"
    readonly property color successSoft: "#337FD99A"
    readonly property color danger: "#C0392B"
    // Prayer markers: the next prayer, and the others (SalatMv and SalatTimes use the same).
    readonly property color prayerHighlight: "#F2A541"
    readonly property color prayerDefault: "#B8C4CE"
    // A history row's amount and edge: a trip's earning, an expense.
    readonly property color income: "#1F8C3D"
    readonly property color expense: "#C72929"
    // The calendar's selected cell.
    readonly property color calendarSelected: "#BFE3E8"
    readonly property color dangerPressed: "#9E2E22"
    readonly property color dangerSoft: "#FBE3E0"
    // A red text on a red tint (the expense tag), and a teal tint for tags.
    readonly property color dangerText: "#9E2E22"
    readonly property color dangerTint: "#F3E0DE"
    readonly property color primaryTint: "#DEE7EA"
    readonly property color paid: "#1A7A33"
    readonly property color unpaid: "#A05F00"
    readonly property color flag: "#FFD8A8"
    // The driver's own vehicle in the port's queue.
    readonly property color ownRow: "#FFF4E0"
    readonly property color ownRowText: "#9A5B00"
    readonly property color disabledFill: "#DDE3E8"
    readonly property color disabledField: "#E6EAED"
    // Disabled texts are told apart by their faintness; they are not held to text contrast.
    readonly property color disabledText: "#9AA5AF"
    // Over photos and the camera: a dark stage, light controls.
    readonly property color stage: "#101418"
    readonly property color stageDim: "#99000000"
    readonly property color stageLine: "#80FFFFFF"
    readonly property color textOnStage: "#FFFFFF"
    // Dimming behind sheets and dialogs.
    readonly property color shade: "#000000"  // drawn at part opacity
    readonly property color scrim: "#59101A22"
    readonly property color scrimStrong: "#8C101A22"
    // White glass on the brand's gradients, faintest first.
    readonly property color glass1: "#10FFFFFF"
    readonly property color glass2: "#26FFFFFF"
    readonly property color glass3: "#33FFFFFF"
    readonly property color glassLine: "#40FFFFFF"

    // --- States ---------------------------------------------------------------------------
    // The model says what an element shows as a state ("next", "expense", "otherMonth", ...);
    // these tables give each state its colour, and "" the plain look of an element that has
    // no state (yet). stateColor reads them.
    readonly property var calendarTexts: ({
        "": theme.text, ordinary: theme.text, otherMonth: theme.disabledText
    })
    readonly property var calendarGrounds: ({
        "": theme.surface, ordinary: theme.surface, otherMonth: theme.background,
        selected: theme.calendarSelected, navBar: theme.surfaceTint, gap: theme.divider
    })
    readonly property var prayerMarkers: ({
        "": theme.prayerDefault, next: theme.prayerHighlight, other: theme.prayerDefault
    })
    readonly property var amounts: ({ "": theme.text, income: theme.income, expense: theme.expense })
    readonly property var paidStamps: ({ "": theme.unpaid, paid: theme.paid, unpaid: theme.unpaid })

    function stateColor(states, state) {
        // Own keys only: a state such as "toString" is no colour.
        return Object.prototype.hasOwnProperty.call(states, state) ? states[state] : states[""];
    }

    // Text colour on background pairs the screens use, each held to 4.5:1 by the tests.
    readonly property var contrastPairs: [
        ["text", "surface"], ["text", "background"], ["text", "surfaceTint"],
        ["text", "primaryContainer"], ["textMuted", "surface"], ["textMuted", "background"],
        ["textMuted", "surfaceTint"], ["placeholder", "surfaceTint"], ["primary", "surface"],
        ["primary", "surfaceTint"], ["primary", "primaryContainer"], ["primaryLight", "surface"],
        ["primaryDark", "surfaceTint"], ["primaryDark", "infoTint"], ["danger", "surface"],
        ["dangerText", "dangerTint"], ["primary", "primaryTint"], ["paid", "surface"], ["unpaid", "surface"], ["ownRowText", "ownRow"], ["text", "ownRow"],
        ["textOnPrimary", "primary"], ["textOnPrimary", "primaryDark"],
        ["textOnPrimary", "primaryLight"], ["textOnPrimary", "primaryMid"],
        ["textOnPrimary", "danger"], ["textOnPrimary", "banner"],
        ["textOnPrimaryMuted", "primaryMid"], ["textOnPrimaryMuted", "primary"],
        ["textOnPrimarySoft", "primary"], ["accent", "primary"], ["accent", "banner"],
        ["textOnBannerMuted", "banner"], ["textOnStage", "stage"], ["textOnStage", "danger"]
    ]

    // --- Type -----------------------------------------------------------------------------
    // Both families are resolved once, before the first screen is made (see app_fonts.h).
    readonly property string fontFamily: Fonts.text
    readonly property int fontCaption: 12
    readonly property int fontSmall: 13
    readonly property int fontBody: 14
    readonly property int fontBodyLarge: 16
    readonly property int fontTitle: 18
    readonly property int fontHeadline: 20
    readonly property int fontAppTitle: 22
    readonly property int fontDisplay: 28
    readonly property int fontHero: 34
    readonly property int fontClock: 44

    // The Material Design icon font Debian ships; icons are its glyphs by code point.
    readonly property string iconFontPath: Fonts.iconFontUrl
    readonly property string iconFamily: Fonts.icons

    // --- Spacing and shapes ---------------------------------------------------------------
    readonly property int space1: 4
    readonly property int space2: 8
    readonly property int space3: 12
    readonly property int space4: 16
    readonly property int space5: 20
    readonly property int space6: 24
    readonly property int margin: space5

    readonly property int radius: 18
    readonly property int radiusSmall: 12
    readonly property int radiusTile: 14
    readonly property int radiusTag: 6

    // The smallest target a finger is given, in device-independent pixels.
    readonly property int touch: 48
    readonly property int iconSmall: 16
    readonly property int icon: 20
    readonly property int iconLarge: 24
    readonly property int appBarHeight: 64
}
