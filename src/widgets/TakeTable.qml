pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// The sortable take table: a fixed header over a lazily built list of rows.
// Sorting and selection live in the model and the browse controller.
ColumnLayout {
    id: root

    required property TakeTableModel model
    readonly property var flexes: [1, 1, 2, 4, 2]
    readonly property int notesColumn: 3
    // Header and rows keep their cells this far from the row's ends, and a
    // cell's text this far from the next cell.
    readonly property real cellMargin: 16
    readonly property real cellGap: 12
    // What each column's cells need at least besides its label: the wider
    // badge and a whole date.
    readonly property var contentNeeds: [0, 0, Math.max(goodBadge.implicitWidth, discardedBadge.implicitWidth),
                                         0, Math.ceil(dateMetrics.advanceWidth("00/00/0000 00:00")) + 1]
    // Each column's flex share of the row, but never less than its label and
    // cells need; the notes, which elide, give up what the others lack.
    readonly property var columnWidths: {
        const available = root.width - 2 * root.cellMargin;
        const needs = header.labelWidths.map((label, i) => Math.max(label, root.contentNeeds[i])
                                                          + (i < root.flexes.length - 1 ? root.cellGap : 0));
        const widths = root.flexes.map((flex, i) => Math.max(available * flex / 10, needs[i]));
        const others = widths.reduce((sum, width, i) => i === root.notesColumn ? sum : sum + width, 0);
        widths[root.notesColumn] = Math.max(available - others, needs[root.notesColumn]);
        return widths;
    }

    signal takeChosen(int row)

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
        cellMargin: root.cellMargin
        sortColumn: root.model.sortColumn
        sortAscending: root.model.sortAscending
        onSortRequested: column => root.model.sortBy(column)
    }

    ListView {
        id: rows
        objectName: "takeRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 6
        model: root.model
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: TakeRow {
            width: rows.width
            columnWidths: root.columnWidths
            cellMargin: root.cellMargin
            cellGap: root.cellGap
            onClicked: row => root.takeChosen(row)
        }
    }
}
