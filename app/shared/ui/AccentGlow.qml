import QtQuick
import QtQuick.Shapes
import Quenvale

// A soft radial glow of the palette's accentGlow, centred above the top edge;
// lay it behind a page's content.
Shape {
    id: glow

    property real reach: Math.max(glow.width * 0.55, 420)

    // Only as tall as the glow reaches below the top edge: below it the fill
    // is transparent, and a fill the size of the window is most of a frame.
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    height: Math.min(parent.height, glow.reach * 0.75)

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillGradient: RadialGradient {
            centerX: glow.width / 2
            centerY: -glow.reach * 0.25
            centerRadius: glow.reach
            focalX: glow.width / 2
            focalY: -glow.reach * 0.25
            focalRadius: 0
            GradientStop { position: 0; color: Theme.palette.accentGlow }
            GradientStop { position: 1; color: "transparent" }
        }
        startX: 0
        startY: 0
        PathLine { x: glow.width; y: 0 }
        PathLine { x: glow.width; y: glow.height }
        PathLine { x: 0; y: glow.height }
        PathLine { x: 0; y: 0 }
    }
}
