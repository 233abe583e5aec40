pragma ComponentBehavior: Bound
import QtQuick
import Moravel.Theme

// "Good" in green or "Discarded" in red, on a tinted pill with a dot.
Rectangle {
    id: root

    required property bool isGood
    property int fontSize: Theme.fontLabel
    readonly property color statusColor: root.isGood ? LiquidGlass.accentGreen : LiquidGlass.accentRed

    implicitWidth: content.implicitWidth + 20
    implicitHeight: content.implicitHeight + 8
    radius: height / 2
    color: LiquidGlass.alpha(root.statusColor, 0.12)
    border.width: 1
    border.color: LiquidGlass.alpha(root.statusColor, 0.25)

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacingS

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: width / 2
            color: root.statusColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.isGood ? qsTr("Good") : qsTr("Discarded")
            color: root.statusColor
            font.pixelSize: root.fontSize
            font.weight: Font.DemiBold
        }
    }
}
