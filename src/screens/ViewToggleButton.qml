pragma ComponentBehavior: Bound
import QtQuick
import Moravel

// Names the view a click switches to: the summary while the table shows,
// the table while the summary shows.
FocusButton {
    id: root

    property bool showSummary: false

    text: root.showSummary ? qsTr("Table view") : qsTr("Summary view")
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    GlassToolTip {
        visible: root.hovered
        text: root.text
        delay: 500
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
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.showSummary ? "table_rows" : "grid_view"
            size: 16
            color: LiquidGlass.textSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: LiquidGlass.textSecondary
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
}
