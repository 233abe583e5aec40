pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Moravel.Theme
import Moravel.Widgets
import Moravel.Export

// The export menu of the toolbar. Disabled (faded, opens nothing) while no
// take passes the filters; a chosen entry reports its ExportFormat index,
// the print entry reports once the menu has closed.
// The entries come from `menu`, one per export form.
FocusButton {
    id: root

    required property ExportMenuModel menu

    signal formatChosen(int format)
    signal printChosen

    readonly property bool lit: root.hovered && root.enabled
    // The icon and the chevron only, the label moved into a tooltip: for a
    // bar too narrow for every label.
    property bool compact: false
    // The width with the label, whether or not it shows.
    readonly property real fullWidth: {
        const font = labelMetrics.font; // read so that the width follows the font: advanceWidth() binds to nothing
        return root.leftPadding + root.rightPadding + 2 * root.iconSize + 2 * root.spacing
               + Math.ceil(labelMetrics.advanceWidth(root.text));
    }
    readonly property real iconSize: Theme.iconMedium

    // One entry of the menu: an icon and a label on a tile-high row.
    component ExportItem: MenuItem {
        id: item

        required property int format // -1: the print entry
        required property string entryName
        required property string iconName
        required property string label

        objectName: item.entryName
        text: item.label
        implicitHeight: Theme.tileHeight
        leftPadding: Theme.paddingControl
        rightPadding: Theme.paddingControl
        onTriggered: {
            if (item.format < 0)
                menu.printPending = true; // once the menu is gone: see its onClosed
            else
                root.formatChosen(item.format);
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        contentItem: Row {
            spacing: Theme.spacingXL
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: item.iconName
                size: Theme.iconLarge
                color: LiquidGlass.textSecondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: item.text
                color: LiquidGlass.textPrimary
                font.pixelSize: Theme.fontBody
            }
        }
        background: Rectangle {
            radius: Theme.radiusControl
            color: item.highlighted ? LiquidGlass.surfaceHover : "transparent"
        }
    }

    text: qsTr("Export")
    Accessible.description: qsTr("Opens the menu of export forms")
    hoverEnabled: true
    spacing: Theme.spacingS
    opacity: root.enabled ? 1 : 0.4
    leftPadding: Theme.paddingControl
    rightPadding: Theme.spacingL
    topPadding: Theme.spacingM
    bottomPadding: Theme.spacingM
    onClicked: menu.open()

    // The next turn of the event loop, once the menu has finished closing.
    Timer {
        id: printAfterClosing
        interval: 0
        onTriggered: root.printChosen()
    }

    FontMetrics {
        id: labelMetrics
        font.pixelSize: Theme.fontBody
        font.weight: Font.Medium
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    GlassToolTip {
        visible: root.compact && root.hovered && !menu.visible
        text: root.text
        delay: Theme.tooltipDelay
    }

    background: GlowBox {
        lit: root.lit
        fill: root.lit ? LiquidGlass.surfaceHover : LiquidGlass.surface
        outline: LiquidGlass.border
    }
    contentItem: Row {
        spacing: root.spacing
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "file_upload"
            iconStyle: "outlined"
            size: root.iconSize
            color: LiquidGlass.textSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.compact
            text: root.text
            color: LiquidGlass.textPrimary
            font: labelMetrics.font
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "expand_more"
            size: root.iconSize
            color: LiquidGlass.textTertiary
        }
    }

    Menu {
        id: menu

        // The print dialog is modal and waits for the user: the menu closes
        // and is drawn away first, or it stays painted behind the dialog.
        property bool printPending: false

        objectName: "exportMenu"
        y: 40
        padding: Theme.spacingS
        onClosed: {
            if (menu.printPending) {
                menu.printPending = false;
                printAfterClosing.start();
            }
        }
        background: Rectangle {
            implicitWidth: 240
            radius: Theme.radiusCard
            color: LiquidGlass.popupBackground
            border.width: 1
            border.color: LiquidGlass.border
        }

        Repeater {
            model: root.menu
            delegate: ExportItem {}
        }
        MenuSeparator {
            contentItem: Rectangle {
                implicitHeight: 1
                color: LiquidGlass.border
            }
        }
        ExportItem {
            format: -1
            entryName: "printReport"
            iconName: "print"
            label: qsTr("Print…")
        }
    }
}
