pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// "G/T good  |  S shown" on a faint accent-to-green pill. Its natural width
// is that of the widest of `samples`, every text it may show while the log
// stays, so that it keeps still while the selection moves. Given less width
// than the text needs, the text is cut with an ellipsis and shown whole in
// a tooltip.
Rectangle {
    id: root

    property string text
    property var samples: []

    readonly property real sidePadding: Theme.paddingControl
    readonly property real naturalWidth: {
        const font = labelMetrics.font; // read so that the width follows the font: advanceWidth() binds to nothing
        return Math.ceil(root.samples.reduce((widest, sample) => Math.max(widest, labelMetrics.advanceWidth(sample)),
                                             labelMetrics.advanceWidth(root.text)))
               + 2 * root.sidePadding + 1;
    }

    implicitWidth: root.naturalWidth
    implicitHeight: Theme.controlHeightSmall
    radius: height / 2
    border.width: 1
    border.color: LiquidGlass.border
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: LiquidGlass.alpha(LiquidGlass.accent, 0.08) }
        GradientStop { position: 1.0; color: LiquidGlass.alpha(LiquidGlass.accentGreen, 0.08) }
    }

    HoverHandler {
        id: hover
    }
    GlassToolTip {
        visible: hover.hovered && label.truncated
        text: root.text
        delay: Theme.tooltipDelay
    }

    FontMetrics {
        id: labelMetrics
        font: label.font
    }

    Text {
        id: label
        objectName: "statusText"
        anchors.centerIn: parent
        width: Math.min(label.implicitWidth, root.width - 2 * root.sidePadding)
        text: root.text
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Medium
        elide: Text.ElideRight
    }
}
