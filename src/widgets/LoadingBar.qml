pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme

// The thin bar along the top of the window while a file loads: the share of
// the load that is done, or, when that is not known, a segment running across.
Item {
    id: root

    // 0..1, or below 0 while it is not known.
    property real progress: -1
    readonly property bool indeterminate: progress < 0
    property real sweep: 0 // 0..1 along the run of the indeterminate segment

    implicitHeight: 3
    clip: true

    Rectangle {
        anchors.fill: parent
        color: LiquidGlass.alpha(LiquidGlass.accent, 0.22)
    }

    Rectangle {
        objectName: "loadingBarFill"
        readonly property real segment: root.width / 4
        height: parent.height
        radius: height / 2
        color: LiquidGlass.accent
        width: root.indeterminate ? segment : root.width * Math.min(1, root.progress)
        x: root.indeterminate ? root.sweep * (root.width + segment) - segment : 0
    }

    // Only an unknown share animates: every frame redraws the whole window.
    NumberAnimation {
        target: root
        property: "sweep"
        running: root.visible && root.indeterminate
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
    }
}
