pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel.Browse

// One card per scene of the filtered takes: as many equal columns as cards
// about 300 wide fit, cards 1.3 times as wide as tall, built as they scroll
// into view. The grid takes the keyboard: the arrows move from card to
// card, Page Up and Page Down by a screenful, Home and End to the ends,
// scrolling along; Return, Enter and Space choose the current card as a
// click does.
Item {
    id: root

    required property SceneSummaryModel model
    property Item backdrop: null

    // The grid holds the keyboard focus.
    readonly property bool listFocused: body.activeFocus

    // A card clicked or chosen from the keyboard.
    signal sceneChosen(int row)

    readonly property int columns: Math.max(1, Math.ceil(root.width / 310))
    readonly property real cardWidth: (root.width - Theme.spacingL * (root.columns - 1)) / root.columns

    // A label above its value.
    component StatPill: Column {
        id: pill

        required property string label
        required property string value
        required property color valueColor

        spacing: Theme.spacingXXS
        Text {
            text: pill.label
            color: LiquidGlass.textTertiary
            font.pixelSize: Theme.fontMicro
            font.weight: Font.Medium
            font.letterSpacing: 0.4
        }
        Text {
            text: pill.value
            color: pill.valueColor
            font.pixelSize: Theme.fontEmphasis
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
        required property string production
        readonly property bool keyboardFocus: body.visualFocus && card.index === cards.currentIndex

        objectName: "sceneCard" + card.index
        Accessible.role: Accessible.ListItem
        Accessible.name: card.production !== "" ? card.production + ", " + sceneTitle.text : sceneTitle.text
        Accessible.description: totalPill.label + " " + card.totalTakes + ", " + goodPill.label + " " + goodPill.value
        blur: 12
        radius: Theme.radiusCard
        padding: Theme.paddingCard
        backdrop: root.backdrop
        color: hover.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: {
                body.focusFromPointer = true;
                body.forceActiveFocus(Qt.MouseFocusReason);
                cards.currentIndex = card.index;
                root.sceneChosen(card.index);
            }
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

    // Not a Control: a Control would give a screen reader its own role in
    // place of List. So it tells keyboard focus from a click's by itself.
    Item {
        id: body

        // The focus came with a click on a card: no ring.
        property bool focusFromPointer: false
        readonly property bool visualFocus: body.activeFocus && !body.focusFromPointer

        function moveTo(index: int) {
            if (cards.count === 0)
                return;
            cards.currentIndex = Math.max(0, Math.min(cards.count - 1, index));
            cards.positionViewAtIndex(cards.currentIndex, GridView.Contain);
        }

        objectName: "sceneList"
        anchors.fill: parent
        activeFocusOnTab: true
        onActiveFocusChanged: if (!body.activeFocus) body.focusFromPointer = false
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Scenes")

        Keys.onPressed: event => {
            event.accepted = false;
            if (event.modifiers & ~Qt.KeypadModifier)
                return;
            // A key shows the ring again after a click.
            body.focusFromPointer = false;
            const rowsShown = Math.max(1, Math.floor(cards.height / cards.cellHeight));
            const steps = {
                [Qt.Key_Left]: -1,
                [Qt.Key_Right]: 1,
                [Qt.Key_Up]: -root.columns,
                [Qt.Key_Down]: root.columns,
                [Qt.Key_PageUp]: -root.columns * rowsShown,
                [Qt.Key_PageDown]: root.columns * rowsShown,
                [Qt.Key_Home]: -cards.count,
                [Qt.Key_End]: cards.count
            };
            if (event.key in steps) {
                // The first key picks the first card shown.
                const from = cards.currentIndex >= 0 ? cards.currentIndex
                                                     : cards.indexAt(1, cards.contentY + 1) - steps[event.key];
                body.moveTo(from + steps[event.key]);
                event.accepted = true;
            } else if ([Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space].includes(event.key) && cards.currentIndex >= 0) {
                root.sceneChosen(cards.currentIndex);
                event.accepted = true;
            }
        }

        GridView {
            id: cards
            objectName: "sceneCards"
            anchors.fill: parent
            currentIndex: -1
            highlightFollowsCurrentItem: false
            // The last column's spacing falls outside, so the cards fill the
            // width. GridView counts its columns as its width divided by the
            // cell width, rounded down, and an inexact division (768 + 10 by a
            // third of it) can fall a hair short of root.columns: half a pixel
            // more keeps the count, and is far less than a cell.
            anchors.rightMargin: -10.5
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.model
            cellWidth: root.cardWidth + Theme.spacingL
            cellHeight: root.cardWidth / 1.3 + Theme.spacingL
            ScrollBar.vertical: ScrollBar {}
            delegate: SceneCard {
                width: root.cardWidth
                height: root.cardWidth / 1.3
            }
            // A new list starts from no card.
            onCountChanged: cards.currentIndex = -1
        }

        // Until a card is current, the ring goes round the whole grid.
        FocusRing {
            shown: body.visualFocus && cards.currentIndex < 0
            inset: 0
        }
    }
}
