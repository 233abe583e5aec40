pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// The sortable take table: a fixed header over a lazily built list of rows.
// Sorting and selection live in the model and the home screen. The list
// takes the keyboard: Up, Down, Page Up, Page Down, Home and End ask to move
// the selection, Return, Enter and Space to choose the current row.
ColumnLayout {
    id: root

    required property TakeTableModel model
    readonly property var flexes: [1, 1, 2, 4, 2]
    // The keyboard's place in the list: the row last chosen, stepped to or
    // selected; -1 for none.
    property int currentRow: -1

    signal takeChosen(int row)
    // The owner moves the selection and answers with showRow().
    signal stepRequested(int fromRow, int rows)

    function showRow(row: int) {
        if (row < 0)
            return;
        root.currentRow = row;
        rows.positionViewAtIndex(row, ListView.Contain);
    }

    spacing: 8

    TakeTableHeader {
        Layout.fillWidth: true
        flexes: root.flexes
        sortColumn: root.model.sortColumn
        sortAscending: root.model.sortAscending
        onSortRequested: column => root.model.sortBy(column)
    }

    // Not a Control: a Control would give a screen reader its own role in
    // place of List. So it tells keyboard focus from a click's by itself.
    Item {
        id: body

        // The focus came with a click on a row: no ring.
        property bool focusFromPointer: false
        readonly property bool visualFocus: body.activeFocus && !body.focusFromPointer

        objectName: "takeList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        activeFocusOnTab: true
        onActiveFocusChanged: if (!body.activeFocus) body.focusFromPointer = false
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Takes")

        Keys.onPressed: event => {
            event.accepted = false;
            if (event.modifiers & ~Qt.KeypadModifier)
                return;
            const page = Math.max(1, Math.floor(rows.height / 54)); // a row and its spacing
            const steps = {
                [Qt.Key_Up]: -1,
                [Qt.Key_Down]: 1,
                [Qt.Key_PageUp]: -page,
                [Qt.Key_PageDown]: page,
                [Qt.Key_Home]: -rows.count,
                [Qt.Key_End]: rows.count
            };
            if (event.key in steps) {
                root.stepRequested(root.currentRow, steps[event.key]);
                event.accepted = true;
            } else if ([Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space].includes(event.key) && root.currentRow >= 0) {
                root.takeChosen(root.currentRow);
                event.accepted = true;
            }
        }

        ListView {
            id: rows
            objectName: "takeRows"
            anchors.fill: parent
            clip: true
            spacing: 6
            model: root.model
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: TakeRow {
                id: row
                width: rows.width
                flexes: root.flexes
                keyboardFocus: body.visualFocus && row.index === root.currentRow
                onClicked: at => {
                    body.focusFromPointer = true;
                    body.forceActiveFocus(Qt.MouseFocusReason);
                    root.currentRow = at;
                    root.takeChosen(at);
                }
                onSelectedChanged: if (row.selected) root.currentRow = row.index
                Component.onCompleted: if (row.selected) root.currentRow = row.index
            }
        }

        // Until a row is current, the ring goes round the whole list.
        FocusRing {
            shown: body.visualFocus && root.currentRow < 0
            inset: 0
        }
    }
}
