import QtQuick
import QtQuick.Layouts
import Moravel

// One language of the settings dialog: a flag and a name, tinted and
// ticked while it is the chosen one.
HoverBox {
    id: option

    required property string flag
    required property string name
    required property bool isSelected

    Layout.fillWidth: true
    implicitHeight: 44
    radius: 10
    border.width: 1
    color: option.isSelected ? LiquidGlass.alpha(LiquidGlass.accent, 0.1)
         : option.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
    border.color: option.isSelected ? LiquidGlass.alpha(LiquidGlass.accent, 0.3) : LiquidGlass.border
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12
        Text {
            text: option.flag
            font.pixelSize: 18
        }
        Text {
            Layout.fillWidth: true
            text: option.name
            color: option.isSelected ? LiquidGlass.accent : LiquidGlass.textPrimary
            font.pixelSize: 13
            font.weight: option.isSelected ? Font.DemiBold : Font.Normal
        }
        Icon {
            visible: option.isSelected
            name: "check"
            size: 18
            color: LiquidGlass.accent
        }
    }
}
