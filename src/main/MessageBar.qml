pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel

// One message at the bottom of the window; errors on red. It may offer one
// action, a button before the close button. A screen reader is told the
// message as an alert the moment it shows.
Rectangle {
    id: root

    required property int messageId
    required property string text
    required property bool isError
    required property string actionText

    signal closeRequested
    signal actionRequested

    objectName: "messageBar"
    implicitHeight: Math.max(48, Math.max(label.implicitHeight, closeButton.implicitHeight) + 28)
    color: root.isError ? LiquidGlass.accentRed : LiquidGlass.messageBackground
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text
    Component.onCompleted: UiOptions.announce(root)

    // Shown with a fade; a message going leaves at once, so the next takes its place.
    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: Theme.durationTransition
    }

    // A line between stacked messages of the same colour.
    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: LiquidGlass.alpha(label.color, 0.2)
    }

    component BarButton: FocusButton {
        id: barButton

        hoverEnabled: true
        ringRadius: Theme.radiusCompact
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        Keys.onEscapePressed: event => event.accepted = false // the window's Escape closes a message
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.spacingXXL
        anchors.rightMargin: Theme.spacingL
        spacing: Theme.spacingXL

        Text {
            id: label
            objectName: "messageText"
            Layout.fillWidth: true
            text: root.text
            color: root.isError ? LiquidGlass.onAccent : LiquidGlass.messageText
            font.pixelSize: Theme.fontEmphasis
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        BarButton {
            id: actionButton
            objectName: "messageAction"
            visible: root.actionText !== ""
            implicitWidth: actionButton.implicitContentWidth + 28
            implicitHeight: Theme.controlHeightSmall
            text: root.actionText
            onClicked: root.actionRequested()
            background: Rectangle {
                radius: actionButton.ringRadius
                border.width: 1
                border.color: label.color
                color: LiquidGlass.alpha(label.color, actionButton.hovered ? 0.22 : 0.1)
                Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
            }
            contentItem: Text {
                text: actionButton.text
                color: label.color
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        BarButton {
            id: closeButton
            objectName: "messageClose"
            implicitWidth: Theme.controlHeightSmall
            implicitHeight: Theme.controlHeightSmall
            text: qsTr("Close message")
            onClicked: root.closeRequested()
            background: Rectangle {
                radius: closeButton.ringRadius
                color: LiquidGlass.alpha(label.color, closeButton.hovered ? 0.16 : 0)
                Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
            }
            contentItem: Icon {
                name: "close"
                size: Theme.iconMedium
                color: label.color
            }
        }
    }
}
