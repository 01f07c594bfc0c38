import QtQuick
import Quenvale

// A button's fill in its look, with the state layer (the label's colour over
// the fill while pressed, hovered or focused) and the focus ring.
Rectangle {
    id: background

    required property ButtonLook look
    property bool down: false
    property bool hovered: false
    property bool visualFocus: false

    implicitWidth: background.look.kind === "solid" ? 170 : 64
    radius: Theme.components.buttonRadius
    color: background.look.fillColor
    border.width: background.look.kind === "outlined" ? Theme.components.outlinedButtonBorderWidth : 0
    border.color: Theme.components.outlinedButtonBorder

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: background.look.foregroundColor
        opacity: !background.look.enabled ? 0 : background.down ? 0.16 : background.hovered ? 0.08 : background.visualFocus ? 0.10 : 0
    }
    FocusRing {
        shown: background.visualFocus
        gap: background.look.kind === "filled" ? bandGap : 2
        border.color: background.look.ringColor
        radius: parent.radius + gap
    }
}
