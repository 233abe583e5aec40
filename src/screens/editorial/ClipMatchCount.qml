import QtQuick
import Moravel.Theme

// One count of the match: the number large, what it counts beneath.
Rectangle {
    id: root

    property int count
    // The count as the window's language writes it.
    property string shown
    property string label
    property color tint: LiquidGlass.textPrimary

    implicitWidth: Math.max(number.implicitWidth, caption.implicitWidth) + 24
    implicitHeight: number.implicitHeight + caption.implicitHeight + 12
    radius: Theme.radiusControl
    color: LiquidGlass.surface
    border.width: 1
    border.color: LiquidGlass.border

    Text {
        id: number
        objectName: root.objectName + "Number"
        x: 12
        y: 5
        text: root.shown
        color: root.count > 0 ? root.tint : LiquidGlass.textTertiary
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
    }
    Text {
        id: caption
        x: 12
        anchors.top: number.bottom
        text: root.label
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontLabel
    }
}
