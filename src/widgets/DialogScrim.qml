import QtQuick
import Moravel

// The dimmed window behind a dialog. It takes every click and wheel turn,
// so nothing behind reacts; a press reports `pressedOutside`.
Rectangle {
    id: root

    signal pressedOutside

    color: LiquidGlass.alpha(LiquidGlass.background, 0.5)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: root.pressedOutside()
        onWheel: wheel => wheel.accepted = true
    }
}
