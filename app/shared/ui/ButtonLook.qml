import QtQuick
import Quenvale

// What a button's kind makes of it: its label's colour and fill, its paddings
// and least height. AppButton (on the controls' template) and TapButton (on
// Qt Quick alone) both take their look from it.
QtObject {
    // "filled" (the default), "tonal" (the secondary container's fill),
    // "elevated", "outlined" or "text"; or "solid", on a fill of its own, which
    // shows a disabled state by its fill at 22 % (and its label at 50 %) in
    // place of the whole button at 38 %.
    property string kind: "filled"
    // A colour of its own in place of the kind's: the label of a text,
    // outlined or solid button (transparent: the kind's own).
    property color accentColor: "transparent"
    // The fill of a solid button.
    property color fill: Theme.palette.startButton
    // The compact density: a lower button for bars.
    property bool compact: false
    property bool enabled: true
    // The focus ring's colour: the text colour, or the text colour of a
    // surface of its own (the log panel stays dark in the light variant).
    property color ringColor: Theme.palette.text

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
    readonly property real horizontalPadding: kind === "text" ? Theme.components.textButtonPaddingH
        : kind === "elevated" ? Theme.components.elevatedButtonPaddingH
        : kind === "solid" ? 20
        : Theme.components.buttonPaddingH
    readonly property real verticalPadding: compact ? 4
        : kind === "filled" || kind === "tonal" || kind === "outlined" ? Theme.components.buttonPaddingV
        : kind === "solid" ? 6
        : 0
    readonly property real minimumHeight: kind === "solid" ? 44 : compact ? 32 : Theme.components.buttonMinHeight
    readonly property real opacity: enabled || kind === "solid" ? 1 : 0.38
}
