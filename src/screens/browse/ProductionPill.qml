pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// The production name, centred in the width it is given and shrinking to
// fit it, cut with an ellipsis and then whole in a tooltip; nothing when the
// name is empty. The toolbar never gives it less than its minimum width.
Item {
    id: root

    property string name

    readonly property real sidePadding: Theme.paddingControl
    readonly property real iconSpace: movieIcon.width + 6
    readonly property real naturalWidth: nameText.implicitWidth + root.iconSpace + 2 * root.sidePadding
    // Room for the whole name or its first letters and the ellipsis.
    readonly property real minimumWidth: root.name === "" ? 0 : Math.min(root.naturalWidth, 2 * root.sidePadding + root.iconSpace + 40)

    implicitHeight: pill.height

    Rectangle {
        id: pill
        anchors.centerIn: parent
        visible: root.name !== ""
        width: Math.min(root.naturalWidth, Math.max(root.width, root.minimumWidth))
        height: Theme.controlHeightSmall
        radius: height / 2
        color: LiquidGlass.alpha(LiquidGlass.accent, 0.08)
        border.width: 1
        border.color: LiquidGlass.alpha(LiquidGlass.accent, 0.2)

        Icon {
            id: movieIcon
            x: root.sidePadding
            anchors.verticalCenter: parent.verticalCenter
            name: "movie"
            size: Theme.iconSmall
            color: LiquidGlass.alpha(LiquidGlass.accent, 0.7)
        }
        Text {
            id: nameText
            objectName: "productionName"
            x: root.sidePadding + root.iconSpace
            width: pill.width - x - root.sidePadding
            anchors.verticalCenter: parent.verticalCenter
            text: root.name
            color: LiquidGlass.accent
            font.pixelSize: Theme.fontEmphasis
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        HoverHandler {
            id: hover
        }
        GlassToolTip {
            objectName: "productionToolTip"
            visible: hover.hovered && nameText.truncated
            text: root.name
            delay: Theme.tooltipDelay
        }
    }
}
