pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// Covers the whole window while files are dragged over it.
Rectangle {
    id: root

    property Item backdrop: null

    color: LiquidGlass.alpha(LiquidGlass.background, 0.85)

    GlassContainer {
        objectName: "dropPanel"
        anchors.centerIn: parent
        backdrop: root.backdrop
        backdropTint: root.color
        blur: 24
        radius: Theme.radiusCard
        padding: Theme.paddingPlacard
        color: LiquidGlass.alpha(LiquidGlass.accent, 0.1)
        borderColor: LiquidGlass.alpha(LiquidGlass.accent, 0.3)

        Column {
            spacing: Theme.spacingXXL
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "file_download"
                size: Theme.iconHero
                color: LiquidGlass.alpha(LiquidGlass.accent, 0.6)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Drop JSON file here")
                color: LiquidGlass.textPrimary
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
            }
        }
    }
}
