import QtQuick
import Quenvale

// The menu of a TextContextMenu (`owner`), made on its first use.
AppMenu {
    id: menu

    required property var owner

    objectName: "textContextMenu"

    onClosed: menu.owner.closed()

    AppMenuItem {
        objectName: "undoItem"
        shown: menu.owner.editable && !menu.owner.secret
        text: TextMenuTexts.undo
        shortcutText: TextMenuTexts.undoKeys
        enabled: menu.owner.target.canUndo
        onTriggered: menu.owner.act(() => menu.owner.target.undo())
    }
    AppMenuItem {
        objectName: "redoItem"
        shown: menu.owner.editable && !menu.owner.secret
        text: TextMenuTexts.redo
        shortcutText: TextMenuTexts.redoKeys
        enabled: menu.owner.target.canRedo
        onTriggered: menu.owner.act(() => menu.owner.target.redo())
    }
    AppMenuSeparator {
        shown: menu.owner.editable && !menu.owner.secret
    }
    AppMenuItem {
        objectName: "cutItem"
        shown: menu.owner.editable && !menu.owner.secret
        text: TextMenuTexts.cut
        shortcutText: TextMenuTexts.cutKeys
        enabled: menu.owner.selectionEnd > menu.owner.selectionStart
        onTriggered: menu.owner.act(() => menu.owner.target.cut())
    }
    AppMenuItem {
        objectName: "copyItem"
        shown: !menu.owner.secret
        text: TextMenuTexts.copy
        shortcutText: TextMenuTexts.copyKeys
        enabled: menu.owner.selectionEnd > menu.owner.selectionStart
        onTriggered: menu.owner.act(() => menu.owner.target.copy())
    }
    AppMenuItem {
        objectName: "pasteItem"
        shown: menu.owner.editable
        text: TextMenuTexts.paste
        shortcutText: TextMenuTexts.pasteKeys
        enabled: menu.owner.target.canPaste
        onTriggered: menu.owner.act(() => menu.owner.target.paste())
    }
    AppMenuSeparator {}
    AppMenuItem {
        objectName: "selectAllItem"
        text: TextMenuTexts.selectAll
        shortcutText: TextMenuTexts.selectAllKeys
        enabled: menu.owner.target.length > 0
        onTriggered: menu.owner.act(() => menu.owner.target.selectAll())
    }
}
