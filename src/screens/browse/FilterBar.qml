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

    required property BrowseFilters filters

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
            visible: root.filters.titles.length >= 2
            titles: root.filters.titles
            selectedTitle: root.filters.selectedTitle
            onTitleChosen: title => root.filters.selectedTitle = title
        }
        // Entry n is day n; "All days" is 0.
        GlassComboBox {
            id: dayCombo
            objectName: "dayCombo"
            implicitWidth: 250
            Layout.fillWidth: true
            Layout.minimumWidth: 88
            Layout.maximumWidth: dayCombo.implicitWidth
            visible: root.filters.days.length > 2
            model: root.filters.days
            currentIndex: root.filters.selectedDay
            onActivated: index => root.filters.selectedDay = index
            Accessible.name: qsTr("Shoot day")
        }
        SearchField {
            id: search
            Layout.fillWidth: true
            Layout.minimumWidth: 116
            Layout.maximumWidth: search.implicitWidth
            text: root.filters.searchText
            onEdited: text => root.filters.typeSearchText(text)
        }
        GoodOnlyChip {
            objectName: "goodOnlyChip"
            active: root.filters.goodOnly
            onClicked: root.filters.goodOnly = !root.filters.goodOnly
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
