import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quenvale

// A modal dialog that also closes on Escape and on a press outside it. Close it
// with done(result); any other way of closing finishes with a null result.
// Enter presses the focused button, else the primary action (the shown button
// marked dialogDefault); on closing, the focus goes back to where it was before
// the dialog opened.
Popup {
    id: dialog

    property var result: null
    // Where the focus was when the dialog opened.
    property Item returnFocusTo: null
    property bool returnFocusVisibly: false
    signal finished(var result)

    function done(value) {
        dialog.result = value;
        dialog.close();
    }

    function contains(item) {
        for (let at = item; at; at = at.parent) {
            if (at === dialog.contentItem)
                return true;
        }
        return false;
    }

    // The shown, enabled button marked as the primary action, under `item`.
    function primaryButton(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible)
                continue;
            if (child.dialogDefault === true && child.enabled)
                return child;
            const inside = dialog.primaryButton(child);
            if (inside)
                return inside;
        }
        return null;
    }

    function pressDefault() {
        const window = dialog.parent ? dialog.parent.Window.window : null;
        const focused = window ? window.activeFocusItem : null;
        const target = focused instanceof T.AbstractButton && dialog.contains(focused) ? focused
            : dialog.contentItem ? dialog.primaryButton(dialog.contentItem) : null;
        if (target && target.enabled && target.visible)
            target.clicked();
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24

    onAboutToShow: {
        dialog.result = null;
        const window = dialog.parent ? dialog.parent.Window.window : null;
        const focused = window ? window.activeFocusItem : null;
        dialog.returnFocusTo = focused && !dialog.contains(focused) && focused !== window.contentItem ? focused : null;
        dialog.returnFocusVisibly = dialog.returnFocusTo !== null && dialog.returnFocusTo.visualFocus === true;
    }
    onClosed: {
        const back = dialog.returnFocusTo;
        dialog.returnFocusTo = null;
        if (back && back.visible && back.enabled)
            back.forceActiveFocus(dialog.returnFocusVisibly ? Qt.TabFocusReason : Qt.OtherFocusReason);
        dialog.finished(dialog.result);
    }
    // Snack bars wait while a dialog's scrim would cover them.
    onVisibleChanged: SnackBars.setDialogOpen(dialog, dialog.visible)
    Component.onDestruction: SnackBars.setDialogOpen(dialog, false)

    // A surface of its own: the card colour is see-through in the dark
    // palettes, and the page must not show through a dialog.
    background: Rectangle {
        objectName: "dialogSurface"
        color: Theme.palette.surfaceHigh
        radius: 16
        border.width: 1
        border.color: Theme.palette.border

        // Above the focused control's own keys: Enter is the dialog's.
        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: dialog.opened && dialog.activeFocus
            onActivated: dialog.pressDefault()
        }
    }

    T.Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.scheme.shadow, 0.5)
    }
}
