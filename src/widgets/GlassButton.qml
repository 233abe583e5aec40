pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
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

    background: Item {
        implicitHeight: 40
        RectangularGlow {
            anchors.fill: parent
            anchors.margins: 2
            glowRadius: 8
            spread: 0
            cornerRadius: 8 + glowRadius
            color: LiquidGlass.alpha(LiquidGlass.accent, 0.12)
            opacity: root.hovered ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: root.fillColor
            border.width: 1
            border.color: root.outlineColor
            Behavior on color { ColorAnimation { duration: 250; easing.type: Easing.OutCubic } }
            Behavior on border.color { ColorAnimation { duration: 250; easing.type: Easing.OutCubic } }
        }
    }

    contentItem: Row {
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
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
