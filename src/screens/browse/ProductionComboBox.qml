import QtQuick
import Moravel.Widgets

// Production selector: "All" first, then every title as written (the empty
// title as an empty entry). Reports null for "All".
GlassComboBox {
    id: root

    required property var titles
    required property var selectedTitle

    signal titleChosen(var title)

    model: [qsTr("All"), ...root.titles]
    currentIndex: root.selectedTitle === null || root.selectedTitle === undefined
                  ? 0 : root.titles.indexOf(root.selectedTitle) + 1
    onActivated: index => root.titleChosen(index === 0 ? null : root.titles[index - 1])
    Accessible.name: qsTr("Production")
}
