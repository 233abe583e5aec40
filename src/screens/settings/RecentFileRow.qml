pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// One recent file of the settings dialog: its name over its whole path,
// which a click opens, and at its end a button that forgets it. Two
// buttons side by side, not one in the other, so that the keyboard and a
// screen reader reach each.
Item {
    id: recent

    required property string path
    required property int index
    readonly property string fileName: recent.path.substring(recent.path.lastIndexOf("/") + 1)

    signal openClicked
    // byKeyboard: the button had the keyboard focus, which a click never gives it.
    signal removeClicked(bool byKeyboard)

    // The keyboard goes on from a removed row to the one in its place.
    function focusRemoveButton() {
        removeButton.forceActiveFocus(Qt.TabFocusReason);
    }

    Layout.fillWidth: true
    implicitHeight: 52

    // The whole row lights up, the remove button over it too.
    HoverHandler {
        id: rowHover
    }

    FocusButton {
        id: openButton
        objectName: "recentFile" + recent.index
        anchors.fill: parent
        leftPadding: Theme.paddingControl
        rightPadding: Theme.paddingControl + removeButton.width
        text: recent.fileName
        Accessible.description: recent.path
        onClicked: recent.openClicked()

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        background: Rectangle {
            radius: openButton.ringRadius
            border.width: 1
            border.color: LiquidGlass.border
            color: rowHover.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
            Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
        }
        contentItem: RowLayout {
            spacing: Theme.spacingXL
            Icon {
                name: "description"
                iconStyle: "outlined"
                size: Theme.iconLarge
                color: LiquidGlass.textTertiary
            }
            Column {
                Layout.fillWidth: true
                spacing: Theme.spacingXXS
                Text {
                    width: parent.width
                    text: recent.fileName
                    color: LiquidGlass.textPrimary
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    text: recent.path
                    color: LiquidGlass.textTertiary
                    font.pixelSize: Theme.fontMicro
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                }
            }
            Icon {
                name: "open_in_new"
                size: Theme.iconMedium
                color: LiquidGlass.textTertiary
            }
        }
    }

    FocusButton {
        id: removeButton
        objectName: "removeRecentFile" + recent.index
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.iconButtonSize
        implicitHeight: Theme.iconButtonSize
        ringRadius: Theme.radiusDense
        hoverEnabled: true
        text: qsTr("Remove from recent files")
        Accessible.name: qsTr("Remove %1 from recent files").arg(recent.fileName)
        onClicked: recent.removeClicked(removeButton.activeFocus)

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        GlassToolTip {
            visible: removeButton.hovered
            text: removeButton.text
            delay: Theme.tooltipDelay
        }

        background: Rectangle {
            radius: removeButton.ringRadius
            color: LiquidGlass.alpha(LiquidGlass.accentRed, removeButton.hovered ? 0.14 : 0)
            Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
        }
        contentItem: Icon {
            name: "close"
            size: Theme.iconMedium
            color: removeButton.hovered ? LiquidGlass.accentRed : LiquidGlass.textTertiary
        }
    }
}
