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
    // The selection and caret when the menu opened: the menu takes the focus,
    // and the text then drops its selection.
    property int selectionStart: 0
    property int selectionEnd: 0
    property int cursorPosition: 0
    // The chosen item's action, run once the menu has closed and the text has
    // its focus back.
    property var pending: null
    // Made by address on the first right click: a screen of fields shows
    // before the controls' style has loaded.
    property var menu: null

    anchors.fill: parent

    function open(x, y) {
        root.restoreSelection();
        if (!root.menu) {
            const component = Qt.createComponent(Qt.resolvedUrl("TextMenuPopup.qml"));
            if (component.status !== Component.Ready) {
                console.warn("The text menu cannot be made:", component.errorString());
                return;
            }
            root.menu = component.createObject(root, { owner: root });
        }
        root.pending = null;
        root.menu.popup(root, x, y);
    }

    function restoreSelection() {
        if (root.selectionEnd > root.selectionStart && root.cursorPosition === root.selectionStart)
            root.target.select(root.selectionEnd, root.selectionStart);
        else if (root.selectionEnd > root.selectionStart)
            root.target.select(root.selectionStart, root.selectionEnd);
        else
            root.target.cursorPosition = root.cursorPosition;
    }

    // However the menu closed (an item, Escape, a click elsewhere), the text
    // it was opened on has the focus again, with its caret and selection:
    // the window would give it to the page's last focused field, where a
    // password typed on would show.
    function closed() {
        root.target.forceActiveFocus();
        root.restoreSelection();
        const action = root.pending;
        root.pending = null;
        if (action)
            action();
    }

    function act(action) {
        root.pending = action;
        root.menu.close();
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
                root.cursorPosition = root.target.cursorPosition;
                // The menu is about this text: another text loses its
                // selection, as a left press here would take it.
                if (!root.target.activeFocus)
                    root.target.forceActiveFocus(Qt.MouseFocusReason);
            }
        }
        onTapped: (point) => root.open(point.position.x, point.position.y)
    }
}
