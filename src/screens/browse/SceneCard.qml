pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// A scene of the filtered takes: its number (and production, while several
// are shown), its take and good counts with a bar of the good share, its
// numbering problems behind a mark, and its take numbers as chips.
GlassContainer {
    id: card

    required property int index
    required property string sceneNumber
    required property string totalTakes
    required property string goodTakes
    required property int goodPercent
    required property real goodShare
    required property var takeNumbers
    required property var checks
    required property string production
    // The card is the keyboard's place in the grid, which has the focus.
    property bool keyboardFocus: false

    // A click or a tap on the card.
    signal tapped

    objectName: "sceneCard" + card.index
    Accessible.role: Accessible.ListItem
    Accessible.name: card.production !== "" ? card.production + ", " + sceneTitle.text : sceneTitle.text
    Accessible.description: totalPill.label + " " + card.totalTakes + ", " + goodPill.label + " " + goodPill.value
    blur: 12
    radius: Theme.radiusCard
    padding: Theme.paddingCard
    color: hover.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: card.tapped()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingL

        RowLayout {
            spacing: Theme.spacingM
            Icon {
                name: "movie"
                size: Theme.iconMedium
                color: LiquidGlass.accent
            }
            Text {
                id: sceneTitle
                objectName: "sceneTitle"
                Layout.fillWidth: true
                text: qsTr("Scene ") + card.sceneNumber
                color: LiquidGlass.textPrimary
                font.pixelSize: Theme.fontHeading
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            // The scene's numbering problems, read in full on hover.
            Icon {
                objectName: "checkMark"
                visible: card.checks.length > 0
                name: "warning_amber"
                size: Theme.iconMedium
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
        // Whose scene it is, while several productions are shown.
        Text {
            id: productionText
            objectName: "sceneProduction"
            Layout.fillWidth: true
            Layout.topMargin: -6
            visible: card.production !== ""
            text: card.production
            color: LiquidGlass.accent
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText

            HoverHandler {
                id: productionHover
            }
            GlassToolTip {
                visible: productionHover.hovered && productionText.truncated
                text: card.production
                delay: Theme.tooltipDelay
            }
        }
        Row {
            spacing: Theme.spacingXXXL
            StatPill {
                id: totalPill
                label: qsTr("Total takes")
                value: card.totalTakes
                valueColor: LiquidGlass.textSecondary
            }
            StatPill {
                id: goodPill
                objectName: "goodTakes"
                label: qsTr("Good takes")
                value: card.goodTakes + " (" + card.goodPercent + "%)"
                valueColor: LiquidGlass.accentGreen
            }
        }
        Rectangle {
            objectName: "goodTrack"
            Layout.fillWidth: true
            implicitHeight: 6
            radius: height / 2
            color: LiquidGlass.track
            Rectangle {
                objectName: "goodBar"
                width: parent.width * card.goodShare
                height: parent.height
                radius: height / 2
                color: LiquidGlass.accentGreen
            }
        }
        Text {
            text: qsTr("Take numbers")
            color: LiquidGlass.textTertiary
            font.pixelSize: Theme.fontMicro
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
                font.pixelSize: Theme.fontLabel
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
                    font.pixelSize: Theme.fontLabel
                }
            }
        }
    }
    // Around the whole card, padding included; after the content,
    // which the container measures by its first child.
    FocusRing {
        anchors.margins: -card.padding
        radius: card.radius
        shown: card.keyboardFocus
    }
}
