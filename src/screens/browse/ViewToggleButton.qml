pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// Names the view a click switches to: the summary while the table shows,
// the table while the summary shows.
FocusButton {
    id: root

    property bool showSummary: false
    // Only the icon; the label is the tooltip anyway.
    property bool compact: false
    // The width with the label, whether or not it shows.
    readonly property real fullWidth: root.leftPadding + root.rightPadding + root.iconSize + root.spacing
                                      + Math.ceil(labelMetrics.advanceWidth(root.text))
    readonly property real iconSize: 16

    text: root.showSummary ? qsTr("Table view") : qsTr("Summary view")
    hoverEnabled: true
    spacing: 6
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    GlassToolTip {
        visible: root.hovered
        text: root.text
        delay: 500
    }

    FontMetrics {
        id: labelMetrics
        font.pixelSize: 12
        font.weight: Font.Medium
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        implicitHeight: 40
        radius: 10
        color: root.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
        border.width: 1
        border.color: LiquidGlass.border
        Behavior on color { ColorAnimation { duration: 250 } }
    }
    contentItem: Row {
        spacing: root.spacing
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.showSummary ? "table_rows" : "grid_view"
            size: root.iconSize
            color: LiquidGlass.textSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.compact
            text: root.text
            color: LiquidGlass.textSecondary
            font: labelMetrics.font
        }
    }
}
