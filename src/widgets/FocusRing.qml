import QtQuick
import Moravel.Theme

// The keyboard focus ring: an accent outline around its parent, shown only
// while `shown` (a control's `visualFocus`: focus from Tab or Backtab, never
// from a click). A positive `inset` draws it inside the parent, for items
// in a clipped list.
Rectangle {
    property bool shown: false
    property real inset: -3
    property real parentRadius: Theme.radiusControl

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: inset
    radius: Math.max(0, parentRadius - inset)
    color: "transparent"
    border.width: 2
    border.color: LiquidGlass.accent
    visible: shown
}
