pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// The review of an editorial export before it is written: which clip list,
// how many takes found their clip, each take with its clip, and the clock
// offset and tolerances the match reads. Every change matches again at once
// in the controller. Modal; Cancel, Escape or a click outside drop the
// export, Return exports.
ModalLayer {
    id: root

    property Item backdrop: null
    readonly property ClipMatchController match: App.clipMatch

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
    panel: panel
    defaultButton: exportButton
    onClickedOutside: root.cancel()
    Keys.onEscapePressed: root.cancel()

    GlassContainer {
        id: panel
        objectName: "clipReviewPanel"
        anchors.centerIn: parent
        width: Math.min(780, root.width - 32)
        height: Math.min(620, root.height - 32)
        blur: 24
        radius: 14
        padding: 20
        backdrop: root.backdrop

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            // The title, and the clip list with the way to another one.
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Icon {
                    name: "movie"
                    size: 22
                    color: LiquidGlass.accent
                }
                Text {
                    text: qsTr("Match takes to clips")
                    color: LiquidGlass.textPrimary
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 8
                }
                Icon {
                    name: "description"
                    iconStyle: "outlined"
                    size: 18
                    color: LiquidGlass.textSecondary
                }
                Text {
                    objectName: "clipListName"
                    Layout.maximumWidth: implicitWidth
                    Layout.fillWidth: true
                    text: root.match.clipListName
                    color: LiquidGlass.textPrimary
                    font.pixelSize: 13
                    elide: Text.ElideMiddle
                }
                GlassButton {
                    objectName: "changeClipList"
                    text: qsTr("Change…")
                    topPadding: 8
                    bottomPadding: 8
                    onClicked: root.match.changeClipList()
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                ClipMatchCount {
                    objectName: "matchedCount"
                    count: root.match.matched
                    label: qsTr("takes matched")
                    tint: LiquidGlass.accentGreen
                }
                ClipMatchCount {
                    objectName: "ambiguousCount"
                    count: root.match.ambiguous
                    label: qsTr("ambiguous")
                    tint: LiquidGlass.accentRed
                }
                ClipMatchCount {
                    objectName: "unmatchedCount"
                    count: root.match.unmatched
                    label: qsTr("without a clip")
                }
                ClipMatchCount {
                    objectName: "clipsWithoutTakeCount"
                    count: root.match.clipsWithoutTake
                    label: qsTr("clips without a take")
                }
                ClipMatchCount {
                    objectName: "outOfOrderCount"
                    visible: root.match.outOfOrder > 0
                    count: root.match.outOfOrder
                    label: qsTr("out of order")
                    tint: LiquidGlass.accentRed
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                component Caption: Text {
                    height: 34
                    verticalAlignment: Text.AlignVCenter
                    color: LiquidGlass.textSecondary
                    font.pixelSize: 13
                }

                // Each group stays on one line; the two wrap apart in a narrow sheet.
                Row {
                    spacing: 8
                    Caption {
                        text: qsTr("Clock offset (s)")
                    }
                    SecondsField {
                        objectName: "clockOffsetField"
                        label: qsTr("Clock offset (s)")
                        implicitWidth: 100
                        from: -root.match.maxClockOffset
                        to: root.match.maxClockOffset
                        value: root.match.clockOffset
                        onEdited: seconds => root.match.clockOffset = seconds
                    }
                    GlassButton {
                        objectName: "estimateOffset"
                        text: qsTr("Estimate")
                        implicitHeight: 34
                        onClicked: root.match.estimateOffset()
                    }
                }
                Item {
                    width: 8
                    height: 34
                }
                Row {
                    spacing: 8
                    Caption {
                        text: qsTr("Tolerance (s)")
                    }
                    SecondsField {
                        objectName: "toleranceBeforeField"
                        label: qsTr("Tolerance before the clip's start (s)")
                        implicitWidth: 76
                        from: 0
                        to: root.match.maxTolerance
                        value: root.match.toleranceBefore
                        onEdited: seconds => root.match.toleranceBefore = seconds
                    }
                    Caption {
                        text: qsTr("before")
                    }
                    SecondsField {
                        objectName: "toleranceAfterField"
                        label: qsTr("Tolerance after the clip's end (s)")
                        implicitWidth: 76
                        from: 0
                        to: root.match.maxTolerance
                        value: root.match.toleranceAfter
                        onEdited: seconds => root.match.toleranceAfter = seconds
                    }
                    Caption {
                        text: qsTr("after")
                    }
                }
            }

            Text {
                objectName: "estimateNote"
                Layout.fillWidth: true
                visible: root.match.estimateFailed
                text: qsTr("No clock offset within 15 minutes matches a take to a clip.")
                color: LiquidGlass.accentRed
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }

            ClipMatchRow {
                Layout.fillWidth: true
                Layout.rightMargin: 12 // the rows leave room for the scroll bar
                heading: true
                scene: qsTr("Scene")
                take: qsTr("Take")
                time: qsTr("Time")
                statusText: qsTr("Status")
                clipName: qsTr("Clip")
                clipStart: qsTr("Clip start")
            }

            ListView {
                id: rows
                objectName: "clipMatchRows"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 60
                clip: true
                spacing: 2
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
                               : model.status === ClipMatchModel.Matched ? LiquidGlass.accentGreen
                               : model.status === ClipMatchModel.Ambiguous ? LiquidGlass.accentRed
                               : LiquidGlass.textTertiary
                    clipName: model.clipName
                    clipStart: model.clipStart
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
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
    }
}
