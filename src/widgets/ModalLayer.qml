import QtQuick
import QtQuick.Controls.Basic
import Moravel.Theme

// The layer of a modal dialog over the whole window. While shown it takes
// every pointer event (press, release, hover, wheel) and the keyboard focus,
// so nothing behind it reacts; the dimmed window shows through. A click
// outside `panel` reports `clickedOutside`. Tab and Backtab walk the
// dialog's own controls and wrap around inside it; Return presses
// `defaultButton` unless a focused button takes it. On hiding, the focus
// goes back to where it was.
FocusScope {
    id: root

    // The dialog's frame; a click on it stays in the dialog.
    property Item panel: null
    // The button Return presses, drawn as the dialog's primary one.
    property AbstractButton defaultButton: null
    readonly property bool opened: root.visible
    property Item focusBefore: null

    signal clickedOutside
    // Tab or Backtab moved the focus to `item`, for a dialog that scrolls it into view.
    signal focusMoved(item: Item)

    // Opens with the focus on the layer itself, as the first time: the
    // scope would otherwise hand it back to the control that last had it,
    // unringed, and Tab and Backtab would start from there.
    function show() {
        root.focusBefore = Window.activeFocusItem ?? root.focusedSibling();
        root.visible = true;
        root.forceActiveFocus();
        const inner = Window.activeFocusItem;
        if (inner && inner !== root && root.holds(inner))
            inner.focus = false;
    }

    function hide() {
        root.visible = false;
        if (root.focusBefore)
            root.focusBefore.forceActiveFocus();
        root.focusBefore = null;
    }

    // A window in the background (as at start, before the desktop has
    // raised it) has no active focus item; the sibling that holds the focus
    // of the window's scope gets it when the window comes forward.
    function focusedSibling(): Item {
        if (!root.parent)
            return null;
        const siblings = root.parent.children;
        for (let i = 0; i < siblings.length; ++i) {
            if (siblings[i] !== root && siblings[i].focus)
                return siblings[i];
        }
        return null;
    }

    function holds(item: Item): bool {
        for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor === root)
                return true;
        }
        return false;
    }

    // The window's focus chain, cut to the layer's part of it and closed into a ring.
    function moveFocus(forward: bool) {
        const from = Window.activeFocusItem;
        // From the layer itself (no control focused yet) Qt's backward step
        // may land anywhere in the layer: the ring starts at either end.
        let next = from === root ? null : from.nextItemInFocusChain(forward);
        if (!next || !root.holds(next)) {
            const first = root.nextItemInFocusChain(true);
            next = first;
            if (!forward) {
                for (let item = first.nextItemInFocusChain(true); root.holds(item) && item !== first;
                     item = item.nextItemInFocusChain(true))
                    next = item;
            }
        }
        if (!root.holds(next))
            return; // a dialog without controls keeps the focus on itself
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        root.focusMoved(next);
    }

    function pressDefault(event: KeyEvent) {
        event.accepted = root.defaultButton !== null;
        if (root.defaultButton)
            root.defaultButton.clicked();
    }

    visible: false

    // The focused control would pass Tab on along the whole window's chain
    // before the layer saw the key; as shortcuts, both keys come here first.
    Shortcut {
        sequence: "Tab"
        enabled: root.opened
        onActivated: root.moveFocus(true)
    }
    Shortcut {
        sequences: ["Shift+Tab", "Backtab"]
        enabled: root.opened
        onActivated: root.moveFocus(false)
    }
    Keys.onReturnPressed: event => root.pressDefault(event)
    Keys.onEnterPressed: event => root.pressDefault(event)

    Rectangle {
        anchors.fill: parent
        color: LiquidGlass.alpha(LiquidGlass.background, 0.5)
    }

    // Hover and the wheel stop here.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    // Presses stop here. A MouseArea would not do: the pointer handlers of
    // the rows behind still see a press it accepts, and tap. An exclusive
    // grab from the press on ends the delivery; the dialog's own buttons
    // keep the grabs they take first.
    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        acceptedButtons: Qt.AllButtons
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        // Where the click began: a press in the dialog let go outside stays in it.
        onTapped: eventPoint => {
            if (!root.panel || !root.panel.contains(root.mapToItem(root.panel, eventPoint.pressPosition)))
                root.clickedOutside();
        }
    }
}
