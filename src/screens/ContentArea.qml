pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// The loaded export: toolbar, filter bar and view region on the left, the
// detail region on the right.
RowLayout {
    id: root

    required property HomeScreen home
    property Item backdrop: null

    function focusSearch() {
        filterBar.focusSearch();
    }

    spacing: 0

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 12

        Toolbar {
            Layout.fillWidth: true
            home: root.home
            backdrop: root.backdrop
        }
        FilterBar {
            id: filterBar
            Layout.fillWidth: true
            home: root.home
            backdrop: root.backdrop
        }
        Item {
            objectName: "viewRegion"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "noTakesText"
                anchors.centerIn: parent
                visible: root.home.view === HomeScreen.NoTakesView
                text: qsTranslate("SharedMessages", "No takes found with selected filters")
                color: LiquidGlass.textTertiary
                font.pixelSize: 14
            }
            SceneSummary {
                objectName: "sceneSummary"
                anchors.fill: parent
                visible: root.home.view === HomeScreen.SummaryView
                model: root.home.sceneSummary
                backdrop: root.backdrop
            }
            TakeTable {
                id: table
                objectName: "takeTable"
                anchors.fill: parent
                visible: root.home.view === HomeScreen.TableView
                model: root.home.takeTable
                onTakeChosen: row => root.home.chooseTakeAt(row)
                onStepRequested: (fromRow, rows) => table.showRow(root.home.stepSelection(fromRow, rows))
            }
        }
    }

    Item {
        objectName: "detailRegion"
        Layout.fillHeight: true
        Layout.preferredWidth: root.home.hasSelection ? 320 : 0
        clip: true
        Behavior on Layout.preferredWidth { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        // Appears and goes at once; the region around it animates.
        DetailPanel {
            objectName: "detailPanel"
            anchors.fill: parent
            anchors.leftMargin: 12
            visible: root.home.hasSelection
            backdrop: root.backdrop
            details: root.home.selectedDetails
            onCloseRequested: root.home.closeDetail()
        }
    }
}
