pragma ComponentBehavior: Bound
import QtQuick
import Moravel

// "G/T good  |  S shown" on a faint accent-to-green pill.
Rectangle {
    id: root

    property string text

    implicitWidth: label.implicitWidth + 28
    implicitHeight: 32
    radius: height / 2
    border.width: 1
    border.color: LiquidGlass.border
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: LiquidGlass.alpha(LiquidGlass.accent, 0.08) }
        GradientStop { position: 1.0; color: LiquidGlass.alpha(LiquidGlass.accentGreen, 0.08) }
    }

    Text {
        id: label
        objectName: "statusText"
        anchors.centerIn: parent
        text: root.text
        color: LiquidGlass.textSecondary
        font.pixelSize: 12
        font.weight: Font.Medium
    }
}
