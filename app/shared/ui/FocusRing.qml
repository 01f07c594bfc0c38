import QtQuick
import Quenvale

// The one mark of keyboard focus: a ring in the accent colour just outside
// the control, shown while `shown` (a control's visualFocus).
Rectangle {
    id: ring

    property bool shown: false
    // How far the ring stands outside its parent's edges.
    property real gap: 2

    objectName: "focusRing"

    anchors.fill: parent
    anchors.margins: -ring.gap
    visible: ring.shown
    color: "transparent"
    border.width: 2
    border.color: Theme.palette.accent
    z: 100
    Accessible.ignored: true
}
