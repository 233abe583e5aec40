pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme

// One keyboard shortcut of the settings dialog: its keys as the platform
// writes them, each in a box as wide as it is, then what they do.
RowLayout {
    id: shortcut

    // {"Ctrl", "Shift", "O"}
    required property var keys
    required property string description

    objectName: "shortcutRow"
    spacing: Theme.spacingXL
    Row {
        // Wide enough for a modifier and a key: most descriptions line up.
        Layout.minimumWidth: 80
        spacing: Theme.spacingXS
        Repeater {
            model: shortcut.keys
            delegate: Rectangle {
                id: cap
                required property string modelData
                objectName: "keyCap"
                width: Math.max(30, keyText.implicitWidth + 16)
                height: 30
                radius: Theme.radiusControl
                color: LiquidGlass.surface
                border.width: 1
                border.color: LiquidGlass.border
                Text {
                    id: keyText
                    objectName: "keyCapText"
                    anchors.centerIn: parent
                    text: cap.modelData
                    color: LiquidGlass.textPrimary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    Text {
        Layout.fillWidth: true
        text: shortcut.description
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontBody
        elide: Text.ElideRight
    }
}
