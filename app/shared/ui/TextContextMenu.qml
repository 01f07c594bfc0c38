import QtQuick
import Quenvale

// The usual menu of a text on the right button, declared inside the text
// element (a TextEdit, a TextInput or a field on one). A read-only text offers
// Copy and Select All; an editable one Undo, Redo, Cut, Copy, Paste and
// Select All; a password field never gives its text away, so Cut and Copy
// (and Undo, Redo) are not offered there.
Item {
    id: root

    required property var target
    readonly property bool editable: !root.target.readOnly
    readonly property bool secret: root.target.echoMode !== undefined && root.target.echoMode !== TextInput.Normal
    readonly property alias menu: menu
    // The selection when the menu opened: the menu takes the focus, and the
    // text then drops its selection.
    property int selectionStart: 0
    property int selectionEnd: 0

    anchors.fill: parent

    function open(x, y) {
        root.target.select(root.selectionStart, root.selectionEnd);
        menu.popup(root, x, y);
    }

    // Back on the text with its selection, then the action.
    function act(action) {
        menu.close();
        root.target.forceActiveFocus();
        root.target.select(root.selectionStart, root.selectionEnd);
        action();
    }

    // Takes the press for itself: the text would move its cursor there and
    // drop the selection that the menu is about.
    TapHandler {
        acceptedButtons: Qt.RightButton
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
        gesturePolicy: TapHandler.WithinBounds
        onPressedChanged: {
            if (pressed) {
                root.selectionStart = root.target.selectionStart;
                root.selectionEnd = root.target.selectionEnd;
            }
        }
        onTapped: (point) => root.open(point.position.x, point.position.y)
    }

    AppMenu {
        id: menu
        objectName: "textContextMenu"

        AppMenuItem {
            objectName: "undoItem"
            shown: root.editable && !root.secret
            text: TextMenuTexts.undo
            shortcutText: TextMenuTexts.undoKeys
            enabled: root.target.canUndo
            onTriggered: root.act(() => root.target.undo())
        }
        AppMenuItem {
            objectName: "redoItem"
            shown: root.editable && !root.secret
            text: TextMenuTexts.redo
            shortcutText: TextMenuTexts.redoKeys
            enabled: root.target.canRedo
            onTriggered: root.act(() => root.target.redo())
        }
        AppMenuSeparator {
            shown: root.editable && !root.secret
        }
        AppMenuItem {
            objectName: "cutItem"
            shown: root.editable && !root.secret
            text: TextMenuTexts.cut
            shortcutText: TextMenuTexts.cutKeys
            enabled: root.selectionEnd > root.selectionStart
            onTriggered: root.act(() => root.target.cut())
        }
        AppMenuItem {
            objectName: "copyItem"
            shown: !root.secret
            text: TextMenuTexts.copy
            shortcutText: TextMenuTexts.copyKeys
            enabled: root.selectionEnd > root.selectionStart
            onTriggered: root.act(() => root.target.copy())
        }
        AppMenuItem {
            objectName: "pasteItem"
            shown: root.editable
            text: TextMenuTexts.paste
            shortcutText: TextMenuTexts.pasteKeys
            enabled: root.target.canPaste
            onTriggered: root.act(() => root.target.paste())
        }
        AppMenuSeparator {}
        AppMenuItem {
            objectName: "selectAllItem"
            text: TextMenuTexts.selectAll
            shortcutText: TextMenuTexts.selectAllKeys
            enabled: root.target.length > 0
            onTriggered: root.act(() => root.target.selectAll())
        }
    }
}
