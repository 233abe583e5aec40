pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel.Browse

// The sortable take table: a fixed header over a lazily built list of rows.
// Sorting and selection live in the model and the browse controller. The list
// takes the keyboard: Up, Down, Page Up, Page Down, Home and End ask to move
// the selection, Return, Enter and Space to choose the current row. Rows
// wider than the table, in a narrow window, scroll sideways with the header,
// by the scroll bar and by Left and Right.
ColumnLayout {
    id: root

    required property TakeTableModel model
    // Each take's production in a first column, sortable as the others.
    property bool showProduction: false
    // By sort column (scene, take, status, notes, date, production), not by
    // place: the production column comes first but was added last.
    readonly property var flexes: [1, 1, 2, 4, 2, root.showProduction ? 2 : 0]
    readonly property int dateColumn: 4
    // Header and rows keep their cells this far from the row's ends, and a
    // cell's text this far from the next cell.
    readonly property real cellMargin: Theme.spacingXXL
    readonly property real cellGap: Theme.spacingXL
    // The least of a note and of a production name a row shows, some
    // eighteen and twelve letters: enough to tell one take from the next.
    // The tooltips and the detail panel show the whole texts.
    readonly property real notesMinimum: Math.ceil(cellMetrics.averageCharacterWidth * 18)
    readonly property real productionMinimum: Math.ceil(cellMetrics.averageCharacterWidth * 12)
    // What each column's cells need at least besides its label: the wider
    // badge, a whole date, and the least of the texts that elide.
    readonly property var contentNeeds: {
        const font = dateMetrics.font; // read so that the width follows the font: advanceWidth() binds to nothing
        return [0, 0, Math.max(goodBadge.implicitWidth, discardedBadge.implicitWidth), root.notesMinimum,
                Math.ceil(dateMetrics.advanceWidth("00/00/0000 00:00")) + 1, root.productionMinimum];
    }
    // Each column's label whole with its arrow and its cells' need, and the
    // gap after it; the date, last, has no gap.
    readonly property var minimumWidths: header.labelWidths.map((label, i) => Math.max(label, root.contentNeeds[i])
                                                                + (i !== root.dateColumn ? root.cellGap : 0))
    // The narrowest the table lays out its rows; narrower, they scroll
    // sideways. Whole pixels, as the layouts around give them.
    readonly property real minimumWidth: Math.ceil(TableColumns.minimumWidth(root.flexes, root.minimumWidths)
                                                   + 2 * root.cellMargin)
    readonly property real rowWidth: Math.max(root.width, root.minimumWidth)
    // Each column's flex share of the row, never less than its minimum.
    readonly property var columnWidths: TableColumns.fit(root.width - 2 * root.cellMargin, root.flexes,
                                                         root.minimumWidths)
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

    spacing: Theme.spacingM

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
        font.pixelSize: Theme.fontCaption // the rows' dates
    }
    FontMetrics {
        id: cellMetrics
        font.pixelSize: Theme.fontBody // the rows' notes and productions
    }

    // The header moves sideways with the rows.
    Item {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight
        clip: true

        TakeTableHeader {
            id: header
            objectName: "takeTableHeader"
            x: -rows.contentX
            width: root.rowWidth
            height: parent.height
            columnWidths: root.columnWidths
            showProduction: root.showProduction
            cellMargin: root.cellMargin
            sortColumn: root.model.sortColumn
            sortAscending: root.model.sortAscending
            onSortRequested: column => root.model.sortBy(column)
        }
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
            const page = Math.max(1, Math.floor(rows.height / (Theme.tableRowHeight + rows.spacing)));
            const steps = {
                [Qt.Key_Up]: -1,
                [Qt.Key_Down]: 1,
                [Qt.Key_PageUp]: -page,
                [Qt.Key_PageDown]: page,
                [Qt.Key_Home]: -rows.count,
                [Qt.Key_End]: rows.count
            };
            const sideways = {
                [Qt.Key_Left]: -rows.width / 4,
                [Qt.Key_Right]: rows.width / 4
            };
            if (event.key in steps) {
                root.stepRequested(root.currentRow, steps[event.key]);
                event.accepted = true;
            } else if (event.key in sideways && rows.contentWidth > rows.width) {
                rows.contentX = Math.max(0, Math.min(rows.contentWidth - rows.width,
                                                     rows.contentX + sideways[event.key]));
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
            spacing: Theme.spacingS
            model: root.model
            contentWidth: root.rowWidth
            flickableDirection: Flickable.AutoFlickIfNeeded
            boundsBehavior: Flickable.StopAtBounds
            // Always shown while the rows are wider than the list, so that
            // the columns out of sight are seen to be there; the last row
            // scrolls clear of it.
            bottomMargin: sidewaysBar.visible ? sidewaysBar.height : 0
            ScrollBar.vertical: ScrollBar {}
            ScrollBar.horizontal: ScrollBar {
                id: sidewaysBar
                objectName: "takeRowsSideways"
                policy: ScrollBar.AlwaysOn
                visible: rows.contentWidth > rows.width
            }

            delegate: TakeRow {
                id: row
                width: root.rowWidth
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
