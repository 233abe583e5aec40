pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Moravel.Theme
import Moravel.Browse
import Moravel.Document
import Moravel

// The one screen: gradient background, title bar, and below it the empty
// state until a take export is loaded, then the content area.
FocusScope {
    id: root

    required property BrowseController browse

    function focusSearch() {
        content.focusSearch();
    }
    function openChecks() {
        content.openChecks();
    }

    RadialGradient {
        id: background
        anchors.fill: parent
        horizontalOffset: width * (LiquidGlass.gradientCenterX - 0.5)
        verticalOffset: height * (LiquidGlass.gradientCenterY - 0.5)
        horizontalRadius: Math.min(width, height) * LiquidGlass.gradientRadiusFactor
        verticalRadius: horizontalRadius
        gradient: Gradient {
            GradientStop { position: 0.0; color: LiquidGlass.gradientCenter }
            GradientStop { position: 1.0; color: LiquidGlass.gradientOuter }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingXXL
        spacing: Theme.spacingXL

        TitleBar {
            objectName: "titleBar"
            Layout.fillWidth: true
            backdrop: background
            onSettingsRequested: App.settings.openSettings()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyState {
                objectName: "emptyState"
                anchors.centerIn: parent
                backdrop: background
                loadingText: App.document.loadingText
                progress: App.document.loadProgress
                opacity: root.browse.hasExport ? 0 : 1
                visible: opacity > 0
                onOpenRequested: App.document.openFile()
                Behavior on opacity { NumberAnimation { duration: Theme.durationTransition } }
            }
            ContentArea {
                id: content
                objectName: "contentArea"
                anchors.fill: parent
                browse: root.browse
                backdrop: background
                opacity: root.browse.hasExport ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: Theme.durationTransition } }
            }
        }
    }
}
