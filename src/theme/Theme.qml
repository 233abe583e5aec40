pragma Singleton
import QtQuick

// The measures of the look beside LiquidGlass's colours: type scale, radii,
// spacings, control sizes and animation times, named by the part that uses
// them so that a change reaches every part of that kind at once.
QtObject {
    // Type scale, in pixels.
    readonly property int fontMicro: 10 // a path under its file name, the label over a figure
    readonly property int fontLabel: 11 // small captions and headings over values
    readonly property int fontCaption: 12 // secondary text, dates, tooltips, pills
    readonly property int fontBody: 13 // running text and the text of controls
    readonly property int fontEmphasis: 14 // text that leads a row or a bar
    readonly property int fontHeading: 15 // the heading of a card, a panel or a question
    readonly property int fontTitle: 18 // a dialog's or the window's title
    readonly property int fontTitleLarge: 20
    readonly property int fontDisplay: 28 // the large figures of the detail panel

    // Icon sizes.
    readonly property int iconXSmall: 14
    readonly property int iconSmall: 16
    readonly property int iconMedium: 18
    readonly property int iconLarge: 20
    readonly property int iconXLarge: 24
    readonly property int iconHero: 56 // the sign of a whole placard or page

    // Corner radii.
    readonly property int radiusCard: 14 // cards, bars, panels, dialogs, popups
    readonly property int radiusControl: 10 // buttons, fields, table rows, tiles
    readonly property int radiusCompact: 8 // tooltips and the controls and rows of dense lists
    readonly property int radiusDense: 6 // the rows of the densest lists

    // Spacing scale, for gaps and insets alike; smallest first.
    readonly property int spacingXXS: 2
    readonly property int spacingXS: 4
    readonly property int spacingS: 6
    readonly property int spacingM: 8
    readonly property int spacingL: 10
    readonly property int spacingXL: 12
    readonly property int spacingXXL: 16
    readonly property int spacingXXXL: 24
    // The side inset of pills, chips, menu items, tiles and list rows.
    readonly property int paddingControl: 14
    readonly property int paddingCard: 14
    // Between the sections of a panel or a page.
    readonly property int spacingSection: 14
    readonly property int paddingDialog: 20
    // Round a placard in the middle of the content (empty state, drop target).
    readonly property int paddingPlacard: 40

    // Control sizes.
    readonly property int controlHeight: 40 // fields, combo boxes, toggles, the table's header
    readonly property int controlHeightCompact: 34 // buttons and fields inside dialogs
    readonly property int controlHeightSmall: 32 // pills and the message bar's buttons
    readonly property int iconButtonSize: 30 // close, up and remove buttons
    readonly property int toolbarButtonSize: 36
    readonly property int tileHeight: 48 // settings tiles and menu items
    // A take's row in the table; the table pages by it.
    readonly property int tableRowHeight: 48

    // Animation and waiting times, in milliseconds.
    readonly property int durationTransition: 250 // hover, selection, a switch's knob, a panel opening
    readonly property int tooltipDelay: 500
    // Sooner over a cell's text, whose tooltip shows what the cell cuts short.
    readonly property int tooltipDelayText: 400
}
