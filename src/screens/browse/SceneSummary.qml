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
                id: sceneCard
                width: root.cardWidth
                height: root.cardWidth / 1.3
                backdrop: root.backdrop
                keyboardFocus: body.visualFocus && sceneCard.index === cards.currentIndex
                onTapped: {
                    body.focusFromPointer = true;
                    body.forceActiveFocus(Qt.MouseFocusReason);
                    cards.currentIndex = sceneCard.index;
                    root.sceneChosen(sceneCard.index);
                }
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
