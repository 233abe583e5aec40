pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Moravel

// The transient message at the bottom of the window; errors on red. A
// message may offer one action, a button at its end: it then stays longer,
// and while the pointer is on it or the button has the keyboard focus.
Rectangle {
    id: root

    property bool isError: false
    property alias text: label.text
    property string actionText: ""
    property var action: null // a function, which the button calls

    // The action was taken; the bar is going.
    signal actionTaken

    function show(message: string, error: bool) {
        root.offer(message, error, "", null);
    }

    function offer(message: string, error: bool, actionText: string, action) {
        label.text = message;
        root.isError = error;
        root.actionText = actionText;
        root.action = action;
        root.opacity = 1;
        hideTimer.restart();
    }

    implicitHeight: Math.max(48, Math.max(label.implicitHeight, actionButton.implicitHeight) + 28)
    color: root.isError ? LiquidGlass.accentRed : LiquidGlass.messageBackground
    opacity: 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 250 } }

    HoverHandler {
        id: hover
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        Text {
            id: label
            objectName: "messageText"
            Layout.fillWidth: true
            color: root.isError ? LiquidGlass.onAccent : LiquidGlass.messageText
            font.pixelSize: 14
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        FocusButton {
            id: actionButton
            objectName: "messageAction"
            visible: root.actionText !== ""
            implicitWidth: actionButton.implicitContentWidth + 28
            implicitHeight: 32
            ringRadius: 8
            hoverEnabled: true
            text: root.actionText
            onClicked: {
                root.action.call(null);
                root.opacity = 0;
                root.actionTaken();
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            background: Rectangle {
                radius: actionButton.ringRadius
                border.width: 1
                border.color: label.color
                color: LiquidGlass.alpha(label.color, actionButton.hovered ? 0.22 : 0.1)
                Behavior on color { ColorAnimation { duration: 250 } }
            }
            contentItem: Text {
                text: actionButton.text
                color: label.color
                font.pixelSize: 13
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    Timer {
        id: hideTimer
        interval: root.actionText !== "" ? 10000 : 4000
        onTriggered: {
            if (hover.hovered || actionButton.activeFocus)
                hideTimer.restart();
            else
                root.opacity = 0;
        }
    }
}
