pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
// Qt's own dialogs take the style this import settles, before any of them
// is made: every one of them is then the Fusion one (see UiOptions).
import QtQuick.Controls as StyledControls // qmllint disable unused-imports
import Moravel.Theme
import Moravel.Widgets
import Moravel.Document
import Moravel.Editorial
import Moravel.Settings
import Moravel

// The main window: the home screen, the drop target over all of it, the
// message bar, the dialogs and the keyboard shortcuts.
ApplicationWindow {
    id: window

    width: 1100
    height: 750
    minimumWidth: 800
    minimumHeight: 500
    title: App.document.windowTitle
    color: LiquidGlass.background
    // Qt Quick's own dialogs (the file dialogs where the desktop offers
    // none) draw with the window's palette: the theme's colours, laid on
    // the popup ground where they are translucent, as the style shades them.
    palette {
        window: LiquidGlass.popupBackground
        windowText: LiquidGlass.textPrimary
        base: Qt.tint(LiquidGlass.popupBackground, LiquidGlass.surface)
        alternateBase: Qt.tint(LiquidGlass.popupBackground, LiquidGlass.surface)
        text: LiquidGlass.textPrimary
        button: Qt.tint(LiquidGlass.popupBackground, LiquidGlass.surfaceHover)
        buttonText: LiquidGlass.textPrimary
        light: Qt.tint(LiquidGlass.popupBackground, LiquidGlass.surface)
        midlight: Qt.tint(LiquidGlass.popupBackground, LiquidGlass.surfaceHover)
        mid: Qt.tint(LiquidGlass.popupBackground, LiquidGlass.border)
        dark: Qt.tint(LiquidGlass.popupBackground, LiquidGlass.alpha(LiquidGlass.textPrimary, 0.3))
        shadow: LiquidGlass.background
        highlight: LiquidGlass.accent
        highlightedText: LiquidGlass.onAccent
        placeholderText: LiquidGlass.textTertiary
    }

    // The screen's shortcuts act while the keyboard focus is in it: an open
    // dialog holds the focus, so they rest until it closes.
    HomePage {
        id: page
        objectName: "homePage"
        anchors.fill: parent
        focus: true
        browse: App.browse
        // A text box that keeps Escape from the shortcut lets it rise here.
        Keys.onEscapePressed: window.escapePressed()
    }

    // The newest message first, then the filters.
    function escapePressed() {
        const fromMessages = messageStack.activeFocus;
        if (!messages.closeNewest())
            App.browse.resetFilters();
        else if (fromMessages)
            page.forceActiveFocus();
    }

    // A file loading, or the report being drawn for its export.
    LoadingBar {
        objectName: "loadingBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        progress: App.document.loading ? App.document.loadProgress : App.exporter.progress
        visible: App.document.loading || App.exporter.busy
    }

    DropOverlay {
        objectName: "dropOverlay"
        anchors.fill: parent
        backdrop: page
        visible: dropArea.containsDrag
        z: 1 // above everything else in the window, the message bar too
    }

    // Beneath the message bar: a clip list that cannot be read is told over it.
    ClipReviewSheet {
        id: clipReviewSheet
        anchors.fill: parent
        backdrop: page
        match: App.clipMatch
    }

    // Time runs for a message only while the window can be read.
    MessageQueue {
        id: messages
        objectName: "messageQueue"
        blocked: settingsDialog.opened || onboarding.opened || clipReviewSheet.opened || openDialogs.showing
                 || saveDialogs.showing
    }

    MessageStack {
        id: messageStack
        objectName: "messageStack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        queue: messages
        onMessageLeft: page.forceActiveFocus()
    }

    DropArea {
        id: dropArea
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            drop.accept(Qt.CopyAction);
            App.document.dropUrls(drop.urls);
        }
    }

    OpenDialogs {
        id: openDialogs
        anchors.fill: parent
        backdrop: page
    }

    SaveDialogs {
        id: saveDialogs
        anchors.fill: parent
        backdrop: page
    }

    Connections {
        target: App.clipMatch
        function onReviewRequested() {
            clipReviewSheet.open();
        }
    }

    SettingsDialog {
        id: settingsDialog
        anchors.fill: parent
        backdrop: page
        settings: App.settings
        shortcuts: App.shortcuts
        version: App.version
        recentFiles: App.document.recentFiles
        onRecentFileOpened: path => App.document.openRecentFile(path)
        onRecentFileRemoved: path => App.document.removeRecentFile(path)
        onRecentFilesCleared: App.document.clearRecentFiles()
    }

    OnboardingDialog {
        id: onboarding
        anchors.fill: parent
        backdrop: page
        onFinished: App.settings.finishOnboarding()
    }

    Connections {
        target: App.document
        function onRecentFileFailed(text: string, path: string) {
            messages.offer(text, true, qsTr("Remove from recent files"),
                           () => App.document.removeRecentFile(path));
        }
    }
    Connections {
        target: App.settings
        function onSettingsRequested() {
            settingsDialog.open();
        }
        function onOnboardingRequested() {
            onboarding.open();
        }
    }
    Connections {
        target: App
        function onMessage(text: string, isError: bool) {
            messages.post(text, isError);
        }
    }

    // The welcome wizard waits for the first frame, so it opens over a drawn window.
    Connections {
        id: firstFrame
        target: window
        function onFrameSwapped() {
            firstFrame.enabled = false;
            App.settings.checkOnboarding();
        }
    }

    WindowShortcuts {
        homePage: page
        messageArea: messageStack
        onEscapePressed: window.escapePressed()
    }
}
