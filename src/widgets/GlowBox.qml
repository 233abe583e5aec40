import QtQuick
import Qt5Compat.GraphicalEffects
import Moravel.Theme

// The box behind a toolbar button: its fill and outline, and a soft accent
// glow while `lit`. Every change eases over the theme's transition time.
Item {
    id: root

    property bool lit: false
    property color fill
    property color outline

    implicitHeight: Theme.controlHeight

    RectangularGlow {
        anchors.fill: parent
        anchors.margins: 2
        glowRadius: 8
        spread: 0
        cornerRadius: Theme.radiusControl - anchors.margins + glowRadius
        color: LiquidGlass.alpha(LiquidGlass.accent, 0.12)
        opacity: root.lit ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusControl
        color: root.fill
        border.width: 1
        border.color: root.outline
        Behavior on color { ColorAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }
    }
}
