import QtQuick
import Quenvale

// One log entry: its time, a level icon and the message in the level's colour.
// Its line for the selection is the time, a blank and the message.
Item {
    id: line

    required property BotPageModel page
    required property var identity
    required property string time
    required property string message
    required property string levelIcon
    required property string iconColorRole
    required property string textColorRole
    required property bool highlighted
    // A run without a break opportunity wraps anywhere: a wrapping layout
    // scans a word to its end for every line it breaks it into.
    required property bool longWords
    // Shared by every line, so that making a line asks the theme for nothing.
    property font timeFont: Theme.monoFont(11)
    property font messageFont: Theme.monoFont(12)
    property color selectionTint: Theme.withAlpha(Theme.palette.logText, 0.30)
    property font iconFont: Theme.iconFont(14)

    readonly property int timeLength: line.time.length
    readonly property int lineLength: line.timeLength + 1 + line.message.length
    // No call into C++ for a line while nothing is selected: a flood makes and
    // re-binds dozens of lines a frame.
    readonly property point range: line.page.hasSelection
        ? line.page.selectionRange(line.identity, line.lineLength, line.page.selectionRevision) : Qt.point(-1, -1)
    readonly property real padding: Math.round(messageText.font.pixelSize * 0.2)
    // Whether the texts hold a selection: a flood re-binds every shown line
    // each frame, and a line with none to show or clear costs no calls.
    property bool selectionShown: false
    // Whether the pointer asked for a character of the message since the line
    // began to show this entry.
    property bool pointed: false
    // The message's text edit while it stands in for the plain text.
    readonly property TextEdit messageEditor: messageEdit.item as TextEdit

    implicitHeight: Math.max(messageText.implicitHeight, timeText.implicitHeight) + 2 * line.padding

    onRangeChanged: line.showSelection()
    onIdentityChanged: {
        line.pointed = false;
        line.showSelection();
    }

    function showSelection() {
        if (line.range.x < 0) {
            if (!line.selectionShown)
                return;
            line.selectionShown = false;
            timeText.deselect();
            if (line.messageEditor)
                line.messageEditor.deselect();
            return;
        }
        line.selectionShown = true;
        const from = line.range.x;
        const to = line.range.y;
        const timeFrom = Math.min(from, line.timeLength);
        const timeTo = Math.min(to, line.timeLength);
        if (timeFrom < timeTo)
            timeText.select(timeFrom, timeTo);
        else
            timeText.deselect();
        const base = line.timeLength + 1;
        const messageFrom = Math.max(0, from - base);
        const messageTo = Math.max(0, to - base);
        if (messageFrom < messageTo)
            line.messageEditor.select(messageFrom, messageTo);
        else
            line.messageEditor.deselect();
    }

    // The offset in the line of a point in this item's coordinates.
    function offsetAt(x, y) {
        if (x < messageText.x) {
            const p = timeText.mapFromItem(line, x, y);
            if (p.x >= timeText.contentWidth)
                return line.timeLength + (x >= icon.x ? 1 : 0);
            return Math.min(timeText.positionAt(p.x, p.y), line.timeLength);
        }
        line.pointed = true;
        const edit = line.messageEditor;
        const q = edit.mapFromItem(line, x, y);
        return line.timeLength + 1 + edit.positionAt(q.x, q.y);
    }

    Rectangle {
        anchors.fill: parent
        visible: line.highlighted
        radius: 4
        color: line.highlighted ? Theme.withAlpha(Theme.palette[line.textColorRole], 0.10) : "transparent"
    }

    // One line of plain text: a text input costs a line far less than a text
    // edit's document, which only the wrapping message needs.
    TextInput {
        id: timeText
        x: 8
        y: line.padding
        width: Math.max(62, implicitWidth) // a longer time than "hh:mm:ss" pushes the icon, never under it
        // Disabled rather than read-only: it takes no focus, keys or clicks
        // either way, and a read-only text input asks the clipboard whether
        // it could paste, a round trip to the display server for every line made.
        enabled: false
        selectByMouse: false
        activeFocusOnPress: false
        persistentSelection: true
        text: line.time
        font: line.timeFont
        color: Theme.palette.logMuted
        selectionColor: line.selectionTint
        selectedTextColor: color
        topPadding: 1
    }

    MaterialIcon {
        id: icon
        x: timeText.x + timeText.width + 4
        y: line.padding + 1
        name: line.levelIcon
        size: 14
        font: line.iconFont
        color: Theme.palette[line.iconColorRole]
    }

    // The message as a plain text. A text edit, which can show a selection and
    // find the character under a point, takes its place (with the same layout)
    // only while the line shows a selection or once the pointer asked for a
    // character in it: it costs a line about three times as much to make and
    // to re-bind, and a flood makes and re-binds dozens of lines a frame.
    Text {
        id: messageText
        x: icon.x + icon.width + 8
        y: line.padding
        width: line.width - x - 8
        visible: !messageEdit.active
        textFormat: Text.PlainText
        wrapMode: line.longWords ? Text.WrapAnywhere : Text.WrapAtWordBoundaryOrAnywhere
        text: line.message
        font: line.messageFont
        color: Theme.palette[line.textColorRole]
    }

    Loader {
        id: messageEdit
        x: messageText.x
        y: messageText.y
        width: messageText.width
        active: line.selectionShown || line.pointed
        sourceComponent: TextEdit {
            readOnly: true
            selectByMouse: false
            activeFocusOnPress: false
            persistentSelection: true
            textFormat: TextEdit.PlainText
        }
        // Bound here, where the line is in scope: the component does not see
        // it, and a component bound to its file does not load in a list's delegate.
        onLoaded: {
            const edit = line.messageEditor;
            edit.text = Qt.binding(() => line.message);
            edit.font = Qt.binding(() => line.messageFont);
            edit.wrapMode = Qt.binding(() => messageText.wrapMode);
            edit.color = Qt.binding(() => messageText.color);
            edit.selectionColor = Qt.binding(() => line.selectionTint);
            edit.selectedTextColor = Qt.binding(() => messageText.color);
        }
    }
}
