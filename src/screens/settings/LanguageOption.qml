import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// One language of the settings dialog: a flag and a name, tinted and
// ticked while it is the chosen one: a radio button to the keyboard and to
// screen readers. `checked` follows the choice the dialog shows, which a
// click changes.
RadioButton {
    id: option

    required property string flag
    required property string name

    Layout.fillWidth: true
    implicitHeight: 44
    leftPadding: Theme.paddingControl
    rightPadding: Theme.paddingControl
    spacing: Theme.spacingXL
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    text: option.name
    Accessible.name: option.text
    Keys.onReturnPressed: option.clicked()
    Keys.onEnterPressed: option.clicked()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    indicator: null
    background: Rectangle {
        radius: Theme.radiusControl
        border.width: 1
        color: option.checked ? LiquidGlass.alpha(LiquidGlass.accent, 0.1)
             : option.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
        border.color: option.checked ? LiquidGlass.alpha(LiquidGlass.accent, 0.3) : LiquidGlass.border
        Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
        Behavior on border.color { ColorAnimation { duration: Theme.durationTransition } }
        FocusRing {
            shown: option.visualFocus
        }
    }
    contentItem: RowLayout {
        spacing: option.spacing
        Text {
            text: option.flag
            font.pixelSize: Theme.iconMedium
        }
        Text {
            Layout.fillWidth: true
            text: option.name
    Accessible.name: option.text
            color: option.checked ? LiquidGlass.accent : LiquidGlass.textPrimary
            font.pixelSize: Theme.fontBody
            font.weight: option.checked ? Font.DemiBold : Font.Normal
        }
        Icon {
            visible: option.checked
            name: "check"
            size: Theme.iconMedium
            color: LiquidGlass.accent
        }
    }
}
