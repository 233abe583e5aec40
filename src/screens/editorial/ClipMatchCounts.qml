import QtQuick
import Moravel.Theme
import Moravel.Editorial

// The placement's counts, each in its pill: takes placed and not, clips with
// and without a take, and takes out of order when there are any.
Flow {
    id: root

    required property ClipMatchController match

    spacing: Theme.spacingM
    ClipMatchCount {
        objectName: "placedCount"
        count: root.match.placed
        shown: root.match.formatCount(root.match.placed)
        label: qsTr("takes placed")
        tint: LiquidGlass.accentGreen
    }
    ClipMatchCount {
        objectName: "notPlacedCount"
        count: root.match.notPlaced
        shown: root.match.formatCount(root.match.notPlaced)
        label: qsTr("not placed")
        tint: LiquidGlass.accentRed
    }
    ClipMatchCount {
        objectName: "clipsWithTakeCount"
        count: root.match.clipsWithTake
        shown: root.match.formatCount(root.match.clipsWithTake)
        label: qsTr("clips with a take")
    }
    ClipMatchCount {
        objectName: "clipsWithoutTakeCount"
        count: root.match.clipsWithoutTake
        shown: root.match.formatCount(root.match.clipsWithoutTake)
        label: qsTr("clips without a take")
    }
    ClipMatchCount {
        objectName: "outOfOrderCount"
        visible: root.match.outOfOrder > 0
        count: root.match.outOfOrder
        shown: root.match.formatCount(root.match.outOfOrder)
        label: qsTr("out of order")
        tint: LiquidGlass.accentRed
    }
}
