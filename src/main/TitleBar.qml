pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel

// The application's name and the settings button.
GlassContainer {
    id: root

    signal settingsRequested()

    blur: 24
    radius: 14
    padding: 10

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        spacing: 10

        Icon {
            name: "movie_filter"
            iconStyle: "outlined"
            size: 24
            color: LiquidGlass.accent
        }
        Text {
            Layout.fillWidth: true
            text: "Moravel — Desktop"
            color: LiquidGlass.textPrimary
            font.pixelSize: 18
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        AppBarIconButton {
            objectName: "settingsButton"
            iconName: "settings"
            toolTipText: qsTr("Settings")
            onClicked: root.settingsRequested()
        }
    }
}
