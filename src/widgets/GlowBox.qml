import QtQuick
import Qt5Compat.GraphicalEffects
import Moravel.Theme

// The box behind a toolbar button: its fill and outline, and a soft accent
// glow while `lit`. Every change eases over 250 ms.
Item {
    id: root

    property bool lit: false
    property color fill
    property color outline

    implicitHeight: 40

    RectangularGlow {
        anchors.fill: parent
        anchors.margins: 2
        glowRadius: 8
        spread: 0
        cornerRadius: 8 + glowRadius
        color: LiquidGlass.alpha(LiquidGlass.accent, 0.12)
        opacity: root.lit ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.fill
        border.width: 1
        border.color: root.outline
        Behavior on color { ColorAnimation { duration: 250; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }
}
