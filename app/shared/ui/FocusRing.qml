import QtQuick
import Quenvale

// The one mark of keyboard focus: a ring in the text colour just outside the
// control, shown while `shown` (a control's visualFocus). Not the accent: an
// on switch, a checked box and a filled button are the accent themselves,
// and the text colour stands out from every surface of every palette.
Rectangle {
    id: ring

    property bool shown: false
    // How far the ring stands outside its parent's edges. Around an accent
    // fill (an on switch, a checked box, a filled button) `bandGap` leaves a
    // band of the surface between the fill and the ring, which the text
    // colour may barely differ from.
    property real gap: 2
    readonly property real bandGap: 4

    objectName: "focusRing"

    anchors.fill: parent
    anchors.margins: -ring.gap
    visible: ring.shown
    color: "transparent"
    border.width: 2
    border.color: Theme.palette.text
    z: 100
    Accessible.ignored: true
}
