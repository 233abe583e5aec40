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
    leftPadding: 14
    rightPadding: 14
    spacing: 12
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
        radius: 10
        border.width: 1
        color: option.checked ? LiquidGlass.alpha(LiquidGlass.accent, 0.1)
             : option.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
        border.color: option.checked ? LiquidGlass.alpha(LiquidGlass.accent, 0.3) : LiquidGlass.border
        Behavior on color { ColorAnimation { duration: 250 } }
        Behavior on border.color { ColorAnimation { duration: 250 } }
        FocusRing {
            shown: option.visualFocus
        }
    }
    contentItem: RowLayout {
        spacing: option.spacing
        Text {
            text: option.flag
            font.pixelSize: 18
        }
        Text {
            Layout.fillWidth: true
            text: option.name
    Accessible.name: option.text
            color: option.checked ? LiquidGlass.accent : LiquidGlass.textPrimary
            font.pixelSize: 13
            font.weight: option.checked ? Font.DemiBold : Font.Normal
        }
        Icon {
            visible: option.checked
            name: "check"
            size: 18
            color: LiquidGlass.accent
        }
    }
}
