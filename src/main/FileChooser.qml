pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Moravel.Theme
import Moravel.Widgets
import Moravel

// The app's own open dialog, where the desktop offers none: Qt Quick's own
// picks one file only. A click selects a file, Ctrl (Command) adds one,
// Shift a run of them; a double click or Return opens. A typed absolute
// path, or one from "~", is taken as it is, a name from the folder shown.
// The file type shows the files of one of the caller's name filters, or
// every file. Modal; Escape, "Cancel" or a click outside close it without
// a choice.
DialogFrame {
    id: root

    // As the desktop's dialogs take them: "JSON (*.json)".
    property alias nameFilters: choice.nameFilters
    property alias multiple: choice.multiple
    property string problem

    // The files chosen, as full paths.
    signal chosen(var paths)
    signal cancelled

    function ask(title: string, folder: url) {
        root.title = title;
        choice.folder = folder;
        choice.filterIndex = 0;
        nameField.text = "";
        root.problem = "";
        root.show();
        nameField.forceActiveFocus();
    }

    function cancel() {
        root.hide();
        root.cancelled();
    }

    function choose(paths) {
        root.hide();
        root.chosen(paths);
    }

    function enter(path: string) {
        choice.openFolder(path);
        nameField.text = "";
        root.problem = "";
    }

    // Opens what the name field names, else the selected files, else the folder selected.
    function openChosen() {
        const typed = nameField.text.trim();
        if (typed !== "") {
            const path = choice.resolve(typed);
            if (choice.isFolder(path))
                root.enter(path);
            else if (choice.isFile(path))
                root.choose([path]);
            else
                root.problem = qsTr("No file or folder “%1”").arg(path);
            return;
        }
        const rows = choice.selectedRows;
        if (rows.length === 1 && folderModel.get(rows[0], "fileIsDir")) {
            root.enter(folderModel.get(rows[0], "filePath"));
            return;
        }
        const paths = rows.filter(row => !folderModel.get(row, "fileIsDir"))
                          .map(row => folderModel.get(row, "filePath"));
        if (paths.length > 0)
            root.choose(paths);
    }

    objectName: "fileChooser"
    frameWidth: 640
    frameHeight: 480
    frame.objectName: "fileChooserPanel"
    spacing: Theme.spacingL
    defaultButton: openButton
    onClickedOutside: root.cancel()
    Keys.onEscapePressed: root.cancel()

    FileChoice {
        id: choice
        nameFilters: ["JSON (*.json)"]
        allFilesFilter: qsTr("All files (*)")
    }

    Connections {
        target: choice
        function onFolderChanged() {
            files.currentIndex = -1;
        }
        function onFilterChanged() {
            files.currentIndex = -1;
        }
    }

    FolderListModel {
        id: folderModel
        folder: choice.folder
        nameFilters: choice.patterns
        showDirsFirst: true
        showDotAndDotDot: false
        caseSensitive: false
    }

    FolderPathBar {
        Layout.fillWidth: true
        path: choice.folderPath
        onUpClicked: {
            choice.goUp();
            root.problem = "";
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radiusControl
        color: LiquidGlass.surface
        border.width: 1
        border.color: LiquidGlass.border

        FocusRing {
            shown: files.activeFocus
        }

        ListView {
            id: files
            objectName: "fileChooserList"
            anchors.fill: parent
            anchors.margins: Theme.spacingXS
            clip: true
            model: folderModel
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: -1
            keyNavigationEnabled: false
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Files")

            // The arrows move the selection, with Shift they widen it.
            function step(by: int, modifiers: int) {
                if (files.count === 0)
                    return;
                const next = Math.max(0, Math.min(files.count - 1, files.currentIndex + by));
                files.currentIndex = next;
                choice.click(next, modifiers & Qt.ShiftModifier);
                files.positionViewAtIndex(next, ListView.Contain);
            }
            Keys.onUpPressed: event => files.step(-1, event.modifiers)
            Keys.onDownPressed: event => files.step(1, event.modifiers)

            delegate: FileChooserRow {
                id: row
                width: files.width
                // Read again whenever the selection changes.
                selected: choice.selectedRows.length >= 0 && choice.isSelected(row.index)
                onClicked: modifiers => {
                    files.currentIndex = row.index;
                    choice.click(row.index, modifiers);
                }
                onDoubleClicked: {
                    choice.click(row.index, 0);
                    nameField.text = "";
                    root.openChosen();
                }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: files.count === 0 && folderModel.status === FolderListModel.Ready
            text: qsTr("Nothing to open in this folder")
            color: LiquidGlass.textTertiary
            font.pixelSize: Theme.fontBody
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingL
        Text {
            text: qsTr("Name")
            color: LiquidGlass.textSecondary
            font.pixelSize: Theme.fontBody
        }
        TextField {
            id: nameField
            objectName: "fileChooserName"
            Layout.fillWidth: true
            placeholderText: qsTr("A file name, or a path from / or ~")
            placeholderTextColor: LiquidGlass.textTertiary
            color: LiquidGlass.textPrimary
            selectionColor: LiquidGlass.alpha(LiquidGlass.accent, 0.4)
            selectedTextColor: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontBody
            Accessible.name: qsTr("Name")
            onTextEdited: root.problem = ""
            Keys.onReturnPressed: root.openChosen()
            Keys.onEnterPressed: root.openChosen()
            background: Rectangle {
                radius: Theme.radiusCompact
                color: LiquidGlass.surface
                border.width: 1
                border.color: nameField.activeFocus ? LiquidGlass.accent : LiquidGlass.border
            }
        }
        FileTypeComboBox {
            objectName: "fileChooserType"
            model: choice.filters
            currentIndex: choice.filterIndex
            onActivated: index => choice.filterIndex = index
        }
    }
    Text {
        objectName: "fileChooserProblem"
        Layout.fillWidth: true
        visible: root.problem !== ""
        text: root.problem
        color: LiquidGlass.accentRed
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingL
        Item {
            Layout.fillWidth: true
        }
        GlassButton {
            objectName: "fileChooserCancel"
            text: qsTr("Cancel")
            onClicked: root.cancel()
        }
        GlassButton {
            id: openButton
            objectName: "fileChooserOpen"
            text: qsTr("Open")
            isPrimary: true
            onClicked: root.openChosen()
        }
    }
}
