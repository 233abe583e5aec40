pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel

// The loaded export: toolbar, filter bar and view region on the left, the
// detail region on the right.
RowLayout {
    id: root

    required property BrowseController browse
    property Item backdrop: null

    function focusSearch() {
        filterBar.focusSearch();
    }
    function openChecks() {
        toolbar.openChecks();
    }

    spacing: 0

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 12

        Toolbar {
            id: toolbar
            objectName: "toolbar"
            Layout.fillWidth: true
            browse: root.browse
            backdrop: root.backdrop
        }
        FilterBar {
            id: filterBar
            objectName: "filterBar"
            Layout.fillWidth: true
            browse: root.browse
            backdrop: root.backdrop
        }
        Item {
            objectName: "viewRegion"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "noTakesText"
                anchors.centerIn: parent
                visible: root.browse.view === BrowseController.NoTakesView
                text: qsTranslate("SharedMessages", "No takes found with selected filters")
                color: LiquidGlass.textTertiary
                font.pixelSize: 14
            }
            SceneSummary {
                objectName: "sceneSummary"
                anchors.fill: parent
                visible: root.browse.view === BrowseController.SummaryView
                model: root.browse.sceneSummary
                backdrop: root.backdrop
            }
            TakeTable {
                id: table
                objectName: "takeTable"
                anchors.fill: parent
                visible: root.browse.view === BrowseController.TableView
                model: root.browse.takeTable
                onTakeChosen: row => root.browse.chooseTakeAt(row)
                onStepRequested: (fromRow, rows) => table.showRow(root.browse.stepSelection(fromRow, rows))

                Connections {
                    target: root.browse
                    function onTakeShown(row: int) {
                        table.showRow(row);
                    }
                }
            }
        }
    }

    Item {
        objectName: "detailRegion"
        Layout.fillHeight: true
        Layout.preferredWidth: root.browse.hasSelection ? 320 : 0
        clip: true
        Behavior on Layout.preferredWidth { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        // Appears and goes at once; the region around it animates.
        DetailPanel {
            objectName: "detailPanel"
            anchors.fill: parent
            anchors.leftMargin: 12
            visible: root.browse.hasSelection
            backdrop: root.backdrop
            details: root.browse.selectedDetails
            showsFile: root.browse.fileCount > 1
            onCloseRequested: root.browse.closeDetail()
        }
    }
}
