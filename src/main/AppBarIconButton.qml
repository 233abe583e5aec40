pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// A bare icon button of the title bar; hover fills it softly.
FocusButton {
    id: root

    property string iconName
    property string toolTipText

    implicitWidth: 36
    implicitHeight: 36
    hoverEnabled: true
    Accessible.name: root.toolTipText
    GlassToolTip {
        visible: root.hovered && root.toolTipText !== ""
        text: root.toolTipText
        delay: 500
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: 10
        color: root.hovered ? LiquidGlass.surfaceHover : LiquidGlass.alpha(LiquidGlass.surfaceHover, 0)
        Behavior on color { ColorAnimation { duration: 250 } }
    }
    contentItem: Icon {
        name: root.iconName
        size: 20
        color: LiquidGlass.textSecondary
    }
}
