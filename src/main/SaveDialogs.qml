import QtQuick
import QtQuick.Dialogs
import Moravel

// Where an export asks for its file, and whether it may replace one.
Item {
    id: root

    // What the replace question dims while it is open.
    required property Item backdrop
    // Whether one of them is up, so that time stands still for messages.
    readonly property bool showing: saveDialog.visible || replaceDialog.opened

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
        backdrop: root.backdrop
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
}
