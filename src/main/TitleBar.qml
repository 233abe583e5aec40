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
    radius: Theme.radiusCard
    padding: Theme.spacingL

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingS
        spacing: Theme.spacingL

        Icon {
            name: "movie_filter"
            iconStyle: "outlined"
            size: Theme.iconXLarge
            color: LiquidGlass.accent
        }
        Text {
            Layout.fillWidth: true
            text: "Moravel — Desktop"
            color: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontTitle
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
