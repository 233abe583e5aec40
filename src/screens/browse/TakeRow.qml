pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// One take of the table. Its tint says good or discarded, hover deepens it,
// and the selected take is drawn in the accent colour.
Rectangle {
    id: root

    required property int index
    required property var scene
    required property var takeNumber
    required property bool isGood
    required property string notes
    required property string noteLine
    required property var date
    required property bool selected
    required property string production
    // By sort column: scene, take, status, notes, date, production.
    required property var columnWidths
    property bool showProduction: false
    required property real cellMargin
    required property real cellGap
    // The table has the keyboard focus from Tab and this is its current row.
    property bool keyboardFocus: false

    readonly property bool hovered: hover.hovered
    readonly property color statusColor: root.isGood ? LiquidGlass.accentGreen : LiquidGlass.accentRed

    signal clicked(int row)

    objectName: "takeRow" + root.index
    Accessible.role: Accessible.ListItem
    Accessible.name: (root.showProduction ? root.production + ", " : "")
                     + qsTr("Scene %1, take %2, %3").arg(root.scene).arg(root.takeNumber)
                         .arg(root.isGood ? qsTr("Good") : qsTr("Discarded"))
    Accessible.description: root.notes !== "" ? root.notes + ", " + root.date : root.date
    Accessible.selectable: true
    Accessible.selected: root.selected
    implicitHeight: Theme.tableRowHeight
    radius: Theme.radiusControl
    border.width: 1
    color: root.selected ? LiquidGlass.alpha(LiquidGlass.accent, 0.15)
         : root.isGood ? LiquidGlass.alpha(LiquidGlass.accentGreen, root.hovered ? 0.10 : 0.04)
         : LiquidGlass.alpha(LiquidGlass.accentRed, root.hovered ? 0.08 : 0.03)
    border.color: root.selected ? LiquidGlass.alpha(LiquidGlass.accent, 0.35)
                : root.hovered ? LiquidGlass.alpha(root.statusColor, 0.25)
                : LiquidGlass.alpha(LiquidGlass.border, 0.06)

    Behavior on color { ColorAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }
    Behavior on border.color { ColorAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }

    FocusRing {
        shown: root.keyboardFocus
        inset: 0
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.clicked(root.index)
    }

    Row {
        id: cells
        anchors.fill: parent
        anchors.leftMargin: root.cellMargin
        anchors.rightMargin: root.cellMargin

        // The table makes room for the badge and the date; numbers beyond
        // what a column holds are cut with an ellipsis.
        Item {
            id: productionCell
            visible: root.showProduction
            width: root.columnWidths[5]
            height: cells.height

            Text {
                id: productionText
                objectName: "productionText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: root.cellGap
                anchors.verticalCenter: parent.verticalCenter
                text: root.production
                color: LiquidGlass.accent
                font.pixelSize: Theme.fontBody
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            HoverHandler {
                id: productionHover
            }
            GlassToolTip {
                visible: productionHover.hovered && productionText.truncated
                delay: Theme.tooltipDelayText
                text: root.production
            }
        }
        Text {
            objectName: "sceneText"
            width: root.columnWidths[0]
            rightPadding: root.cellGap
            anchors.verticalCenter: parent.verticalCenter
            text: root.scene
            color: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontEmphasis
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            objectName: "takeText"
            width: root.columnWidths[1]
            rightPadding: root.cellGap
            anchors.verticalCenter: parent.verticalCenter
            text: root.takeNumber
            color: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontEmphasis
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Item {
            width: root.columnWidths[2]
            height: cells.height
            StatusBadge {
                objectName: "statusBadge"
                anchors.verticalCenter: parent.verticalCenter
                isGood: root.isGood
            }
        }
        Item {
            id: notesCell
            width: root.columnWidths[3]
            height: cells.height

            Text {
                objectName: "notesText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: root.cellGap
                anchors.verticalCenter: parent.verticalCenter
                text: root.notes !== "" ? root.noteLine : "—"
                color: root.notes !== "" ? LiquidGlass.textSecondary : LiquidGlass.textTertiary
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            HoverHandler {
                id: notesHover
            }
            GlassToolTip {
                visible: notesHover.hovered && root.notes !== ""
                delay: Theme.tooltipDelayText
                text: root.notes
            }
        }
        Text {
            objectName: "dateText"
            width: root.columnWidths[4]
            anchors.verticalCenter: parent.verticalCenter
            text: root.date
            color: LiquidGlass.textTertiary
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }
    }
}
