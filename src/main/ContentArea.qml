pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Browse
import Moravel

// The loaded export: the toolbar across the whole width; under it the
// filter bar and the view region, and the detail region on their right.
// The detail panel takes its width from the filter bar and the views, not
// from the toolbar: opening it moves nothing in the toolbar, whose buttons
// keep their labels at the default window size.
ColumnLayout {
    id: root

    required property BrowseController browse
    property Item backdrop: null

    function focusSearch() {
        filterBar.focusSearch();
    }
    function openChecks() {
        toolbar.openChecks();
    }

    spacing: Theme.spacingXL

    Toolbar {
        id: toolbar
        objectName: "toolbar"
        Layout.fillWidth: true
        browse: root.browse
        backdrop: root.backdrop
    }

    RowLayout {
        id: views
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacingXL

            FilterBar {
                id: filterBar
                objectName: "filterBar"
                Layout.fillWidth: true
                filters: root.browse.filters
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
                    font.pixelSize: Theme.fontEmphasis
                }
                SceneSummary {
                    id: summary
                    objectName: "sceneSummary"
                    anchors.fill: parent
                    visible: root.browse.view === BrowseController.SummaryView
                    model: root.browse.sceneSummary
                    backdrop: root.backdrop
                    onSceneChosen: row => {
                        const fromKeyboard = summary.listFocused;
                        root.browse.showScene(row);
                        if (fromKeyboard)
                            table.focusList();
                    }
                }
                TakeTable {
                    id: table
                    objectName: "takeTable"
                    anchors.fill: parent
                    visible: root.browse.view === BrowseController.TableView
                    model: root.browse.takeTable
                    showProduction: root.browse.showsProductions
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
            id: detailRegion

            // The whole width while the table keeps the least of every column
            // beside it; in a narrower window the panel, whose texts wrap,
            // gives way first, down to its own least. Past that the table
            // scrolls sideways.
            readonly property real openWidth: Math.max(240, Math.min(320, views.width - table.minimumWidth))
            // Opening and closing slide the region; a new window size moves
            // it at once.
            property real openness: root.browse.hasSelection ? 1 : 0

            objectName: "detailRegion"
            Layout.fillHeight: true
            Layout.preferredWidth: detailRegion.openness * detailRegion.openWidth
            clip: true
            Behavior on openness { NumberAnimation { duration: Theme.durationTransition; easing.type: Easing.OutCubic } }

            // Appears and goes at once; the region around it animates.
            DetailPanel {
                objectName: "detailPanel"
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingXL
                visible: root.browse.hasSelection
                backdrop: root.backdrop
                details: root.browse.selectedDetails
                showsFile: root.browse.fileCount > 1
                onCloseRequested: root.browse.closeDetail()
            }
        }
    }
}
