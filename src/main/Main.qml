pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
// Qt's own dialogs take the style this import settles, before any of them
// is made: every one of them is then the Fusion one (see UiOptions).
import QtQuick.Controls as StyledControls // qmllint disable unused-imports
import QtQuick.Dialogs
import Moravel.Theme
import Moravel.Widgets
import Moravel.Document
import Moravel.Editorial
import Moravel.Export
import Moravel.Settings
import Moravel

// The main window: the home screen, the drop target over all of it, the
// message bar, the open dialog and the keyboard shortcuts.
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
    }

    // Time runs for a message only while the window can be read.
    MessageQueue {
        id: messages
        objectName: "messageQueue"
        blocked: settingsDialog.opened || onboarding.opened || clipReviewSheet.opened || replaceDialog.opened
                 || fileChooser.opened || openDialog.visible || clipListDialog.visible || saveDialog.visible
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

    // Opens take exports, or adds them to the open ones.
    FileDialog {
        id: openDialog
        objectName: "openDialog"

        property bool adding: false

        fileMode: FileDialog.OpenFiles
        nameFilters: ["JSON (*.json)"]
        onAccepted: window.openTakeExports(UiOptions.localPaths(openDialog.selectedFiles), openDialog.adding)
    }

    FileDialog {
        id: clipListDialog
        objectName: "clipListDialog"

        property bool probing: false

        fileMode: FileDialog.OpenFile
        onAccepted: {
            App.settings.rememberOpened([UiOptions.localPath(clipListDialog.selectedFile)]);
            App.openDialog.accept(clipListDialog.selectedFile);
        }
        onRejected: {
            if (!clipListDialog.probing)
                App.openDialog.cancel();
        }
    }

    function openTakeExports(paths, adding: bool) {
        App.settings.rememberOpened(paths);
        if (adding)
            App.document.addFiles(paths);
        else
            App.document.loadFiles(paths);
    }

    // The desktop's own open dialog where it has one; else the app's own
    // chooser, which Qt Quick's own cannot stand in for: it picks one file
    // only. Which of the two a dialog is shows once it has been opened.
    function askToOpen(dialog: FileDialog, title: string, nameFilters, multiple: bool) {
        if (!UiOptions.isQtOwnDialog(dialog)) {
            dialog.title = title;
            dialog.nameFilters = nameFilters;
            dialog.currentFolder = App.settings.openFolder;
            dialog.open();
            if (!UiOptions.isQtOwnDialog(dialog))
                return;
            clipListDialog.probing = true;
            dialog.close();
            clipListDialog.probing = false;
        }
        fileChooser.forClipList = dialog === clipListDialog;
        fileChooser.multiple = multiple;
        fileChooser.nameFilters = nameFilters;
        fileChooser.ask(title, App.settings.openFolder);
    }

    FileChooser {
        id: fileChooser

        property bool forClipList: false

        anchors.fill: parent
        backdrop: page
        onChosen: paths => {
            if (fileChooser.forClipList) {
                App.settings.rememberOpened(paths);
                App.openDialog.acceptPath(paths[0]);
            } else {
                window.openTakeExports(paths, openDialog.adding);
            }
        }
        onCancelled: {
            if (fileChooser.forClipList)
                App.openDialog.cancel();
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Save")
        onAccepted: App.saveDialog.accept(saveDialog.selectedFile, UiOptions.asksBeforeReplacing(saveDialog))
        onRejected: App.saveDialog.cancel()
    }

    ReplaceDialog {
        id: replaceDialog
        anchors.fill: parent
        backdrop: page
        onReplaceChosen: App.saveDialog.replace()
        onCancelChosen: App.saveDialog.cancel()
    }

    Connections {
        target: App.saveDialog
        function onRequested(title: string, suggestedName: string, nameFilter: string, extension: string) {
            saveDialog.title = title;
            saveDialog.nameFilters = [nameFilter];
            saveDialog.defaultSuffix = extension;
            // The dialog's own folder, with the suggested name in it.
            saveDialog.selectedFile = saveDialog.currentFolder + "/" + encodeURIComponent(suggestedName);
            saveDialog.open();
        }
        function onReplaceRequested(fileName: string, folderName: string) {
            replaceDialog.ask(fileName, folderName);
        }
    }

    Connections {
        target: App.openDialog
        function onRequested(title: string, nameFilters: list<string>) {
            window.askToOpen(clipListDialog, title, nameFilters, false);
        }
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
    }

    OnboardingDialog {
        id: onboarding
        anchors.fill: parent
        backdrop: page
        onFinished: App.settings.finishOnboarding()
    }

    Connections {
        target: App.document
        function onOpenFileRequested() {
            openDialog.adding = false;
            window.askToOpen(openDialog, qsTr("Open take exports"), openDialog.nameFilters, true);
        }
        function onAddFileRequested() {
            openDialog.adding = true;
            window.askToOpen(openDialog, qsTr("Add take exports"), openDialog.nameFilters, true);
        }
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

    // Their keys are the ones the settings list.
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.OpenFile)
        enabled: page.activeFocus
        onActivated: App.document.openFile()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.AddFile)
        enabled: App.browse.hasExport && page.activeFocus
        onActivated: App.document.addFile()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.Search)
        enabled: App.browse.hasExport && page.activeFocus
        onActivated: page.focusSearch()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.Export)
        enabled: App.browse.hasExport && !App.exporter.busy && page.activeFocus
        onActivated: App.exporter.exportAs(ExportFormat.Markdown)
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.Print)
        enabled: App.browse.hasExport && !App.exporter.busy && page.activeFocus
        onActivated: App.exporter.printReport()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.Checks)
        enabled: App.browse.hasExport && page.activeFocus
        onActivated: page.openChecks()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.ResetFilters)
        enabled: page.activeFocus || messageStack.activeFocus
        onActivated: window.escapePressed()
    }
}
