import QtQuick
import Quenvale

// Plain text the user can select with the mouse and copy, in a theme style,
// laid out as AppText lays it out. It shows the text as written, so that a
// copy is the text itself: a run too long to wrap at word boundaries makes it
// wrap anywhere. The right button gives the text's menu (Copy, Select All).
// Inside something that opens on a click, a plain click still reaches that
// something, and a drag past the threshold selects and is no click. Captions
// of controls stay AppText: nobody selects a button's label.
TextEdit {
    id: root

    property ThemeTextStyle textStyle: Theme.text.bodyMedium
    // Whether its menu shows: a text shown only on demand stays while it does.
    readonly property bool menuOpen: contextMenu.menu !== null && contextMenu.menu.visible

    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnPress: true
    textFormat: TextEdit.PlainText
    wrapMode: behaviour.longRun ? TextEdit.WrapAnywhere : TextEdit.Wrap
    font: root.textStyle.font
    color: root.textStyle.color
    selectionColor: Theme.withAlpha(Theme.palette.accent, 0.35)
    selectedTextColor: root.color

    SelectableTextBehaviour {
        id: behaviour
        target: root
        lineHeight: metrics.height > 0 ? root.textStyle.lineHeightPx / metrics.height : 1
    }
    FontMetrics {
        id: metrics
        font: root.font
    }
    TextContextMenu {
        id: contextMenu
        target: root
    }
}
