import QtQuick
import Quenvale

// Floating messages at the bottom of the window, one at a time in order. The
// root holds one; anything shows a message with SnackBars.show(text) (4 s) or
// SnackBars.show(text, 8000); SnackBars.replaceAll(text, background, foreground)
// drops every other message first. A bar lies clear of the enabled buttons
// of the page beneath it, and while a dialog is open new messages wait (one
// that was showing comes back in full once the dialog has closed).
Item {
    id: host

    readonly property int defaultDuration: 4000
    property var queue: []
    property var current: null
    readonly property real margin: 16
    readonly property string currentText: bar.text
    readonly property bool showing: bar.opacity > 0 && bar.visible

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
        bar.visible = true;
        host.place();
        // Buttons that the same change enables are laid out by then.
        Qt.callLater(host.place);
        timer.restart();
    }

    function place() {
        if (bar.visible)
            bar.anchors.bottomMargin = placement.bottomMargin(host, bar.width, bar.height, host.margin);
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
    }

    Timer {
        id: timer
        onTriggered: host.dismiss()
    }

    SnackBarPlacement {
        id: placement
    }
    // A button that turns on while the bar shows (the one whose work the
    // message reports) is cleared too.
    Timer {
        interval: 250
        repeat: true
        running: bar.visible
        onTriggered: host.place()
    }

    onWidthChanged: host.place()
    onHeightChanged: host.place()

    Rectangle {
        id: bar

        property string text
        property bool colored: false
        property color background: Theme.components.snackBarBackground
        property color foreground: Theme.components.snackBarText

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: host.margin
        width: Math.min(host.width - 32, Math.max(240, label.implicitWidth + 32))
        height: label.implicitHeight + 28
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
