pragma ComponentBehavior: Bound
import QtQuick
import Moravel

// The column labels; the sorted one is in the accent colour with an arrow
// that turns to point down while the order is descending.
Rectangle {
    id: root

    required property var flexes
    required property int sortColumn
    required property bool sortAscending
    readonly property var labels: [qsTr("Scene"), qsTr("Take"), qsTr("Status"), qsTr("Notes"), qsTr("Date")]

    signal sortRequested(int column)

    implicitHeight: 40
    radius: 10
    color: LiquidGlass.surface
    border.width: 1
    border.color: LiquidGlass.border

    Row {
        id: cells
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16

        Repeater {
            model: 5
            delegate: Item {
                id: cell
                required property int index
                readonly property bool active: cell.index === root.sortColumn

                width: cells.width * root.flexes[cell.index] / 10
                height: cells.height

                Row {
                    id: labelRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    Text {
                        objectName: "header" + cell.index
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.labels[cell.index]
                        color: cell.active ? LiquidGlass.accent : LiquidGlass.textSecondary
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.5
                    }
                    Icon {
                        objectName: "sortArrow" + cell.index
                        anchors.verticalCenter: parent.verticalCenter
                        visible: cell.active
                        name: "arrow_upward"
                        size: 14
                        color: LiquidGlass.accent
                        rotation: root.sortAscending ? 0 : 180
                        Behavior on rotation { NumberAnimation { duration: 250 } }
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
