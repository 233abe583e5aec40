pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// A dialog of the window: the modal layer with a frosted panel in its
// middle, as large as the dialog asks and never past the window's edges, its
// content in a column, headed by an icon and a title when it has them.
// Items given as `titleItems` follow the title in its row.
ModalLayer {
    id: root

    property Item backdrop: null
    // The panel's largest size; without a height it is as high as its content.
    property real frameWidth: 480
    property real frameHeight: 0
    // The least room left around the panel in a small window.
    property real margin: 16
    property real padding: Theme.paddingDialog
    property real spacing: Theme.spacingXL
    property string iconName
    property string title
    property alias titleItems: titleRow.data
    property alias frame: glass

    default property alias content: column.data

    panel: glass

    GlassContainer {
        id: glass
        anchors.centerIn: parent
        width: Math.min(root.frameWidth, root.width - 2 * root.margin)
        height: root.frameHeight > 0 ? Math.min(root.frameHeight, root.height - 2 * root.margin) : implicitHeight
        blur: 24
        radius: Theme.radiusCard
        padding: root.padding
        backdrop: root.backdrop

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            height: root.frameHeight > 0 ? parent.height : implicitHeight
            spacing: root.spacing

            RowLayout {
                id: titleRow
                Layout.fillWidth: true
                visible: root.title !== ""
                spacing: Theme.spacingL
                Icon {
                    visible: root.iconName !== ""
                    name: root.iconName
                    size: 22
                    color: LiquidGlass.accent
                }
                Text {
                    Layout.fillWidth: true
                    text: root.title
                    color: LiquidGlass.textPrimary
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
        }
    }
}
