import QtQuick
import Moravel.Theme
import Moravel.Widgets

// An action of the settings dialog: an icon and a label in one tint.
FocusButton {
    id: action

    required property string iconName
    required property color tint

    implicitWidth: action.implicitContentWidth + action.leftPadding + action.rightPadding
    implicitHeight: Theme.controlHeightCompact
    leftPadding: Theme.spacingXL
    rightPadding: Theme.spacingXL
    hoverEnabled: true

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: action.ringRadius
        border.width: 1
        color: LiquidGlass.alpha(action.tint, action.hovered ? 0.12 : 0.06)
        border.color: LiquidGlass.alpha(action.tint, action.hovered ? 0.3 : 0.15)
        Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
        Behavior on border.color { ColorAnimation { duration: Theme.durationTransition } }
    }
    contentItem: Row {
        spacing: Theme.spacingM
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: action.iconName
            size: Theme.iconSmall
            color: action.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: action.text
            color: action.tint
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Medium
        }
    }
}
