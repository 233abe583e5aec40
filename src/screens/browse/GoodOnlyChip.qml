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
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: height / 2
        color: root.active ? LiquidGlass.alpha(LiquidGlass.accentGreen, 0.15) : LiquidGlass.surface
        border.width: 1
        border.color: root.active ? LiquidGlass.alpha(LiquidGlass.accentGreen, 0.4) : LiquidGlass.border
        Behavior on color { ColorAnimation { duration: 250; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }

    contentItem: Row {
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.active
            name: "check"
            size: 14
            color: LiquidGlass.accentGreen
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.active ? LiquidGlass.accentGreen : LiquidGlass.textSecondary
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
}
