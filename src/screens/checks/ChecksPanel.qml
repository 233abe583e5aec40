pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel.Checks

// The take-number problems, one line each. Activating one (click, Return or
// Enter) shows its first take in the table; again, its next take. Arrows
// move along the list, Escape or a click elsewhere closes it.
Popup {
    id: root

    required property CheckListModel checks
    required property ChecksController controller
    property Item backdrop: null

    width: 440
    padding: Theme.spacingM
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    onOpened: list.forceActiveFocus()

    background: GlassContainer {
        blur: 24
        radius: Theme.radiusCard
        backdrop: root.backdrop
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingS

        Text {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingM
            Layout.bottomMargin: 0
            text: qsTr("Take-number checks")
            color: LiquidGlass.textTertiary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            font.letterSpacing: 0.4
        }
        Text {
            objectName: "noProblemsText"
            Layout.fillWidth: true
            Layout.margins: Theme.spacingM
            visible: root.checks.count === 0
            text: qsTranslate("CheckMessages", "No problems found in the take numbers")
            color: LiquidGlass.textSecondary
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
        ListView {
            id: list
            objectName: "checkList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(list.contentHeight, 320)
            visible: root.checks.count > 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            activeFocusOnTab: true
            highlightMoveDuration: 0
            model: root.checks
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Take-number problems")
            Keys.onReturnPressed: root.controller.activate(list.currentIndex)
            Keys.onEnterPressed: root.controller.activate(list.currentIndex)
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: finding

                required property int index
                required property string text

                objectName: "checkRow" + finding.index
                width: ListView.view.width
                implicitHeight: line.implicitHeight + 16
                radius: Theme.radiusCompact
                readonly property bool current: ListView.isCurrentItem && list.activeFocus
                color: hover.hovered || finding.current ? LiquidGlass.surfaceHover : "transparent"
                border.width: finding.current ? 1 : 0
                border.color: LiquidGlass.alpha(LiquidGlass.accent, 0.6)

                HoverHandler {
                    id: hover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: {
                        list.currentIndex = finding.index;
                        root.controller.activate(finding.index);
                    }
                }
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacingL
                    anchors.rightMargin: Theme.spacingL
                    spacing: Theme.spacingM
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "warning_amber"
                        size: Theme.iconSmall
                        color: LiquidGlass.accentRed
                    }
                    Text {
                        id: line
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24
                        text: finding.text
                        color: LiquidGlass.textPrimary
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
