pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// The file type of the app's own open dialog: as wide as its widest type,
// so that each shows whole, up to a width that leaves the name its room.
GlassComboBox {
    id: typeBox

    // The text keeps 28 on its right, as in every selector.
    Layout.preferredWidth: Math.min(typeBox.leftPadding + typeNames.implicitWidth + 28 + 2 + typeBox.rightPadding, 300)
    Layout.minimumWidth: 120
    firstMeansAll: false
    Accessible.name: qsTr("File type")

    Column {
        id: typeNames
        visible: false
        Repeater {
            model: typeBox.model
            Text {
                id: typeName
                required property string modelData
                text: typeName.modelData
                font.pixelSize: Theme.fontBody
                textFormat: Text.PlainText
            }
        }
    }
}
