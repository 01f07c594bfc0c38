import QtQuick
import Quenvale

// A soft radial glow of the palette's accentGlow, centred above the top edge;
// lay it behind a page's content.
RadialGlow {
    id: glow

    property real reach: Math.max(glow.width * 0.55, 420)

    // The glow draws only where its circle is: the page's top, to 0.75 reach.
    anchors.fill: parent

    color: Theme.palette.accentGlow
    centerX: glow.width / 2
    centerY: -glow.reach * 0.25
    radius: glow.reach
}
