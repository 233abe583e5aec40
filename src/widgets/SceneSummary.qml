pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// One card per scene of the filtered takes: as many equal columns as cards
// about 300 wide fit, cards 1.3 times as wide as tall, built as they scroll
// into view.
Item {
    id: root

    required property SceneSummaryModel model
    property Item backdrop: null

    readonly property int columns: Math.max(1, Math.ceil(root.width / 310))
    readonly property real cardWidth: (root.width - 10 * (root.columns - 1)) / root.columns

    // A label above its value.
    component StatPill: Column {
        id: pill

        required property string label
        required property string value
        required property color valueColor

        spacing: 2
        Text {
            text: pill.label
            color: LiquidGlass.textTertiary
            font.pixelSize: 10
            font.weight: Font.Medium
            font.letterSpacing: 0.4
        }
        Text {
            text: pill.value
            color: pill.valueColor
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }

    component SceneCard: GlassContainer {
        id: card

        required property int index
        required property string sceneNumber
        required property string totalTakes
        required property string goodTakes
        required property int goodPercent
        required property real goodShare
        required property var takeNumbers
        required property var checks

        objectName: "sceneCard" + card.index
        blur: 12
        radius: 14
        padding: 14
        backdrop: root.backdrop
        color: hover.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface

        HoverHandler {
            id: hover
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            RowLayout {
                spacing: 8
                Icon {
                    name: "movie"
                    size: 18
                    color: LiquidGlass.accent
                }
                Text {
                    objectName: "sceneTitle"
                    Layout.fillWidth: true
                    text: qsTr("Scene ") + card.sceneNumber
                    color: LiquidGlass.textPrimary
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                // The scene's numbering problems, read in full on hover.
                Icon {
                    objectName: "checkMark"
                    visible: card.checks.length > 0
                    name: "warning_amber"
                    size: 18
                    color: LiquidGlass.accentRed
                    Accessible.role: Accessible.StaticText
                    Accessible.name: card.checks.join("\n")

                    HoverHandler {
                        id: markHover
                    }
                    GlassToolTip {
                        visible: markHover.hovered
                        text: card.checks.join("\n")
                        delay: 300
                    }
                }
            }
            Row {
                spacing: 24
                StatPill {
                    label: qsTr("Total takes")
                    value: card.totalTakes
                    valueColor: LiquidGlass.textSecondary
                }
                StatPill {
                    objectName: "goodTakes"
                    label: qsTr("Good takes")
                    value: card.goodTakes + " (" + card.goodPercent + "%)"
                    valueColor: LiquidGlass.accentGreen
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 6
                radius: 3
                color: LiquidGlass.surface
                Rectangle {
                    objectName: "goodBar"
                    width: parent.width * card.goodShare
                    height: parent.height
                    radius: 3
                    color: LiquidGlass.accentGreen
                }
            }
            Text {
                text: qsTr("Take numbers")
                color: LiquidGlass.textTertiary
                font.pixelSize: 10
                font.weight: Font.Medium
                font.letterSpacing: 0.4
            }
            // Chips flow left to right and wrap; a scene of thousands of
            // takes scrolls inside its card and builds only what shows.
            GridView {
                id: chips
                objectName: "takeChips"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: card.takeNumbers
                cellWidth: widest.width + 22
                cellHeight: 26
                TextMetrics {
                    id: widest
                    font.pixelSize: 11
                    text: "0".repeat(card.takeNumbers.reduce((longest, n) => Math.max(longest, n.length), 1))
                }
                delegate: Rectangle {
                    id: chip
                    required property string modelData
                    width: label.implicitWidth + 16
                    height: 20
                    radius: height / 2
                    color: LiquidGlass.surface
                    border.width: 1
                    border.color: LiquidGlass.border
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: chip.modelData
                        color: LiquidGlass.textSecondary
                        font.pixelSize: 11
                    }
                }
            }
        }
    }

    GridView {
        objectName: "sceneCards"
        anchors.fill: parent
        // The last column's spacing falls outside, so the cards fill the
        // width. GridView counts its columns as its width divided by the
        // cell width, rounded down, and an inexact division (768 + 10 by a
        // third of it) can fall a hair short of root.columns: half a pixel
        // more keeps the count, and is far less than a cell.
        anchors.rightMargin: -10.5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.model
        cellWidth: root.cardWidth + 10
        cellHeight: root.cardWidth / 1.3 + 10
        ScrollBar.vertical: ScrollBar {}
        delegate: SceneCard {
            width: root.cardWidth
            height: root.cardWidth / 1.3
        }
    }
}
