import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quenvale

// A modal dialog that also closes on Escape and on a press outside it. Close it
// with done(result); any other way of closing finishes with a null result.
Popup {
    id: dialog

    property var result: null
    signal finished(var result)

    function done(value) {
        dialog.result = value;
        dialog.close();
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24

    onAboutToShow: dialog.result = null
    onClosed: dialog.finished(dialog.result)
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
    }

    T.Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.scheme.shadow, 0.5)
    }
}
