import QtQuick
import QtQuick.Templates as T
import Quenvale

// A button in one of the theme's kinds (see ButtonLook): "filled" (the
// default), "tonal", "elevated", "outlined", "text" or "solid".
// It draws itself in full, so it stands on the controls' template with the
// Basic style's sizing: a screen of these buttons loads no style at all.
T.Button {
    id: control

    property alias kind: look.kind
    // A colour of its own in place of the kind's: the label of a text,
    // outlined or solid button (transparent: the kind's own).
    property alias accentColor: look.accentColor
    property alias ringColor: look.ringColor
    // The fill of a solid button.
    property alias fill: look.fill
    // The compact density: a lower button for bars.
    property alias compact: look.compact
    // The dialog's primary action: what Enter presses while no button of the
    // dialog has the focus.
    property bool dialogDefault: false

    readonly property color foregroundColor: look.foregroundColor
    readonly property color fillColor: look.fillColor

    readonly property ButtonLook look: ButtonLook {
        id: look
        enabled: control.enabled
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    padding: 6
    spacing: 6
    horizontalPadding: look.horizontalPadding
    verticalPadding: look.verticalPadding
    implicitHeight: Math.max(look.minimumHeight, implicitContentHeight + topPadding + bottomPadding)
    font: Theme.components.buttonLabelFont
    opacity: look.opacity

    // Enter and Return press a focused button as Space does (the template
    // takes Space alone); inside a dialog its Enter shortcut comes first.
    Keys.onReturnPressed: (event) => control.pressByKey(event)
    Keys.onEnterPressed: (event) => control.pressByKey(event)

    function pressByKey(event) {
        event.accepted = true;
        if (!event.isAutoRepeat)
            control.clicked();
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.foregroundColor
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: ButtonBackground {
        look: control.look
        down: control.down
        hovered: control.hovered
        visualFocus: control.visualFocus
    }
}
