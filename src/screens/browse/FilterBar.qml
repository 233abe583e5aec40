pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel.Browse

// The filter row under the toolbar: production, shoot day, notes search,
// good only.
// It shows the browse controller's filter values and hands every change back.
GlassContainer {
    id: root

    required property BrowseController browse

    function focusSearch() {
        search.focusField();
    }

    blur: 12
    radius: Theme.radiusCard
    padding: Theme.spacingL

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacingXL

        // Selectors and search shrink together, down to what still reads,
        // so that the chip keeps its place in a narrow window.
        ProductionComboBox {
            id: combo
            objectName: "productionCombo"
            Layout.fillWidth: true
            Layout.minimumWidth: 88
            Layout.maximumWidth: combo.implicitWidth
            visible: root.browse.titles.length >= 2
            titles: root.browse.titles
            selectedTitle: root.browse.selectedTitle
            onTitleChosen: title => root.browse.selectedTitle = title
        }
        // Entry n is day n; "All days" is 0.
        GlassComboBox {
            id: dayCombo
            objectName: "dayCombo"
            implicitWidth: 250
            Layout.fillWidth: true
            Layout.minimumWidth: 88
            Layout.maximumWidth: dayCombo.implicitWidth
            visible: root.browse.days.length > 2
            model: root.browse.days
            currentIndex: root.browse.selectedDay
            onActivated: index => root.browse.selectedDay = index
            Accessible.name: qsTr("Shoot day")
        }
        SearchField {
            id: search
            Layout.fillWidth: true
            Layout.minimumWidth: 116
            Layout.maximumWidth: search.implicitWidth
            text: root.browse.searchText
            onEdited: text => root.browse.searchText = text
        }
        GoodOnlyChip {
            objectName: "goodOnlyChip"
            active: root.browse.goodOnly
            onClicked: root.browse.goodOnly = !root.browse.goodOnly
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
