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
        spacing: 12

        // The buttons give up their labels before the counts are cut or the
        // production name shrinks to its first letters.
        readonly property bool compact: row.width < openButton.fullWidth + addButton.fullWidth
                                                    + exportButton.fullWidth + viewToggle.fullWidth
                                                    + checkPill.fullWidth
                                                    + productionPill.minimumWidth + statusPill.implicitWidth
                                                    + 6 * row.spacing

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
            // What the buttons leave, when that is less than the whole text.
            Layout.preferredWidth: Math.min(statusPill.implicitWidth,
                                            row.width - openButton.implicitWidth - addButton.implicitWidth
                                            - exportButton.implicitWidth - viewToggle.implicitWidth
                                            - checkPill.implicitWidth
                                            - 6 * row.spacing)
            text: root.browse.statusText
        }
    }
}
