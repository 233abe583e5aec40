pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme
import Moravel.Widgets

// What the screen shows before any take export is loaded; while the first
// one loads, what loads and how far it has come.
GlassContainer {
    id: root

    // "Loading Il Faro.json…" while a file loads, else empty.
    property string loadingText
    // 0..1, or below 0 while it is not known.
    property real progress: -1
    readonly property bool loading: root.loadingText !== ""

    signal openRequested()

    blur: 24
    radius: Theme.radiusCard
    padding: Theme.paddingPlacard
    color: LiquidGlass.alpha(LiquidGlass.accent, 0.05)

    Column {
        spacing: Theme.spacingXL

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "movie_filter"
            iconStyle: "outlined"
            size: 64
            color: LiquidGlass.alpha(LiquidGlass.accent, 0.4)
        }
        Text {
            objectName: "emptyStateTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 480)
            text: root.loading ? root.loadingText : qsTr("Open a JSON file exported from the Tavero app")
            color: LiquidGlass.textSecondary
            font.pixelSize: Theme.fontHeading
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
        }
        // The same bar as along the window's top, where the eye is.
        LoadingBar {
            objectName: "emptyStateProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            implicitHeight: 4
            visible: root.loading
            progress: root.progress
        }
        Text {
            objectName: "emptyStatePercent"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.loading
            // Keeps its line while the share is not known, so nothing jumps.
            opacity: root.progress >= 0 ? 1 : 0
            text: qsTr("%1% done").arg(Math.round(Math.max(0, root.progress) * 100))
            color: LiquidGlass.textTertiary
            font.pixelSize: Theme.fontBody
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.loading
            text: qsTr("or drag & drop a .json file here")
            color: LiquidGlass.textTertiary
            font.pixelSize: Theme.fontBody
        }
        Item {
            width: 1
            height: 8
            visible: !root.loading
        }
        GlassButton {
            visible: !root.loading
            objectName: "openJsonButton"
            anchors.horizontalCenter: parent.horizontalCenter
            isPrimary: true
            iconName: "folder_open"
            text: qsTr("Open JSON file")
            onClicked: root.openRequested()
        }
    }
}
