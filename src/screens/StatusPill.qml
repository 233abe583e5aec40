pragma ComponentBehavior: Bound
import QtQuick
import Moravel

// "G/T good  |  S shown" on a faint accent-to-green pill. Given less width
// than the text needs, the text is cut with an ellipsis and shown whole in
// a tooltip.
Rectangle {
    id: root

    property string text

    readonly property real sidePadding: 14

    implicitWidth: label.implicitWidth + 2 * root.sidePadding
    implicitHeight: 32
    radius: height / 2
    border.width: 1
    border.color: LiquidGlass.border
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: LiquidGlass.alpha(LiquidGlass.accent, 0.08) }
        GradientStop { position: 1.0; color: LiquidGlass.alpha(LiquidGlass.accentGreen, 0.08) }
    }

    HoverHandler {
        id: hover
    }
    GlassToolTip {
        visible: hover.hovered && label.truncated
        text: root.text
        delay: 500
    }

    Text {
        id: label
        objectName: "statusText"
        anchors.centerIn: parent
        width: Math.min(label.implicitWidth, root.width - 2 * root.sidePadding)
        text: root.text
        color: LiquidGlass.textSecondary
        font.pixelSize: 12
        font.weight: Font.Medium
        elide: Text.ElideRight
    }
}
