pragma ComponentBehavior: Bound
import QtQuick
import Moravel

// What the screen shows before any take export is loaded.
GlassContainer {
    id: root

    signal openRequested()

    blur: 24
    radius: 14
    padding: 40
    color: LiquidGlass.alpha(LiquidGlass.accent, 0.05)

    Column {
        spacing: 12

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "movie_filter"
            iconStyle: "outlined"
            size: 64
            color: LiquidGlass.alpha(LiquidGlass.accent, 0.4)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Open a JSON file exported from the Tavero app")
            color: LiquidGlass.textSecondary
            font.pixelSize: 15
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("or drag & drop a .json file here")
            color: LiquidGlass.textTertiary
            font.pixelSize: 13
        }
        Item {
            width: 1
            height: 8
        }
        GlassButton {
            objectName: "openJsonButton"
            anchors.horizontalCenter: parent.horizontalCenter
            isPrimary: true
            iconName: "folder_open"
            text: qsTr("Open JSON file")
            onClicked: root.openRequested()
        }
    }
}
