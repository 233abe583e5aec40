pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// A bare icon button of the title bar; hover fills it softly.
FocusButton {
    id: root

    property string iconName
    property string toolTipText

    implicitWidth: Theme.toolbarButtonSize
    implicitHeight: Theme.toolbarButtonSize
    hoverEnabled: true
    Accessible.name: root.toolTipText
    GlassToolTip {
        visible: root.hovered && root.toolTipText !== ""
        text: root.toolTipText
        delay: Theme.tooltipDelay
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: Theme.radiusControl
        color: root.hovered ? LiquidGlass.surfaceHover : LiquidGlass.alpha(LiquidGlass.surfaceHover, 0)
        Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
    }
    contentItem: Icon {
        name: root.iconName
        size: Theme.iconLarge
        color: LiquidGlass.textSecondary
    }
}
