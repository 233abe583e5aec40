pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// The notes search: a magnifying glass, the field, and a clear button while
// there is something to clear.
Rectangle {
    id: root

    property string text

    signal edited(string text)

    function focusField() {
        field.forceActiveFocus();
    }

    implicitWidth: 260
    implicitHeight: Theme.controlHeight
    radius: Theme.radiusControl
    color: LiquidGlass.surface
    border.width: 1
    border.color: LiquidGlass.border

    FocusRing {
        shown: field.activeFocus
               && (field.focusReason === Qt.TabFocusReason || field.focusReason === Qt.BacktabFocusReason)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingS
        spacing: Theme.spacingS

        Icon {
            name: "search"
            size: Theme.iconMedium
            color: LiquidGlass.textTertiary
        }
        TextField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            text: root.text
            onTextEdited: root.edited(field.text)
            placeholderText: qsTr("Search in notes")
            Accessible.name: qsTr("Search in notes")
            placeholderTextColor: LiquidGlass.textTertiary
            color: LiquidGlass.textPrimary
            selectionColor: LiquidGlass.alpha(LiquidGlass.accent, 0.4)
            selectedTextColor: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontBody
            leftPadding: Theme.spacingXXS
            rightPadding: Theme.spacingXXS
            background: null
        }
        AbstractButton {
            objectName: "clearSearch"
            visible: root.text !== ""
            implicitWidth: 24
            implicitHeight: 24
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Clear search")
            onClicked: root.edited("")
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            contentItem: Icon {
                name: "close"
                size: Theme.iconSmall
                color: LiquidGlass.textTertiary
            }
        }
    }
}
