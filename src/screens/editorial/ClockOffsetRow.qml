import QtQuick
import Moravel.Theme
import Moravel.Widgets
import Moravel.Editorial

// The clock offset the takes are placed with: typed, or found from the clip
// list; and while the takes are being placed, a note that says so.
Row {
    id: root

    required property ClipMatchController match

    spacing: Theme.spacingM
    Text {
        height: Theme.controlHeightCompact
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Clock offset (s)")
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontBody
    }
    SecondsField {
        objectName: "clockOffsetField"
        label: qsTr("Clock offset (s)")
        implicitWidth: 100
        from: -root.match.maxClockOffset
        to: root.match.maxClockOffset
        value: root.match.clockOffset
        onEdited: seconds => root.match.clockOffset = seconds
    }
    GlassButton {
        objectName: "findOffset"
        text: qsTr("Find")
        implicitHeight: Theme.controlHeightCompact
        enabled: !root.match.offsetFound
        opacity: enabled ? 1 : 0.4
        onClicked: root.match.findOffset()
    }
    Text {
        objectName: "placingNote"
        height: Theme.controlHeightCompact
        verticalAlignment: Text.AlignVCenter
        visible: root.match.busy
        text: qsTr("Placing the takes…")
        color: LiquidGlass.textSecondary
        font.pixelSize: Theme.fontCaption
    }
}
