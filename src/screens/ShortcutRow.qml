import QtQuick
import QtQuick.Layouts
import Moravel

// One keyboard shortcut of the settings dialog: the keys in a box as wide
// as they are, as the platform writes them, then what they do.
RowLayout {
    id: shortcut

    // As for a Shortcut's sequence: "Ctrl+Shift+O".
    required property string sequence
    required property string description

    spacing: 12
    Rectangle {
        objectName: "keyCap"
        implicitWidth: Math.max(72, keys.implicitWidth + 24)
        implicitHeight: 30
        radius: 10
        color: LiquidGlass.surface
        border.width: 1
        border.color: LiquidGlass.border
        Text {
            id: keys
            objectName: "keyCapText"
            anchors.centerIn: parent
            text: UiOptions.nativeShortcut(shortcut.sequence)
            color: LiquidGlass.textPrimary
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
    Text {
        Layout.fillWidth: true
        text: shortcut.description
        color: LiquidGlass.textSecondary
        font.pixelSize: 13
        elide: Text.ElideRight
    }
}
