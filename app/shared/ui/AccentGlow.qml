import QtQuick
import Quenvale

// A soft radial glow of the palette's accentGlow, centred above the top edge;
// lay it behind a page's content.
RadialGlow {
    id: glow

    property real reach: Math.max(glow.width * 0.55, 420)

    // Only as tall as the glow reaches below the top edge: below it the fill
    // is transparent, and a fill the size of the window is most of a frame.
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    height: Math.min(parent.height, glow.reach * 0.75)

    color: Theme.palette.accentGlow
    centerX: glow.width / 2
    centerY: -glow.reach * 0.25
    radius: glow.reach
}
