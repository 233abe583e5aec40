pragma ComponentBehavior: Bound
import QtQuick
import Moravel

// The transient message at the bottom of the window; errors on red.
Rectangle {
    id: root

    property bool isError: false
    property alias text: label.text

    function show(message, error) {
        label.text = message;
        root.isError = error;
        root.opacity = 1;
        hideTimer.restart();
    }

    implicitHeight: Math.max(48, label.implicitHeight + 28)
    color: root.isError ? LiquidGlass.accentRed : LiquidGlass.messageBackground
    opacity: 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 250 } }

    Text {
        id: label
        objectName: "messageText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        color: root.isError ? LiquidGlass.onAccent : LiquidGlass.messageText
        font.pixelSize: 14
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Timer {
        id: hideTimer
        interval: 4000
        onTriggered: root.opacity = 0
    }
}
