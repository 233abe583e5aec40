import QtQuick
import QtQuick.Controls.Basic
import Moravel.Theme
import Moravel.Widgets

// A button the keyboard reaches: Tab and Backtab stop on it (a click does
// not take the focus), Space, Return and Enter press it, and a ring shows
// while the focus came from the keyboard.
AbstractButton {
    id: root

    // The corner radius of the button's box, which the ring follows.
    property real ringRadius: Theme.radiusControl

    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves a template button's accessible name empty. Its role
    // stays Button whatever is asked: the control sets it again when a
    // screen reader starts.
    Accessible.name: root.text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    FocusRing {
        shown: root.visualFocus
        parentRadius: root.ringRadius
    }
}
