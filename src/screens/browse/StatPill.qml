import QtQuick
import Moravel.Theme

// A label above its value, as the scene cards show their counts.
Column {
    id: pill

    required property string label
    required property string value
    required property color valueColor

    spacing: Theme.spacingXXS
    Text {
        text: pill.label
        color: LiquidGlass.textTertiary
        font.pixelSize: Theme.fontMicro
        font.weight: Font.Medium
        font.letterSpacing: 0.4
    }
    Text {
        text: pill.value
        color: pill.valueColor
        font.pixelSize: Theme.fontEmphasis
        font.weight: Font.DemiBold
    }
}
