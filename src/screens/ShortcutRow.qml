import QtQuick
import QtQuick.Layouts
import Moravel

// One keyboard shortcut of the settings dialog: the keys in a box, then what they do.
RowLayout {
    id: shortcut

    required property string keys
    required property string description

    spacing: 12
    Rectangle {
        implicitWidth: 72
        implicitHeight: 30
        radius: 10
        color: LiquidGlass.surface
        border.width: 1
        border.color: LiquidGlass.border
        Text {
            anchors.centerIn: parent
            text: shortcut.keys
            color: LiquidGlass.textPrimary
            font.pixelSize: 12
            font.weight: Font.DemiBold
            font.family: "monospace"
        }
    }
    Text {
        text: shortcut.description
        color: LiquidGlass.textSecondary
        font.pixelSize: 13
    }
}
