pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// The icon-and-label button, plain or accent-tinted ("primary"); its fill,
// border and glow follow the pointer over the theme's transition time.
FocusButton {
    id: root

    property string iconName
    property bool isPrimary: false
    // Only the icon, the label moved into a tooltip: for a bar too narrow
    // for every label.
    property bool compact: false
    // The width with the label, whether or not it shows.
    readonly property real fullWidth: {
        const font = labelMetrics.font; // read so that the width follows the font: advanceWidth() binds to nothing
        return root.leftPadding + root.rightPadding + root.iconSize + root.spacing
               + Math.ceil(labelMetrics.advanceWidth(root.text));
    }
    readonly property real iconSize: Theme.iconMedium

    readonly property real tintOpacity: root.hovered ? 0.18 + 0.07 * LiquidGlass.darkness
                                                     : 0.10 + 0.05 * LiquidGlass.darkness
    readonly property color fillColor: root.isPrimary ? LiquidGlass.alpha(LiquidGlass.accent, root.tintOpacity)
                                     : root.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
    readonly property color outlineColor: root.isPrimary ? LiquidGlass.alpha(LiquidGlass.accent, 0.3) : LiquidGlass.border

    hoverEnabled: true
    spacing: Theme.spacingM
    leftPadding: Theme.spacingXXL
    rightPadding: Theme.spacingXXL
    topPadding: Theme.spacingL
    bottomPadding: Theme.spacingL

    FontMetrics {
        id: labelMetrics
        font.pixelSize: Theme.fontBody
        font.weight: Font.Medium
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    GlassToolTip {
        visible: root.compact && root.hovered
        text: root.text
        delay: Theme.tooltipDelay
    }

    background: GlowBox {
        lit: root.hovered
        fill: root.fillColor
        outline: root.outlineColor
    }

    contentItem: Row {
        spacing: root.spacing
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            visible: root.iconName !== ""
            size: root.iconSize
            color: LiquidGlass.textSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.compact
            text: root.text
            color: LiquidGlass.textPrimary
            font: labelMetrics.font
        }
    }
}
