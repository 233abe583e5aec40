pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// Asks before an export replaces an existing file, where the save dialog
// did not ask itself. Modal; "Cancel", Escape or a click outside keep the
// file, and the export does not happen. "Replace" is the default button, as
// in the desktops' own alerts: Return replaces.
DialogFrame {
    id: root

    property string fileName
    property string folderName

    signal replaceChosen
    signal cancelChosen

    function ask(fileName: string, folderName: string) {
        root.fileName = fileName;
        root.folderName = folderName;
        root.show();
    }

    function answer(replace: bool) {
        root.hide();
        if (replace)
            root.replaceChosen();
        else
            root.cancelChosen();
    }

    objectName: "replaceDialog"
    frameWidth: 420
    padding: Theme.spacingXXXL
    defaultButton: replaceButton
    onClickedOutside: root.answer(false)
    Keys.onEscapePressed: root.answer(false)

    Text {
        objectName: "replaceQuestion"
        Layout.fillWidth: true
        text: qsTr("“%1” already exists. Do you want to replace it?").arg(root.fileName)
        color: LiquidGlass.textPrimary
        font.pixelSize: Theme.fontHeading
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        text: qsTr("A file with the same name already exists in “%1”. Replacing it will overwrite its contents.")
                  .arg(root.folderName)
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontBody
        lineHeight: 1.3
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingM
        spacing: Theme.spacingL
        Item {
            Layout.fillWidth: true
        }
        GlassButton {
            objectName: "replaceCancel"
            text: qsTr("Cancel")
            onClicked: root.answer(false)
        }
        GlassButton {
            id: replaceButton
            objectName: "replaceConfirm"
            text: qsTr("Replace")
            isPrimary: true
            onClicked: root.answer(true)
        }
    }
}
