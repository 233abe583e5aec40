pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// One row of the review sheet's table, or with `heading` its column names.
// The widths are the sheet's, shared by the heading and the rows.
Item {
    id: root

    property bool heading: false
    property string scene
    property string take
    property bool good: false
    property string time
    property string statusText
    property color statusColor: LiquidGlass.textPrimary
    property string clipName
    property string clipStart
    readonly property var widths: [54, 48, 40, 72, 200, 0, 104] // 0: the rest
    readonly property real nameWidth: root.width - 54 - 48 - 40 - 72 - 200 - 104 - 6 * Theme.spacingM - 2 * Theme.spacingM

    implicitHeight: 30

    FontMetrics {
        id: plainFont
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.heading
        radius: Theme.radiusDense
        color: LiquidGlass.surface
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingM
        anchors.rightMargin: Theme.spacingM
        spacing: Theme.spacingM

        // A cell cut short shows its whole text on hover.
        component Cell: Text {
            id: cell
            property bool strong: false
            anchors.verticalCenter: parent.verticalCenter
            color: root.heading ? LiquidGlass.textTertiary : LiquidGlass.textPrimary
            font.pixelSize: root.heading ? Theme.fontLabel : Theme.fontBody
            font.weight: root.heading || strong ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            HoverHandler {
                id: hover
            }
            GlassToolTip {
                visible: hover.hovered && cell.truncated
                delay: Theme.tooltipDelayText
                text: cell.text
            }
        }

        Cell {
            width: root.widths[0]
            text: root.scene
            strong: true
        }
        Cell {
            width: root.widths[1]
            text: root.take
        }
        Cell {
            width: root.widths[2]
            text: root.heading ? qsTr("Good") : root.good ? "★" : ""
            color: root.heading ? LiquidGlass.textTertiary : LiquidGlass.accentGreen
        }
        Cell {
            width: root.widths[3]
            text: root.time
            font.family: root.heading ? plainFont.font.family : "monospace"
        }
        Cell {
            width: root.widths[4]
            text: root.statusText
            color: root.heading ? LiquidGlass.textTertiary : root.statusColor
        }
        Cell {
            width: root.nameWidth
            text: root.clipName
        }
        Cell {
            width: root.widths[6]
            text: root.clipStart
            font.family: root.heading ? plainFont.font.family : "monospace"
        }
    }
}
