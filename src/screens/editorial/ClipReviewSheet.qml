pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel.Editorial

// The review of an editorial export before it is written: which clip list,
// how many takes were placed on their clips, the clock offset and how sure
// it is, each camera, each take with its clips or why it was not placed, and
// the clips without a take. The placement runs in the controller's worker;
// the sheet says so meanwhile. Modal; Cancel, Escape or a click outside drop
// the export, Return exports.
DialogFrame {
    id: root

    required property ClipMatchController match

    function open() {
        rows.positionViewAtBeginning();
        root.show();
    }

    function cancel() {
        root.hide();
        root.match.cancel();
    }

    function exportMatched() {
        if (!root.match.canExport)
            return;
        root.hide();
        root.match.exportMatched();
    }

    objectName: "clipReviewSheet"
    defaultButton: exportButton
    frameWidth: 980
    frameHeight: 820
    frame.objectName: "clipReviewPanel"
    spacing: Theme.spacingL
    iconName: "movie"
    title: qsTr("Match takes to clips")
    // The clip list, and the way to another one.
    titleItems: [
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        },
        Icon {
            name: "description"
            iconStyle: "outlined"
            size: Theme.iconMedium
            color: LiquidGlass.textSecondary
        },
        Text {
            objectName: "clipListName"
            Layout.maximumWidth: implicitWidth
            Layout.fillWidth: true
            text: root.match.clipListName
            color: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontBody
            elide: Text.ElideMiddle
        },
        GlassButton {
            objectName: "changeClipList"
            text: qsTr("Change…")
            topPadding: Theme.spacingM
            bottomPadding: Theme.spacingM
            onClicked: root.match.changeClipList()
        }
    ]
    onClickedOutside: root.cancel()
    Keys.onEscapePressed: root.cancel()

    ClipMatchCounts {
        Layout.fillWidth: true
        match: root.match
    }

    ClockOffsetRow {
        match: root.match
    }

    Text {
        objectName: "offsetText"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.match.offsetText
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Text {
        objectName: "offsetWarning"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.match.offsetWarning
        color: LiquidGlass.accentRed
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "conflicts"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.match.conflictsText
        color: LiquidGlass.accent
        font.pixelSize: Theme.fontCaption
        maximumLineCount: 4
        elide: Text.ElideRight
    }
    Text {
        objectName: "cameraLines"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.match.camerasText
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontCaption
        elide: Text.ElideRight
    }

    ClipMatchRow {
        Layout.fillWidth: true
        Layout.rightMargin: 12 // the rows leave room for the scroll bar
        heading: true
        scene: qsTr("Scene")
        take: qsTr("Take")
        time: qsTr("Time")
        statusText: qsTr("Status")
        clipName: qsTr("Clips")
        clipStart: qsTr("Clip start")
    }

    ListView {
        id: rows
        objectName: "clipMatchRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 96
        clip: true
        spacing: Theme.spacingXXS
        boundsBehavior: Flickable.StopAtBounds
        model: root.match.takes
        ScrollBar.vertical: ScrollBar {}
        delegate: ClipMatchRow {
            required property var model
            width: rows.width - 12
            scene: model.scene
            take: model.take
            good: model.good
            time: model.time
            statusText: model.statusText
            statusColor: model.outOfOrder ? LiquidGlass.accent
                       : model.status === ClipMatchModel.Placed ? LiquidGlass.accentGreen
                       : LiquidGlass.accentRed
            clipName: model.clipName
            clipStart: model.clipStart
        }
    }

    // Every clip no take went onto; a long list scrolls in its few lines.
    ScrollView {
        objectName: "clipsWithoutTakeList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(clipsWithoutTake.implicitHeight, root.height < 600 ? 32 : 64)
        visible: clipsWithoutTake.text.length > 0
        clip: true
        Text {
            id: clipsWithoutTake
            width: rows.width
            text: root.match.clipsWithoutTakeText
            color: LiquidGlass.textSecondary
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingL
        Item {
            Layout.fillWidth: true
        }
        GlassButton {
            objectName: "clipReviewCancel"
            text: qsTr("Cancel")
            onClicked: root.cancel()
        }
        GlassButton {
            id: exportButton
            objectName: "clipReviewExport"
            text: qsTr("Export")
            isPrimary: true
            enabled: root.match.canExport
            opacity: enabled ? 1 : 0.4
            onClicked: root.exportMatched()
        }
    }
}
