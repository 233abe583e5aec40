pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Moravel

// The icon-and-label button, plain or accent-tinted ("primary"); its fill,
// border and glow follow the pointer over 250 ms.
AbstractButton {
    id: root

    property string iconName
    property bool isPrimary: false

    readonly property real tintOpacity: root.hovered ? 0.18 + 0.07 * LiquidGlass.darkness
                                                     : 0.10 + 0.05 * LiquidGlass.darkness
    readonly property color fillColor: root.isPrimary ? LiquidGlass.alpha(LiquidGlass.accent, root.tintOpacity)
                                     : root.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
    readonly property color outlineColor: root.isPrimary ? LiquidGlass.alpha(LiquidGlass.accent, 0.3) : LiquidGlass.border

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: GlowBox {
        lit: root.hovered
        fill: root.fillColor
        outline: root.outlineColor
    }

    contentItem: Row {
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            visible: root.iconName !== ""
            size: 18
            color: LiquidGlass.textSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: LiquidGlass.textPrimary
            font.pixelSize: 13
            font.weight: Font.Medium
        }
    }
}
