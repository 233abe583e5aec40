pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Moravel.Theme
import Moravel.Widgets

// A number of whole seconds, typed or stepped with the arrows (the keys
// too); `edited` reports a value the user set, once it is committed (Return,
// or the focus moving on). The ring shows whenever it takes keys, as a
// text field's caret does.
SpinBox {
    id: root

    property string label
    signal edited(int seconds)

    editable: true
    implicitWidth: 116
    implicitHeight: Theme.controlHeightCompact
    leftPadding: Theme.spacingL
    rightPadding: 30
    Accessible.name: root.label
    onValueModified: root.edited(root.value)

    contentItem: TextInput {
        text: root.displayText
        font.pixelSize: Theme.fontBody
        color: LiquidGlass.textPrimary
        selectionColor: LiquidGlass.accent
        selectedTextColor: LiquidGlass.onAccent
        horizontalAlignment: Qt.AlignRight
        verticalAlignment: Qt.AlignVCenter
        readOnly: !root.editable
        validator: root.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
    }

    // One glyph for both arrows; each half of it presses its own.
    up.indicator: Item {
        x: root.width - width - 4
        width: 22
        height: root.height / 2
    }
    down.indicator: Item {
        x: root.width - width - 4
        y: root.height / 2
        width: 22
        height: root.height / 2
    }
    Icon {
        x: root.width - 26 + (22 - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        name: "unfold_more"
        size: Theme.iconMedium
        color: root.up.pressed || root.down.pressed ? LiquidGlass.accent : LiquidGlass.textTertiary
    }
    background: Rectangle {
        radius: Theme.radiusCompact
        color: LiquidGlass.surface
        border.width: 1
        border.color: LiquidGlass.border
    }

    FocusRing {
        shown: root.activeFocus
        parentRadius: Theme.radiusCompact
    }
}
