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
    // The selection when the menu opened: the menu takes the focus, and the
    // text then drops its selection.
    property int selectionStart: 0
    property int selectionEnd: 0
    // Made by address on the first right click: a screen of fields shows
    // before the controls' style has loaded.
    property var menu: null

    anchors.fill: parent

    function open(x, y) {
        root.target.select(root.selectionStart, root.selectionEnd);
        if (!root.menu)
            root.menu = Qt.createComponent(Qt.resolvedUrl("TextMenuPopup.qml")).createObject(root, { owner: root });
        root.menu.popup(root, x, y);
    }

    // Back on the text with its selection, then the action.
    function act(action) {
        root.menu.close();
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
}
