import QtQuick
import Moravel

// The theme switch of the settings dialog: it shows the mode in effect; a
// click flips it.
Rectangle {
    id: track

    objectName: "themeSwitch"
    width: 44
    height: 24
    radius: 12
    color: LiquidGlass.alpha(LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen, 0.3)
    border.width: 1
    border.color: LiquidGlass.alpha(LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen, 0.5)
    Behavior on color { ColorAnimation { duration: 250 } }
    Rectangle {
        objectName: "themeThumb"
        width: 18
        height: 18
        radius: 9
        anchors.verticalCenter: parent.verticalCenter
        x: LiquidGlass.dark ? track.width - width - 3 : 3
        color: LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        Icon {
            anchors.centerIn: parent
            name: LiquidGlass.dark ? "dark_mode" : "light_mode"
            size: 12
            color: "white"
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: App.settings.toggleTheme()
    }
}
