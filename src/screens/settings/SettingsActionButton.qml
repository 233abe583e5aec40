import QtQuick
import Moravel.Theme
import Moravel.Widgets

// An action of the settings dialog: an icon and a label in one tint.
FocusButton {
    id: action

    required property string iconName
    required property color tint

    implicitWidth: action.implicitContentWidth + action.leftPadding + action.rightPadding
    implicitHeight: 34
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: action.ringRadius
        border.width: 1
        color: LiquidGlass.alpha(action.tint, action.hovered ? 0.12 : 0.06)
        border.color: LiquidGlass.alpha(action.tint, action.hovered ? 0.3 : 0.15)
        Behavior on color { ColorAnimation { duration: 250 } }
        Behavior on border.color { ColorAnimation { duration: 250 } }
    }
    contentItem: Row {
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: action.iconName
            size: 16
            color: action.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: action.text
            color: action.tint
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
}
