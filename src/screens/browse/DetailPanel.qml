pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// Every field of the selected take. Stateless: it shows `details` and asks
// to be closed; the browse controller clears the selection.
GlassContainer {
    id: root

    // scene, take, isGood, title, date, notes, file (BrowseController.selectedDetails)
    required property var details
    // With several files open, the take's own file is named.
    property bool showsFile: false
    readonly property string notes: root.details.notes ?? ""

    signal closeRequested

    // The small caption above every value.
    component Caption: Text {
        color: LiquidGlass.textTertiary
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Medium
        font.letterSpacing: 0.5
    }

    component LargeValue: Column {
        id: large

        required property string label
        required property string value

        spacing: Theme.spacingXXS
        Caption {
            text: large.label
        }
        Text {
            text: large.value
            color: LiquidGlass.accent
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.Bold
        }
    }

    blur: 24
    radius: Theme.radiusCard
    padding: 18

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingSection

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM
            Icon {
                name: "info_outline"
                iconStyle: "filled"
                size: Theme.iconLarge
                color: LiquidGlass.accent
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Take details")
                color: LiquidGlass.textPrimary
                font.pixelSize: Theme.fontHeading
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            FocusButton {
                objectName: "closeDetail"
                implicitWidth: 28
                implicitHeight: 28
                ringRadius: Theme.radiusDense
                Accessible.name: qsTr("Close details")
                onClicked: root.closeRequested()
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                contentItem: Icon {
                    name: "close"
                    size: Theme.iconLarge
                    color: LiquidGlass.textTertiary
                }
            }
        }
        Row {
            spacing: 32
            LargeValue {
                objectName: "detailScene"
                label: qsTr("Scene")
                value: root.details.scene ?? ""
            }
            LargeValue {
                objectName: "detailTake"
                label: qsTr("Take")
                value: root.details.take ?? ""
            }
        }
        Column {
            spacing: Theme.spacingS
            Caption {
                text: qsTr("Status")
            }
            StatusBadge {
                isGood: root.details.isGood ?? false
                fontSize: Theme.fontCaption
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.spacingXS
            Caption {
                text: qsTr("Project")
            }
            Text {
                width: parent.width
                text: root.details.title ?? ""
                color: LiquidGlass.textPrimary
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        Column {
            spacing: Theme.spacingXS
            Caption {
                text: qsTr("Date")
            }
            Text {
                objectName: "detailDate"
                text: root.details.date ?? ""
                color: LiquidGlass.textPrimary
                font.pixelSize: Theme.fontBody
            }
        }
        Column {
            Layout.fillWidth: true
            visible: root.showsFile
            spacing: Theme.spacingXS
            Caption {
                text: qsTr("File")
            }
            Text {
                objectName: "detailFile"
                width: parent.width
                text: root.details.file ?? ""
                color: LiquidGlass.textPrimary
                font.pixelSize: Theme.fontBody
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }
        }
        Caption {
            text: qsTr("Notes")
        }
        // Above the box, where it is seen before the end of a long note.
        Caption {
            objectName: "detailNotesCut"
            Layout.fillWidth: true
            visible: root.details.notesCut ?? false
            text: qsTr("Shortened on screen; exports hold the whole note")
            wrapMode: Text.Wrap
        }
        // Reached by Tab; the arrows and the page keys scroll it; the text
        // can be selected and copied, not changed.
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: LiquidGlass.surface
            border.width: 1
            border.color: LiquidGlass.border
            radius: Theme.radiusControl

            FocusRing {
                shown: notesText.activeFocus
                       && (notesText.focusReason === Qt.TabFocusReason
                           || notesText.focusReason === Qt.BacktabFocusReason)
            }

            Flickable {
                id: notesView
                objectName: "detailNotesView"
                anchors.fill: parent
                anchors.margins: Theme.spacingXL
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                // One line of the notes, for the arrows.
                readonly property real lineStep: notesText.font.pixelSize * 1.5

                function scrollTo(y: real) {
                    notesView.contentY = Math.max(0, Math.min(notesView.contentHeight - notesView.height, y));
                }

                TextArea.flickable: TextArea {
                    id: notesText
                    objectName: "detailNotes"
                    padding: 0
                    background: null
                    readOnly: true
                    selectByMouse: true
                    selectByKeyboard: true
                    activeFocusOnTab: true
                    text: root.notes
                    placeholderText: qsTr("No notes")
                    placeholderTextColor: LiquidGlass.textTertiary
                    color: LiquidGlass.textPrimary
                    selectionColor: LiquidGlass.alpha(LiquidGlass.accent, 0.4)
                    selectedTextColor: LiquidGlass.textPrimary
                    font.pixelSize: Theme.fontBody
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    Accessible.name: qsTr("Notes")
                    Accessible.readOnly: true
                    Component.onCompleted: LineSpacing.apply(notesText.textDocument, 1.5)
                    onTextChanged: LineSpacing.apply(notesText.textDocument, 1.5)

                    // Without Shift: scrolling. With Shift the keys select as usual.
                    Keys.onPressed: event => {
                        if (event.modifiers & Qt.ShiftModifier)
                            return;
                        const page = notesView.height - notesView.lineStep;
                        const steps = {
                            [Qt.Key_Up]: -notesView.lineStep,
                            [Qt.Key_Down]: notesView.lineStep,
                            [Qt.Key_PageUp]: -page,
                            [Qt.Key_PageDown]: page,
                            [Qt.Key_Home]: -notesView.contentHeight,
                            [Qt.Key_End]: notesView.contentHeight
                        };
                        if (!(event.key in steps))
                            return;
                        notesView.scrollTo(notesView.contentY + steps[event.key]);
                        event.accepted = true;
                    }
                }
            }
        }
    }
}
