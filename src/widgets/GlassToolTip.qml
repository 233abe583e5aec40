import QtQuick
import QtQuick.Controls.Basic
import Moravel.Theme

// The tooltip in the palette of the theme; long notes wrap instead of
// running off the window.
ToolTip {
    id: root

    width: Math.min(implicitWidth, 440)
    font.pixelSize: Theme.fontCaption
    padding: Theme.spacingM
    contentItem: Text {
        objectName: "toolTipText"
        text: root.text
        font: root.font
        color: LiquidGlass.textPrimary
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: Theme.radiusCompact
        color: LiquidGlass.popupBackground
        border.width: 1
        border.color: LiquidGlass.border
    }
}
