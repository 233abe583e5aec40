import QtQuick
import QtQuick.Layouts
import Moravel

// One recent file of the settings dialog: its name over its whole path.
FocusButton {
    id: recent

    required property string path
    readonly property string fileName: recent.path.substring(recent.path.lastIndexOf("/") + 1)

    Layout.fillWidth: true
    implicitHeight: 52
    leftPadding: 14
    rightPadding: 14
    hoverEnabled: true
    text: recent.fileName
    Accessible.description: recent.path

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: recent.ringRadius
        border.width: 1
        border.color: LiquidGlass.border
        color: recent.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
        Behavior on color { ColorAnimation { duration: 250 } }
    }
    contentItem: RowLayout {
        spacing: 12
        Icon {
            name: "description"
            iconStyle: "outlined"
            size: 20
            color: LiquidGlass.textTertiary
        }
        Column {
            Layout.fillWidth: true
            spacing: 2
            Text {
                width: parent.width
                text: recent.fileName
                color: LiquidGlass.textPrimary
                font.pixelSize: 13
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                text: recent.path
                color: LiquidGlass.textTertiary
                font.pixelSize: 10
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }
        }
        Icon {
            name: "open_in_new"
            size: 18
            color: LiquidGlass.textTertiary
        }
    }
}
