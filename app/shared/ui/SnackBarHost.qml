import QtQuick
import Quenvale

// Floating messages, one at a time in order. The root holds one; anything
// shows a message with SnackBars.show(text) (4 s) or SnackBars.show(text, 8000);
// SnackBars.replaceAll(text, background, foreground) drops every other message
// first. A bar stands centred at the bottom of the page area (SnackBars.area,
// else the window), always in the same place, and tells the page how much room
// it takes (SnackBars.room), so that the page's content ends above it. While a
// dialog is open new messages wait (one that was showing comes back in full
// once the dialog has closed).
Item {
    id: host

    readonly property int defaultDuration: 4000
    property var queue: []
    property var current: null
    readonly property real margin: 16
    readonly property string currentText: bar.text
    readonly property bool showing: bar.opacity > 0 && bar.visible
    // Where the bars stand, in the host's coordinates.
    property rect area: Qt.rect(0, 0, host.width, host.height)

    anchors.fill: parent
    z: 1000

    function show(text, duration, background, foreground) {
        const next = { text: String(text), duration: duration > 0 ? duration : host.defaultDuration,
                       background: background, foreground: foreground };
        if (timer.running || SnackBars.held) {
            host.queue = host.queue.concat([next]);
            return;
        }
        host.present(next);
    }

    function present(item) {
        host.current = item;
        bar.text = item.text;
        bar.background = item.background !== undefined ? item.background : Theme.components.snackBarBackground;
        bar.foreground = item.foreground !== undefined ? item.foreground : Theme.components.snackBarText;
        bar.colored = item.background !== undefined;
        timer.interval = item.duration;
        host.place();
        bar.visible = true;
        timer.restart();
    }

    function place() {
        const page = SnackBars.area as Item;
        if (page && page.visible && page.width > 0 && page.height > 0) {
            const at = page.mapToItem(host, 0, 0);
            host.area = Qt.rect(at.x, at.y, page.width, page.height);
        } else {
            host.area = Qt.rect(0, 0, host.width, host.height);
        }
    }

    function updateRoom() {
        SnackBars.setRoom(bar.visible ? bar.height + 2 * host.margin : 0);
    }

    function dismiss() {
        timer.stop();
        bar.visible = false;
        host.current = null;
        if (host.queue.length > 0 && !SnackBars.held) {
            const next = host.queue[0];
            host.queue = host.queue.slice(1);
            host.present(next);
        }
    }

    Connections {
        target: SnackBars
        function onRequested(text, durationMs) {
            host.show(text, durationMs);
        }
        function onCleared() {
            timer.stop();
            host.queue = [];
            host.current = null;
            bar.visible = false;
        }
        function onHeldChanged() {
            if (SnackBars.held && timer.running) {
                const waiting = [host.current];
                host.queue = waiting.concat(host.queue);
                timer.stop();
                bar.visible = false;
                host.current = null;
            } else if (!SnackBars.held && !timer.running) {
                host.dismiss();
            }
        }
        function onRequestedColored(text, durationMs, background, foreground) {
            host.show(text, durationMs, background, foreground);
        }
        function onAreaChanged() {
            host.place();
        }
    }
    Connections {
        target: SnackBars.area
        function onWidthChanged() {
            host.place();
        }
        function onHeightChanged() {
            host.place();
        }
    }

    Timer {
        id: timer
        onTriggered: host.dismiss()
    }

    onWidthChanged: host.place()
    onHeightChanged: host.place()
    Component.onDestruction: SnackBars.setRoom(0)

    Rectangle {
        id: bar

        property string text
        property bool colored: false
        property color background: Theme.components.snackBarBackground
        property color foreground: Theme.components.snackBarText

        objectName: "snackBar"
        visible: false
        x: host.area.x + (host.area.width - bar.width) / 2
        y: host.area.y + host.area.height - host.margin - bar.height
        width: Math.min(host.area.width - 2 * host.margin, Math.max(240, label.implicitWidth + 32))
        height: label.implicitHeight + 28
        onVisibleChanged: host.updateRoom()
        onHeightChanged: host.updateRoom()
        radius: Theme.components.snackBarRadius
        color: bar.colored ? bar.background : Theme.components.snackBarBackground
        border.width: bar.colored ? 0 : 1
        border.color: Theme.palette.border

        Accessible.role: Accessible.AlertMessage
        Accessible.name: bar.text

        Text {
            id: label
            anchors.fill: parent
            anchors.margins: 14
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            text: bar.text
            color: bar.colored ? bar.foreground : Theme.components.snackBarText
            font: Theme.components.snackBarFont
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            onClicked: host.dismiss()
        }
    }
}
