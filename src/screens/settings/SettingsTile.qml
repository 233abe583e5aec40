import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// A row of the settings dialog: an icon, a title and, at the end, whatever
// the tile is given as children.
Rectangle {
    id: tile

    required property string iconName
    property string iconStyle: "rounded"
    required property string title
    default property alias trailing: trailingHolder.data

    Layout.fillWidth: true
    implicitHeight: 48
    radius: 10
    color: LiquidGlass.surface
    border.width: 1
    border.color: LiquidGlass.border
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12
        Icon {
            name: tile.iconName
            iconStyle: tile.iconStyle
            size: 20
            color: LiquidGlass.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: tile.title
            color: LiquidGlass.textPrimary
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Item {
            id: trailingHolder
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
