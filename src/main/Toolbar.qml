pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel.Browse
import Moravel.Checks
import Moravel.Export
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
    radius: Theme.radiusCard
    padding: Theme.spacingL

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: row.compact ? Theme.spacingM : Theme.spacingL

        // What the parts need. As the bar narrows, the status pill gives up
        // its room first, down to a few digits; then the numbering pill its
        // words; then the production name its letters, down to a few; the
        // buttons lose their labels last.
        readonly property real buttonsWidth: openButton.fullWidth + addButton.fullWidth + exportButton.fullWidth
                                             + viewToggle.fullWidth
        readonly property real checkWidth: checkPill.visible ? checkPill.fullWidth : 0
        readonly property real checkCompactWidth: checkPill.visible ? checkPill.compactWidth : 0
        readonly property real statusMinimumWidth: Math.min(statusPill.naturalWidth, 72)
        readonly property int gaps: checkPill.visible ? 6 : 5
        readonly property real gapsWidth: row.gaps * Theme.spacingL
        readonly property bool checkCompact: row.width < row.buttonsWidth + row.checkWidth
                                                         + productionPill.naturalWidth + row.statusMinimumWidth
                                                         + row.gapsWidth
        readonly property bool compact: row.width < row.buttonsWidth + row.checkCompactWidth
                                                    + productionPill.minimumWidth + row.statusMinimumWidth
                                                    + row.gapsWidth
        // What the buttons and the numbering pill leave, as laid out.
        readonly property real leftOver: row.width - row.spacing * row.gaps - openButton.implicitWidth
                                         - addButton.implicitWidth - exportButton.implicitWidth
                                         - viewToggle.implicitWidth - (checkPill.visible ? checkPill.implicitWidth : 0)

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
            menu: App.exportMenu
            compact: row.compact
            // A report still being drawn holds the next export back.
            enabled: root.browse.filteredCount > 0 && !App.exporter.busy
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
            compact: row.checkCompact || row.compact
            checks: App.checks
            controller: App.checksController
            backdrop: root.backdrop
        }
        StatusPill {
            id: statusPill
            objectName: "statusPill"
            // As wide as its widest text for this log and these filters,
            // whatever take is selected; less when the bar has less to give:
            // down to its minimum before the production name shrinks, and
            // below only where even that does not fit.
            Layout.preferredWidth: Math.max(0, Math.min(statusPill.naturalWidth,
                                                        Math.max(Math.min(row.statusMinimumWidth,
                                                                          row.leftOver - productionPill.minimumWidth),
                                                                 row.leftOver - productionPill.naturalWidth)))
            visible: Layout.preferredWidth >= 2 * statusPill.sidePadding
            text: root.browse.statusText
            samples: root.browse.statusSamples
        }
    }
}
