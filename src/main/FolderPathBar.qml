import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// The folder the app's own open dialog shows, with a button to the one above.
RowLayout {
    id: root

    // The folder shown, as the system writes it.
    property string path

    signal upClicked

    spacing: Theme.spacingM
    FocusButton {
        id: upButton
        objectName: "fileChooserUp"
        implicitWidth: Theme.iconButtonSize
        implicitHeight: Theme.iconButtonSize
        ringRadius: Theme.radiusDense
        hoverEnabled: true
        text: qsTr("Folder above")
        onClicked: root.upClicked()
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        background: Rectangle {
            radius: upButton.ringRadius
            color: upButton.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
            border.width: 1
            border.color: LiquidGlass.border
        }
        contentItem: Icon {
            name: "arrow_upward"
            size: Theme.iconMedium
            color: LiquidGlass.textSecondary
        }
    }
    Text {
        objectName: "fileChooserFolder"
        Layout.fillWidth: true
        text: root.path
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontBody
        elide: Text.ElideMiddle
        textFormat: Text.PlainText
    }
}
