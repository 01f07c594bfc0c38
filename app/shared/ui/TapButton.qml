import QtQuick
import Quenvale

// An ActionButton's look and behaviour on Qt Quick alone, without the
// controls' templates: the first screen's buttons (the sign-in page's), which
// show before the controls' modules are read. It is clicked by the left
// button released on it, by Space, Enter or Return while it has the focus
// (on the key's release, as the template does for Space), and by an
// assistive tool's press; a click by the pointer takes the focus without
// showing it.
Item {
    id: control

    property string text
    property alias kind: look.kind
    property alias accentColor: look.accentColor
    property alias fill: look.fill
    property alias compact: look.compact
    property string iconName
    property real iconSize: 18
    property bool busy: false
    property font font: Theme.components.buttonLabelFont

    readonly property bool down: tap.pressed || control.keyDown
    readonly property bool hovered: hover.hovered
    // Focus that came by the keyboard (Tab, or a key's navigation), not by a press.
    readonly property bool visualFocus: control.activeFocus && !control.pointerFocus
    readonly property color foregroundColor: look.foregroundColor

    property bool keyDown: false
    property bool pointerFocus: false

    signal clicked()

    readonly property ButtonLook look: ButtonLook {
        id: look
        enabled: control.enabled
    }

    implicitWidth: Math.max(background.implicitWidth, label.implicitWidth + 2 * look.horizontalPadding)
    implicitHeight: Math.max(look.minimumHeight, label.implicitHeight + 2 * look.verticalPadding)
    opacity: look.opacity
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.focusable: true
    Accessible.onPressAction: control.clicked()

    // A button disabled while it works (Sign in) loses the active focus and
    // gets it back when enabled again: a focus that came by a press stays one.
    onActiveFocusChanged: {
        if (!control.activeFocus) {
            if (control.enabled)
                control.pointerFocus = false;
            control.keyDown = false;
        }
    }
    onFocusChanged: {
        if (!control.focus)
            control.pointerFocus = false;
    }
    onEnabledChanged: control.keyDown = false

    function isPressKey(key) {
        return key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter;
    }

    Keys.onPressed: (event) => {
        if (control.isPressKey(event.key)) {
            event.accepted = true;
            if (!event.isAutoRepeat)
                control.keyDown = true;
        }
    }
    Keys.onReleased: (event) => {
        if (control.isPressKey(event.key) && !event.isAutoRepeat && control.keyDown) {
            control.keyDown = false;
            event.accepted = true;
            control.clicked();
        }
    }

    ButtonBackground {
        id: background
        anchors.fill: parent
        look: control.look
        down: control.down
        hovered: control.hovered
        visualFocus: control.visualFocus
    }

    ButtonLabel {
        id: label
        x: look.horizontalPadding
        y: look.verticalPadding
        width: control.width - 2 * look.horizontalPadding
        height: control.height - 2 * look.verticalPadding
        opacity: control.kind === "solid" && !control.enabled ? 0.5 : 1
        text: control.text
        font: control.font
        color: look.foregroundColor
        iconName: control.iconName
        iconSize: control.iconSize
        busy: control.busy
        centred: control.kind === "solid"
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onPressedChanged: {
            if (tap.pressed && !control.activeFocus) {
                control.pointerFocus = true;
                control.forceActiveFocus(Qt.MouseFocusReason);
            }
        }
        onTapped: control.clicked()
    }
}
