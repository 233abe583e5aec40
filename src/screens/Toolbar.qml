pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// Open button, export menu, view toggle, production name and the counts.
GlassContainer {
    id: root

    required property HomeScreen home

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
            onClicked: root.home.openFile()
        }
        ExportDropdown {
            objectName: "exportButton"
            enabled: root.home.filteredCount > 0
            onFormatChosen: format => root.home.exportAs(format)
        }
        ViewToggleButton {
            objectName: "viewToggle"
            showSummary: root.home.showSummary
            onClicked: root.home.toggleView()
        }
        ProductionPill {
            objectName: "productionPill"
            Layout.fillWidth: true
            name: root.home.productionName
        }
        StatusPill {
            objectName: "statusPill"
            text: root.home.statusText
        }
    }
}
