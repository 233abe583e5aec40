pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets
import Moravel.Checks

// The count of take-number problems in the filtered takes, in the alert
// colour; with none, a quiet "Numbering OK", so the supervisor sees that
// the day was checked and the toolbar keeps its layout while filters change.
// Hidden until the open log's checks are in. A click opens the list of
// problems beneath it.
FocusButton {
    id: root

    required property CheckListModel checks
    required property ChecksController controller
    property Item backdrop: null
    // The icon and the number only, the words moved into a tooltip.
    property bool compact: false

    readonly property bool alert: root.checks.count > 0
    readonly property color tint: root.alert ? LiquidGlass.accentRed : LiquidGlass.accentGreen
    // The width with the words, whether or not they show.
    readonly property real fullWidth: {
        const font = labelMetrics.font; // read so that the width follows the font: advanceWidth() binds to nothing
        return root.leftPadding + root.rightPadding + iconSize + root.spacing
               + Math.ceil(labelMetrics.advanceWidth(root.text));
    }
    // The width with the icon and, when there are problems, their number.
    readonly property real compactWidth: {
        const font = labelMetrics.font;
        return root.leftPadding + root.rightPadding + iconSize
               + (root.alert ? root.spacing + Math.ceil(labelMetrics.advanceWidth(root.checks.countText)) : 0);
    }
    readonly property real iconSize: Theme.iconSmall

    function openPanel() {
        if (root.checks.ready)
            panel.open();
    }

    visible: root.checks.ready
    text: root.checks.summary
    Accessible.description: qsTr("Opens the list of take-number problems")
    hoverEnabled: true
    spacing: Theme.spacingS
    leftPadding: Theme.spacingXL
    rightPadding: Theme.paddingControl
    implicitHeight: Theme.controlHeightSmall
    ringRadius: height / 2
    onClicked: root.openPanel()

    FontMetrics {
        id: labelMetrics
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    GlassToolTip {
        visible: root.compact && root.hovered && !panel.visible
        text: root.text
        delay: Theme.tooltipDelay
    }

    background: Rectangle {
        radius: height / 2
        color: LiquidGlass.alpha(root.tint, root.alert ? (root.hovered ? 0.22 : 0.14) : (root.hovered ? 0.14 : 0.06))
        border.width: 1
        border.color: LiquidGlass.alpha(root.tint, root.alert ? 0.45 : 0.2)
    }
    contentItem: Row {
        spacing: root.spacing
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.alert ? "warning_amber" : "check_circle_outline"
            size: root.iconSize
            color: root.tint
        }
        Text {
            objectName: "checkCountText"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.compact || root.alert
            text: root.compact ? root.checks.countText : root.text
            color: root.alert ? root.tint : LiquidGlass.textSecondary
            font: labelMetrics.font
        }
    }

    ChecksPanel {
        id: panel
        objectName: "checksPanel"
        // Beneath the pill, its right edge on the pill's: the detail panel
        // that a jump opens stays clear of it.
        x: root.width - panel.width
        y: root.height + Theme.spacingM
        checks: root.checks
        controller: root.controller
        backdrop: root.backdrop
    }
}
