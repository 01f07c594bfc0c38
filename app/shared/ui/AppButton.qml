import QtQuick
import QtQuick.Templates as T
import Quenvale

// A button in one of the theme's kinds: "filled" (the default), "tonal"
// (the secondary container's fill), "elevated", "outlined" or "text"; or "solid", on a fill of its own, which
// shows a disabled state by its fill at 22 % (and its label at 50 %, see
// ActionButton) in place of the whole button at 38 %.
// It draws itself in full, so it stands on the controls' template with the
// Basic style's sizing: a screen of these buttons loads no style at all.
T.Button {
    id: control

    property string kind: "filled"
    // A colour of its own in place of the kind's: the label of a text,
    // outlined or solid button (transparent: the kind's own).
    property color accentColor: "transparent"
    // The fill of a solid button.
    property color fill: Theme.palette.startButton
    // The compact density: a lower button for bars.
    property bool compact: false
    // The dialog's primary action: what Enter presses while no button of the
    // dialog has the focus.
    property bool dialogDefault: false

    readonly property color foregroundColor: kind !== "filled" && kind !== "elevated" && accentColor.a > 0 ? accentColor
        : kind === "outlined" ? Theme.components.outlinedButtonForeground
        : kind === "text" ? Theme.components.textButtonForeground
        : kind === "elevated" ? Theme.components.elevatedButtonForeground
        : kind === "solid" ? Theme.palette.onSolid
        : kind === "tonal" ? Theme.scheme.onSecondaryContainer
        : Theme.components.filledButtonForeground
    readonly property color fillColor: kind === "filled" ? Theme.components.filledButtonBackground
        : kind === "elevated" ? Theme.components.elevatedButtonBackground
        : kind === "tonal" ? Theme.scheme.secondaryContainer
        : kind === "solid" ? Theme.withAlpha(fill, enabled ? 1 : 0.22)
        : "transparent"

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    padding: 6
    spacing: 6
    horizontalPadding: kind === "text" ? Theme.components.textButtonPaddingH
        : kind === "elevated" ? Theme.components.elevatedButtonPaddingH
        : kind === "solid" ? 20
        : Theme.components.buttonPaddingH
    verticalPadding: compact ? 4
        : kind === "filled" || kind === "tonal" || kind === "outlined" ? Theme.components.buttonPaddingV
        : kind === "solid" ? 6
        : 0
    implicitHeight: Math.max(kind === "solid" ? 44 : compact ? 32 : Theme.components.buttonMinHeight,
                             implicitContentHeight + topPadding + bottomPadding)
    font: Theme.components.buttonLabelFont
    opacity: enabled || kind === "solid" ? 1 : 0.38

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.foregroundColor
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: control.kind === "solid" ? 170 : 64
        radius: Theme.components.buttonRadius
        color: control.fillColor
        border.width: control.kind === "outlined" ? Theme.components.outlinedButtonBorderWidth : 0
        border.color: Theme.components.outlinedButtonBorder

        // The state layer: the label's colour over the fill while pressed, hovered or focused.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.foregroundColor
            opacity: !control.enabled ? 0 : control.down ? 0.16 : control.hovered ? 0.08 : control.visualFocus ? 0.10 : 0
        }
        FocusRing {
            shown: control.visualFocus
            radius: parent.radius + gap
        }
    }
}
