pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Moravel

// Where take exports and clip lists are asked for: the desktop's own open
// dialog where it has one; else the app's own chooser, which Qt Quick's own
// cannot stand in for: it picks one file only. Which of the two a dialog is
// shows once it has been opened.
Item {
    id: root

    // What the app's own chooser dims while it is open.
    required property Item backdrop
    // Whether one of them is up, so that time stands still for messages.
    readonly property bool showing: fileChooser.opened || openDialog.visible || clipListDialog.visible

    // Opens take exports, or adds them to the open ones.
    FileDialog {
        id: openDialog
        objectName: "openDialog"

        property bool adding: false

        fileMode: FileDialog.OpenFiles
        nameFilters: ["JSON (*.json)"]
        onAccepted: root.openTakeExports(UiOptions.localPaths(openDialog.selectedFiles), openDialog.adding)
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
        backdrop: root.backdrop
        onChosen: paths => {
            if (fileChooser.forClipList) {
                App.settings.rememberOpened(paths);
                App.openDialog.acceptPath(paths[0]);
            } else {
                root.openTakeExports(paths, openDialog.adding);
            }
        }
        onCancelled: {
            if (fileChooser.forClipList)
                App.openDialog.cancel();
        }
    }

    Connections {
        target: App.openDialog
        function onRequested(title: string, nameFilters: list<string>) {
            root.askToOpen(clipListDialog, title, nameFilters, false);
        }
    }

    Connections {
        target: App.document
        function onOpenFileRequested() {
            openDialog.adding = false;
            root.askToOpen(openDialog, qsTr("Open take exports"), openDialog.nameFilters, true);
        }
        function onAddFileRequested() {
            openDialog.adding = true;
            root.askToOpen(openDialog, qsTr("Add take exports"), openDialog.nameFilters, true);
        }
    }
}
