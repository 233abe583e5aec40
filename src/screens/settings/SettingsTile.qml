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
    implicitHeight: Theme.tileHeight
    radius: Theme.radiusControl
    color: LiquidGlass.surface
    border.width: 1
    border.color: LiquidGlass.border
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.paddingControl
        anchors.rightMargin: Theme.paddingControl
        spacing: Theme.spacingXL
        Icon {
            name: tile.iconName
            iconStyle: tile.iconStyle
            size: Theme.iconLarge
            color: LiquidGlass.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: tile.title
            color: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
        }
        Item {
            id: trailingHolder
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
