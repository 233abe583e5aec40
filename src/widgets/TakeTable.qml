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

    signal takeChosen(int row)

    spacing: 8

    TakeTableHeader {
        Layout.fillWidth: true
        flexes: root.flexes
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
            flexes: root.flexes
            onClicked: row => root.takeChosen(row)
        }
    }
}
