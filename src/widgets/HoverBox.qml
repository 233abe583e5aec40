import QtQuick

// A pressable box that tracks the pointer, for rows and buttons drawn as
// plain rectangles; its colours fade on change.
Rectangle {
    id: box

    readonly property bool hovered: pointer.hovered
    signal tapped

    HoverHandler {
        id: pointer
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: box.tapped()
    }
    Behavior on color { ColorAnimation { duration: 250 } }
    Behavior on border.color { ColorAnimation { duration: 250 } }
}
