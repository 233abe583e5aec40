pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Moravel.Theme
import Moravel.Widgets

// The selectors' look on the glass: a list of texts whose first entry, when
// it stands for all of them ("All", "All days"), is drawn muted. A text cut
// with an ellipsis, chosen or in the list, shows whole in a tooltip.
ComboBox {
    id: root

    property bool firstMeansAll: true

    implicitWidth: 200
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spacingXL
    Accessible.description: root.displayText

    // A click leaves the focus here without a ring: until the list is open
    // or the focus comes from the keyboard, keys may not change the
    // choice behind the user's back. Tab and Escape go on as usual.
    Keys.onPressed: event => {
        event.accepted = !root.visualFocus && !root.popup.visible
                         && ![Qt.Key_Tab, Qt.Key_Backtab, Qt.Key_Escape].includes(event.key);
    }

    FocusRing {
        shown: root.visualFocus
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    GlassToolTip {
        objectName: "comboToolTip"
        // The content item is deferred: it is reached through the control, not by an id.
        visible: hover.hovered && !root.popup.visible && (root.contentItem as Text).truncated
        text: root.displayText
        delay: Theme.tooltipDelay
    }

    background: Rectangle {
        radius: Theme.radiusControl
        color: LiquidGlass.surface
        border.width: 1
        border.color: LiquidGlass.border
    }
    contentItem: Text {
        objectName: "comboText"
        leftPadding: 0
        rightPadding: 28
        verticalAlignment: Text.AlignVCenter
        text: root.displayText
        color: root.firstMeansAll && root.currentIndex === 0 ? LiquidGlass.textSecondary : LiquidGlass.textPrimary
        font.pixelSize: Theme.fontBody
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
    indicator: Icon {
        x: root.width - width - 8
        y: (root.height - height) / 2
        name: "expand_more"
        size: Theme.iconLarge
        color: LiquidGlass.textTertiary
    }
    delegate: ItemDelegate {
        id: entry
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        text: entry.modelData
        highlighted: root.highlightedIndex === entry.index
        hoverEnabled: true
        GlassToolTip {
            visible: entry.hovered && (entry.contentItem as Text).truncated
            text: entry.text
            delay: Theme.tooltipDelay
        }
        contentItem: Text {
            objectName: "comboEntryText"
            text: entry.text
            color: root.firstMeansAll && entry.index === 0 ? LiquidGlass.textSecondary : LiquidGlass.textPrimary
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: entry.highlighted ? LiquidGlass.surfaceHover : "transparent"
        }
    }
    popup: Popup {
        y: root.height + 4
        width: root.width
        implicitHeight: Math.min(contentItem.implicitHeight + 12, 320)
        padding: Theme.spacingS
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
        }
        background: Rectangle {
            radius: Theme.radiusControl
            color: LiquidGlass.popupBackground
            border.width: 1
            border.color: LiquidGlass.border
        }
    }
}
