pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// The filter row under the toolbar: production, notes search, good only.
// It shows the home screen's filter values and hands every change back.
GlassContainer {
    id: root

    required property HomeScreen home

    function focusSearch() {
        search.focusField();
    }

    blur: 12
    radius: 14
    padding: 10

    RowLayout {
        anchors.fill: parent
        spacing: 12

        // Selector and search shrink together, down to what still reads,
        // so that the chip keeps its place in a narrow window.
        ProductionComboBox {
            id: combo
            objectName: "productionCombo"
            Layout.fillWidth: true
            Layout.minimumWidth: 120
            Layout.maximumWidth: combo.implicitWidth
            visible: root.home.titles.length >= 2
            titles: root.home.titles
            selectedTitle: root.home.selectedTitle
            onTitleChosen: title => root.home.selectedTitle = title
        }
        SearchField {
            id: search
            Layout.fillWidth: true
            Layout.minimumWidth: 140
            Layout.maximumWidth: search.implicitWidth
            text: root.home.searchText
            onEdited: text => root.home.searchText = text
        }
        GoodOnlyChip {
            objectName: "goodOnlyChip"
            active: root.home.goodOnly
            onClicked: root.home.goodOnly = !root.home.goodOnly
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
