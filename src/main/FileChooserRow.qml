pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// A file or folder of the app's own open dialog: its icon and name, shaded
// while selected.
Rectangle {
    id: row

    required property int index
    required property string fileName
    required property bool fileIsDir
    property bool selected: false

    // With the keyboard's modifiers held, to add a file or a run of them.
    signal clicked(modifiers: int)
    signal doubleClicked

    objectName: "fileChooserRow" + row.index
    height: 32
    radius: Theme.radiusDense
    color: row.selected ? LiquidGlass.alpha(LiquidGlass.accent, 0.25)
                        : rowHover.hovered ? LiquidGlass.surfaceHover : "transparent"
    Accessible.role: Accessible.ListItem
    Accessible.name: row.fileName
    Accessible.selectable: true
    Accessible.selected: row.selected

    HoverHandler {
        id: rowHover
    }
    TapHandler {
        id: rowTap
        acceptedModifiers: Qt.KeyboardModifierMask
        onTapped: row.clicked(rowTap.point.modifiers)
        onDoubleTapped: row.doubleClicked()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        spacing: Theme.spacingL
        Icon {
            name: row.fileIsDir ? "folder" : "description"
            iconStyle: "outlined"
            size: Theme.iconMedium
            color: row.fileIsDir ? LiquidGlass.accent : LiquidGlass.textTertiary
        }
        Text {
            Layout.fillWidth: true
            text: row.fileName
            color: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontBody
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
        }
    }
}
