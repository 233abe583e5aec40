import QtQuick
import QtQuick.Controls.Basic
import Moravel.Theme
import Moravel.Widgets

// The theme switch of the settings dialog: it shows the mode in effect; a
// click, Space or Return asks to flip it (clicked). A check box to screen
// readers, "Dark theme" ticked or not.
Switch {
    id: control

    objectName: "themeSwitch"
    checked: LiquidGlass.dark
    focusPolicy: Qt.TabFocus
    implicitWidth: 44
    implicitHeight: 24
    padding: 0
    text: qsTr("Dark theme")
    Accessible.name: control.text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: null
    indicator: Rectangle {
        width: control.width
        height: control.height
        radius: height / 2
        color: LiquidGlass.alpha(LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen, 0.3)
        border.width: 1
        border.color: LiquidGlass.alpha(LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen, 0.5)
        Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
        Rectangle {
            objectName: "themeThumb"
            width: 18
            height: 18
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: LiquidGlass.dark ? parent.width - width - 3 : 3
            color: LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen
            Behavior on x { NumberAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }
            Icon {
                anchors.centerIn: parent
                name: LiquidGlass.dark ? "dark_mode" : "light_mode"
                size: 12
                color: "white"
            }
        }
        FocusRing {
            shown: control.visualFocus
            parentRadius: 12
        }
    }
    background: null
}
