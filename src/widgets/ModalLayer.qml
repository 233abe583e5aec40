import QtQuick
import Moravel

// The layer of a modal dialog over the whole window. While shown it takes
// every pointer event (press, release, hover, wheel) and the keyboard focus,
// so nothing behind it reacts; the dimmed window shows through. A click
// outside `panel` reports `clickedOutside`. On hiding, the focus goes back
// to where it was.
FocusScope {
    id: root

    // The dialog's frame; a click on it stays in the dialog.
    property Item panel: null
    readonly property bool opened: root.visible
    property Item focusBefore: null

    signal clickedOutside

    function show() {
        root.focusBefore = Window.activeFocusItem;
        root.visible = true;
        root.forceActiveFocus();
    }

    function hide() {
        root.visible = false;
        if (root.focusBefore)
            root.focusBefore.forceActiveFocus();
        root.focusBefore = null;
    }

    visible: false

    // Tab would walk on to the controls behind; the dialogs' own controls
    // take the pointer, so Tab stops here.
    Keys.onPressed: event => event.accepted = event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab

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
