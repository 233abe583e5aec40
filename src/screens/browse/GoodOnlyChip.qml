pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// The "Good only" switch as a pill; green with a check mark while on.
FocusButton {
    id: root

    property bool active: false

    text: qsTr("Good only")
    ringRadius: height / 2
    Accessible.checkable: true
    Accessible.checked: root.active
    leftPadding: Theme.paddingControl
    rightPadding: Theme.paddingControl
    topPadding: Theme.spacingM
    bottomPadding: Theme.spacingM

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: height / 2
        color: root.active ? LiquidGlass.alpha(LiquidGlass.accentGreen, 0.15) : LiquidGlass.surface
        border.width: 1
        border.color: root.active ? LiquidGlass.alpha(LiquidGlass.accentGreen, 0.4) : LiquidGlass.border
        Behavior on color { ColorAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }
    }

    contentItem: Row {
        spacing: Theme.spacingS
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.active
            name: "check"
            size: Theme.iconXSmall
            color: LiquidGlass.accentGreen
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.active ? LiquidGlass.accentGreen : LiquidGlass.textSecondary
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Medium
        }
    }
}
