pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// The column labels; the sorted one is in the accent colour with an arrow
// that turns to point down while the order is descending. A label wider
// than its column is cut with an ellipsis, the arrow kept.
Rectangle {
    id: root

    // By sort column, as the table's.
    required property var columnWidths
    property bool showProduction: false
    required property real cellMargin
    required property int sortColumn
    required property bool sortAscending
    readonly property var labels: [qsTr("Scene"), qsTr("Take"), qsTr("Status"), qsTr("Notes"), qsTr("Date"),
                                   qsTr("Production")]
    // The sort columns in the order they are laid out.
    readonly property var shownColumns: root.showProduction ? [5, 0, 1, 2, 3, 4] : [0, 1, 2, 3, 4]
    readonly property real arrowSpace: Theme.spacingXS + Theme.iconXSmall
    // Each label whole with the arrow, which every column keeps room for so
    // that sorting moves no column.
    readonly property var labelWidths: {
        const font = labelMetrics.font; // read so that the width follows the font: advanceWidth() binds to nothing
        return root.labels.map(label => Math.ceil(labelMetrics.advanceWidth(label)) + 1 + root.arrowSpace);
    }

    signal sortRequested(int column)

    implicitHeight: Theme.controlHeight
    radius: Theme.radiusControl
    color: LiquidGlass.surface
    border.width: 1
    border.color: LiquidGlass.border

    FontMetrics {
        id: labelMetrics
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        font.letterSpacing: 0.5
    }

    Row {
        id: cells
        anchors.fill: parent
        anchors.leftMargin: root.cellMargin
        anchors.rightMargin: root.cellMargin

        Repeater {
            model: root.shownColumns
            delegate: Item {
                id: cell
                // The sort column, not the place.
                required property int modelData
                readonly property int index: cell.modelData
                readonly property bool active: cell.index === root.sortColumn

                width: root.columnWidths[cell.index]
                height: cells.height

                Row {
                    id: labelRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingXS

                    Text {
                        id: label
                        objectName: "header" + cell.index
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, Math.min(label.implicitWidth, cell.width - root.arrowSpace))
                        text: root.labels[cell.index]
                        color: cell.active ? LiquidGlass.accent : LiquidGlass.textSecondary
                        font: labelMetrics.font
                        elide: Text.ElideRight
                    }
                    Icon {
                        objectName: "sortArrow" + cell.index
                        anchors.verticalCenter: parent.verticalCenter
                        visible: cell.active
                        name: "arrow_upward"
                        size: Theme.iconXSmall
                        color: LiquidGlass.accent
                        rotation: root.sortAscending ? 0 : 180
                        Behavior on rotation { NumberAnimation { duration: Theme.durationTransition } }
                    }
                }
                FocusButton {
                    objectName: "headerButton" + cell.index
                    anchors.fill: labelRow
                    ringRadius: 4
                    text: root.labels[cell.index]
                    Accessible.description: !cell.active ? ""
                                            : root.sortAscending ? qsTr("Sorted ascending") : qsTr("Sorted descending")
                    onClicked: root.sortRequested(cell.index)
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
