import QtQuick
import Moravel

// An action of the settings dialog: an icon and a label in one tint.
HoverBox {
    id: action

    required property string iconName
    required property string label
    required property color tint

    implicitWidth: actionRow.implicitWidth + 24
    implicitHeight: 34
    radius: 10
    border.width: 1
    color: LiquidGlass.alpha(action.tint, action.hovered ? 0.12 : 0.06)
    border.color: LiquidGlass.alpha(action.tint, action.hovered ? 0.3 : 0.15)
    Row {
        id: actionRow
        anchors.centerIn: parent
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: action.iconName
            size: 16
            color: action.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: action.label
            color: action.tint
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
}
