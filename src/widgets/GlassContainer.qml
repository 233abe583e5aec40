pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Moravel.Theme

// The frosted panel. Dark: whatever `backdrop` shows behind the panel,
// blurred, clipped to the rounded shape, under a translucent fill and a
// sheen. Light: a near-white card with a soft shadow. Both looks are drawn
// and cross-faded by the palette's darkness, so a theme change fades too.
Item {
    id: root

    // The item painted behind this panel; it must not contain the panel.
    property Item backdrop: null
    property real blur: 24
    property real radius: Theme.radiusCard
    property real padding: 0
    property var color: undefined
    property var borderColor: undefined
    // Laid over the blurred backdrop, for panels that sit on a veil of their own.
    property color backdropTint: "transparent"

    default property alias content: holder.data

    readonly property color fillColor: root.color !== undefined ? root.color : LiquidGlass.panelFill
    readonly property color outlineColor: root.borderColor !== undefined ? root.borderColor : LiquidGlass.border
    readonly property Item contentChild: holder.children.length > 0 ? holder.children[0] : null
    readonly property int blurMargin: Math.ceil(root.blur * 2)
    // Where the panel lies in the backdrop. Positions are read so that the
    // rectangle follows the panel when it or its parent moves.
    readonly property rect backdropRect: {
        const deps = [root.x, root.y, root.width, root.height,
                      root.parent ? root.parent.x : 0, root.parent ? root.parent.y : 0,
                      root.backdrop ? root.backdrop.width : 0, root.backdrop ? root.backdrop.height : 0];
        if (!root.backdrop || deps.length === 0)
            return Qt.rect(0, 0, 0, 0);
        const p = root.mapToItem(root.backdrop, 0, 0);
        return Qt.rect(p.x - root.blurMargin, p.y - root.blurMargin,
                       root.width + 2 * root.blurMargin, root.height + 2 * root.blurMargin);
    }

    implicitWidth: (root.contentChild ? root.contentChild.implicitWidth : 0) + 2 * root.padding
    implicitHeight: (root.contentChild ? root.contentChild.implicitHeight : 0) + 2 * root.padding

    RectangularGlow {
        objectName: "glassShadow"
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        glowRadius: 16
        spread: 0
        cornerRadius: root.radius + glowRadius
        color: LiquidGlass.lightShadow
        opacity: 1 - LiquidGlass.darkness
        visible: opacity > 0
    }

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.radius
        antialiasing: true
        visible: false
    }

    Item {
        id: frosted
        objectName: "glassBlur"
        anchors.fill: parent
        opacity: LiquidGlass.darkness
        visible: root.backdrop !== null && opacity > 0
        layer.enabled: visible
        layer.effect: OpacityMask {
            maskSource: shape
        }

        ShaderEffectSource {
            id: behind
            width: root.width + 2 * root.blurMargin
            height: root.height + 2 * root.blurMargin
            sourceItem: root.backdrop
            sourceRect: root.backdropRect
            visible: false
        }
        GaussianBlur {
            x: -root.blurMargin
            y: -root.blurMargin
            width: behind.width
            height: behind.height
            source: behind
            radius: root.blurMargin
            samples: 2 * root.blurMargin + 1
            deviation: root.blur
        }
        Rectangle {
            anchors.fill: parent
            color: root.backdropTint
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        antialiasing: true
        color: root.fillColor
        border.width: 1
        border.color: root.outlineColor
    }

    LinearGradient {
        anchors.fill: parent
        source: shape
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        opacity: LiquidGlass.darkness
        visible: opacity > 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: LiquidGlass.highlight }
            GradientStop { position: 0.4; color: "transparent" }
        }
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
