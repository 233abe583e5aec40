pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel

// Open button, export menu, view toggle, production name and the counts.
GlassContainer {
    id: root

    required property BrowseController browse

    blur: 24
    radius: 14
    padding: 10

    RowLayout {
        anchors.fill: parent
        spacing: 12

        GlassButton {
            objectName: "openFileButton"
            iconName: "folder_open"
            text: qsTr("Open file")
            onClicked: App.document.openFile()
        }
        ExportDropdown {
            objectName: "exportButton"
            enabled: root.browse.filteredCount > 0
            onFormatChosen: format => App.exporter.exportAs(format)
        }
        ViewToggleButton {
            objectName: "viewToggle"
            showSummary: root.browse.showSummary
            onClicked: root.browse.toggleView()
        }
        ProductionPill {
            objectName: "productionPill"
            Layout.fillWidth: true
            name: root.browse.productionName
        }
        StatusPill {
            objectName: "statusPill"
            text: root.browse.statusText
        }
    }
}
