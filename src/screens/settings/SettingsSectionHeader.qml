import QtQuick
import Moravel.Theme

// The title of one section of the settings dialog.
Text {
    color: LiquidGlass.accent
    font.pixelSize: Theme.fontBody
    font.weight: Font.DemiBold
    font.letterSpacing: 0.3
    topPadding: Theme.spacingM
}
