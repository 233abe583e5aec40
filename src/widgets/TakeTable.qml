pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// The sortable take table: a fixed header over a lazily built list of rows.
// Sorting and selection live in the model and the browse controller. The list
// takes the keyboard: Up, Down, Page Up, Page Down, Home and End ask to move
// the selection, Return, Enter and Space to choose the current row.
ColumnLayout {
    id: root

    required property TakeTableModel model
    // Each take's production in a first column, sortable as the others.
    property bool showProduction: false
    // By sort column (scene, take, status, notes, date, production), not by
    // place: the production column comes first but was added last.
    readonly property var flexes: [1, 1, 2, 4, 2, root.showProduction ? 2 : 0]
    readonly property int notesColumn: 3
    readonly property int dateColumn: 4
    readonly property int productionColumn: 5
    // Header and rows keep their cells this far from the row's ends, and a
    // cell's text this far from the next cell.
    readonly property real cellMargin: 16
    readonly property real cellGap: 12
    // What each column's cells need at least besides its label: the wider
    // badge and a whole date.
    readonly property var contentNeeds: [0, 0, Math.max(goodBadge.implicitWidth, discardedBadge.implicitWidth),
                                         0, Math.ceil(dateMetrics.advanceWidth("00/00/0000 00:00")) + 1, 0]
    // Each column's flex share of the row, but never less than its label and
    // cells need; the notes, which elide, give up what the others lack. A
    // production column not shown takes nothing; shown, it elides as the
    // notes do, and where the two lack room they share what is left. The
    // date, last, has no gap.
    readonly property var columnWidths: {
        const available = root.width - 2 * root.cellMargin;
        const needs = header.labelWidths.map((label, i) => root.flexes[i] === 0 ? 0
                                             : Math.max(label, root.contentNeeds[i])
                                               + (i !== root.dateColumn ? root.cellGap : 0));
        const total = root.flexes.reduce((sum, flex) => sum + flex, 0);
        const widths = root.flexes.map((flex, i) => Math.max(available * flex / total, needs[i]));
        const elidingColumns = [root.notesColumn, root.productionColumn];
        const others = widths.reduce((sum, width, i) => elidingColumns.includes(i) ? sum : sum + width, 0);
        const rest = available - others;
        if (root.showProduction) {
            widths[root.productionColumn] = Math.max(0, Math.min(widths[root.productionColumn],
                                                                 Math.max(rest - needs[root.notesColumn], rest / 2)));
        }
        widths[root.notesColumn] = Math.max(rest - widths[root.productionColumn],
                                            root.showProduction ? 0 : needs[root.notesColumn]);
        return widths;
    }
    // The keyboard's place in the list: the row last chosen, stepped to or
    // selected; -1 for none.
    property int currentRow: -1

    signal takeChosen(int row)
    // The owner moves the selection and answers with showRow().
    signal stepRequested(int fromRow, int rows)

    // The keyboard focus to the rows, as from the keyboard: the ring shows.
    function focusList() {
        body.focusFromPointer = false;
        body.forceActiveFocus(Qt.TabFocusReason);
    }

    function showRow(row: int) {
        if (row < 0)
            return;
        root.currentRow = row;
        rows.positionViewAtIndex(row, ListView.Contain);
    }

    spacing: 8

    // Measured as drawn, not laid out.
    StatusBadge {
        id: goodBadge
        visible: false
        isGood: true
    }
    StatusBadge {
        id: discardedBadge
        visible: false
        isGood: false
    }
    FontMetrics {
        id: dateMetrics
        font.pixelSize: 12 // the rows' dates
    }

    TakeTableHeader {
        id: header
        objectName: "takeTableHeader"
        Layout.fillWidth: true
        columnWidths: root.columnWidths
        showProduction: root.showProduction
        cellMargin: root.cellMargin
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
                columnWidths: root.columnWidths
                showProduction: root.showProduction
                cellMargin: root.cellMargin
                cellGap: root.cellGap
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
