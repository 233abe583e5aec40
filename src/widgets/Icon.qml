pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme

// A Material icon by its ligature name ("settings", "movie_filter", ...) in
// one of the three styles of the icon fonts.
Text {
    id: root

    property string name
    property string iconStyle: "rounded" // "rounded", "outlined" or "filled"
    property real size: Theme.iconXLarge

    text: root.name
    textFormat: Text.PlainText
    font.family: root.iconStyle === "outlined" ? IconFonts.outlined
               : root.iconStyle === "filled" ? IconFonts.filled : IconFonts.rounded
    font.pixelSize: root.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: root.size
    height: root.size
}
