pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel

// Open and add buttons, export menu, view toggle, production name, the
// numbering checks and the counts.
GlassContainer {
    id: root

    required property BrowseController browse

    function openChecks() {
        checkPill.openPanel();
    }

    blur: 24
    radius: 14
    padding: 10

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: row.compact ? 8 : 10

        // What the parts need, each at its narrowest before the buttons
        // lose their labels: the status pill gives up its room first, down
        // to a few digits, then the production name down to a few letters.
        readonly property real buttonsWidth: openButton.fullWidth + addButton.fullWidth + exportButton.fullWidth
                                             + viewToggle.fullWidth + (checkPill.visible ? checkPill.fullWidth : 0)
        readonly property real statusMinimumWidth: Math.min(statusPill.naturalWidth, 72)
        readonly property int gaps: checkPill.visible ? 6 : 5
        // The buttons give up their labels only when nothing else can shrink.
        readonly property bool compact: row.width < row.buttonsWidth + productionPill.minimumWidth
                                                    + row.statusMinimumWidth + row.gaps * 10

        GlassButton {
            id: openButton
            objectName: "openFileButton"
            compact: row.compact
            iconName: "folder_open"
            text: qsTr("Open file")
            onClicked: App.document.openFile()
        }
        GlassButton {
            id: addButton
            objectName: "addFileButton"
            compact: row.compact
            iconName: "note_add"
            text: qsTr("Add file")
            onClicked: App.document.addFile()
        }
        ExportDropdown {
            id: exportButton
            objectName: "exportButton"
            compact: row.compact
            enabled: root.browse.filteredCount > 0
            onFormatChosen: format => App.exporter.exportAs(format)
            onPrintChosen: App.exporter.printReport()
        }
        ViewToggleButton {
            id: viewToggle
            objectName: "viewToggle"
            compact: row.compact
            showSummary: root.browse.showSummary
            onClicked: root.browse.toggleView()
        }
        ProductionPill {
            id: productionPill
            objectName: "productionPill"
            Layout.fillWidth: true
            Layout.minimumWidth: productionPill.minimumWidth
            name: root.browse.productionName
        }
        CheckCountPill {
            id: checkPill
            objectName: "checkPill"
            compact: row.compact
            checks: App.checks
            backdrop: root.backdrop
        }
        StatusPill {
            id: statusPill
            objectName: "statusPill"
            // As wide as its widest text for this log and these filters,
            // whatever take is selected; less when the bar has less to give
            // after the buttons and the production name's minimum.
            Layout.preferredWidth: Math.max(0, Math.min(statusPill.naturalWidth,
                                                        row.width - row.spacing * row.gaps
                                                        - openButton.implicitWidth - addButton.implicitWidth
                                                        - exportButton.implicitWidth - viewToggle.implicitWidth
                                                        - (checkPill.visible ? checkPill.implicitWidth : 0)
                                                        - productionPill.minimumWidth))
            visible: Layout.preferredWidth >= 2 * statusPill.sidePadding
            text: root.browse.statusText
            samples: root.browse.statusSamples
        }
    }
}
