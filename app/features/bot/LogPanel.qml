pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The bot's log: a framed monospace list that follows new lines unless the
// user holds it, reads a selection, or switched auto-scroll off.
Rectangle {
    id: panel

    required property BotPageModel page
    property bool autoScroll: true
    property bool pointerDown: false
    readonly property alias list: list

    objectName: "logPanel"
    // A panel that grows or shrinks keeps following the end.
    onHeightChanged: scrollLater.restart()
    color: Theme.palette.logBg
    radius: 12
    border.width: 1
    border.color: Theme.palette.logBorder

    // Lines leave only at the top and arrive at the end, so a list that follows
    // the end moves down its content for good: a million pixels is about
    // 48,000 lines. Past that the scene graph draws each line with a draw of
    // its own (its guard for float precision), which stalls the frame that
    // first needs such a draw and costs every frame after. Before the end gets
    // there the list starts its content afresh; it shows the same end.
    readonly property real restartContentAt: 500000

    function maybeScrollToBottom() {
        if (!panel.autoScroll || panel.pointerDown || panel.page.hasSelection || list.count === 0)
            return;
        if (list.contentY > panel.restartContentAt)
            panel.page.retellLog();
        list.positionViewAtEnd();
    }

    // The line and offset under a point of the list; above or below it, the
    // first or last line shown.
    function hitAt(x, y) {
        if (list.count === 0)
            return null;
        const cy = Math.max(0, Math.min(list.height - 1, y));
        let row = list.indexAt(list.width / 2, list.contentY + cy);
        if (row < 0)
            row = list.indexAt(list.width / 2, list.contentY + cy + 2);
        if (row < 0)
            row = y < list.height / 2 ? 0 : list.count - 1;
        const item = list.itemAtIndex(row);
        if (!item)
            return null;
        if (y < 0)
            return { identity: item.identity, offset: 0 };
        if (y >= list.height)
            return { identity: item.identity, offset: item.lineLength };
        const p = item.mapFromItem(list, x, cy);
        return { identity: item.identity, offset: item.offsetAt(p.x, p.y) };
    }

    // After the frame that showed the change.
    Timer {
        id: scrollLater
        interval: 0
        onTriggered: panel.maybeScrollToBottom()
    }

    Connections {
        target: panel.page.logModel
        function onRowsInserted() { scrollLater.restart(); }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 6
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            spacing: 8

            MaterialIcon {
                name: "terminal"
                size: 18
                color: Theme.palette.logMuted
            }
            Text {
                text: panel.page.upper(L10n.logTitle)
                font: Theme.monoFont(12)
                color: Theme.palette.logMuted
                textFormat: Text.PlainText
            }
            Item { Layout.fillWidth: true }
            AppCheckBox {
                objectName: "autoScrollBox"
                text: L10n.autoScroll
                labelColor: Theme.palette.logText
                boxBorderColor: Theme.palette.logMuted
                boxFillColor: Theme.palette.logText
                checkColor: Theme.palette.logBg
                ringColor: Theme.palette.logText
                checked: panel.autoScroll
                onToggled: {
                    panel.autoScroll = checkState !== Qt.Unchecked;
                    panel.maybeScrollToBottom();
                }
            }
            AppButton {
                objectName: "clearLogButton"
                kind: "text"
                accentColor: Theme.palette.logText
                ringColor: Theme.palette.logText
                text: L10n.clear
                onClicked: panel.page.clearLogs()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.palette.logBorder
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Column {
                objectName: "logEmpty"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: panel.page.logEmpty
                spacing: 12

                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "terminal"
                    size: 48
                    color: Theme.palette.logDim
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.logEmpty
                    font: Theme.monoFont(13)
                    color: Theme.palette.logMuted
                    textFormat: Text.PlainText
                }
            }

            ListView {
                id: list
                objectName: "logList"
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: 4
                visible: !panel.page.logEmpty
                model: panel.page.logModel
                reuseItems: true
                // Lines only where they show: while the log follows a flood every
                // shown line is new each frame, and lines kept above the view
                // would be made and bound for nothing.
                cacheBuffer: 0
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                focus: true
                ScrollBar.vertical: scrollBar

                readonly property font timeFont: Theme.monoFont(11)
                readonly property font messageFont: Theme.monoFont(12)
                readonly property color selectionTint: Theme.withAlpha(Theme.palette.logText, 0.30)
                readonly property font iconFont: Theme.iconFont(14)
                readonly property color timeColor: Theme.palette.logMuted
                // The panel's colour under every line.
                readonly property color lineFill: Theme.palette.logBg

                delegate: LogLine {
                    width: list.width - scrollBar.width - 4
                    page: panel.page
                    timeFont: list.timeFont
                    messageFont: list.messageFont
                    selectionColor: list.selectionTint
                    iconFont: list.iconFont
                    timeColor: list.timeColor
                    fillColor: list.lineFill
                }

                Keys.onPressed: (event) => {
                    if (event.matches(StandardKey.Copy)) {
                        panel.page.copySelection();
                        event.accepted = true;
                    } else if (event.matches(StandardKey.SelectAll)) {
                        panel.page.selectAll();
                        event.accepted = true;
                    }
                }
            }

            // Presses and drags select text; the wheel still scrolls the list.
            MouseArea {
                id: selector
                anchors.fill: list
                anchors.rightMargin: scrollBar.width + 4
                visible: list.visible
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                cursorShape: Qt.IBeamCursor
                preventStealing: true

                onPressed: (mouse) => {
                    list.forceActiveFocus();
                    if (mouse.button === Qt.RightButton) {
                        menu.popup(selector, mouse.x, mouse.y);
                        return;
                    }
                    panel.pointerDown = true;
                    const hit = panel.hitAt(mouse.x, mouse.y);
                    if (hit)
                        panel.page.selectFrom(hit.identity, hit.offset);
                    else
                        panel.page.clearSelection();
                }
                onPositionChanged: (mouse) => {
                    if (!(mouse.buttons & Qt.LeftButton))
                        return;
                    edgeScroll.direction = mouse.y < 0 ? -1 : (mouse.y > height ? 1 : 0);
                    const hit = panel.hitAt(mouse.x, mouse.y);
                    if (hit)
                        panel.page.selectTo(hit.identity, hit.offset);
                }
                onReleased: (mouse) => selector.release()
                onCanceled: selector.release()

                function release() {
                    edgeScroll.direction = 0;
                    if (!panel.pointerDown)
                        return;
                    panel.pointerDown = false;
                    if (!panel.page.hasSelection)
                        panel.page.clearSelection();
                    scrollLater.restart();
                }
            }

            // While a drag holds the pointer above or below the list.
            Timer {
                id: edgeScroll
                property int direction: 0
                interval: 30
                repeat: true
                running: direction !== 0
                onTriggered: {
                    const top = list.originY;
                    const bottom = list.originY + Math.max(0, list.contentHeight - list.height);
                    list.contentY = Math.max(top, Math.min(bottom, list.contentY + direction * 24));
                    const hit = panel.hitAt(selector.mouseX, selector.mouseY);
                    if (hit)
                        panel.page.selectTo(hit.identity, hit.offset);
                }
            }

            AppScrollBar {
                id: scrollBar
                anchors.top: list.top
                anchors.bottom: list.bottom
                anchors.right: parent.right
                orientation: Qt.Vertical
                onPressedChanged: {
                    panel.pointerDown = pressed;
                    if (!pressed)
                        scrollLater.restart();
                }
            }
        }
    }

    component LogMenuItem: MenuItem {
        id: item
        implicitWidth: 240
        implicitHeight: 36
        leftPadding: 14
        rightPadding: 14
        contentItem: Text {
            text: item.text
            font: Theme.text.bodyMedium.font
            color: item.enabled ? Theme.palette.text : Theme.palette.textMuted
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 6
            color: item.highlighted ? Theme.components.overlayHovered : "transparent"
        }
    }

    // The usual items of a text's menu, then "Copy the whole log".
    Menu {
        id: menu
        padding: 6
        margins: 8 // kept inside the window near its edges
        background: Rectangle {
            implicitWidth: 240
            radius: 10
            color: Theme.palette.surfaceHigh
            border.width: 1
            border.color: Theme.palette.border
        }

        LogMenuItem {
            objectName: "copyItem"
            text: panel.page.copyText
            enabled: panel.page.hasSelection
            onTriggered: panel.page.copySelection()
        }
        LogMenuItem {
            objectName: "selectAllItem"
            text: panel.page.selectAllText
            onTriggered: panel.page.selectAll()
        }
        MenuSeparator {
            contentItem: Rectangle {
                implicitHeight: 1
                color: Theme.palette.border
            }
        }
        LogMenuItem {
            objectName: "copyAllItem"
            text: L10n.logCopyAll
            onTriggered: {
                menu.close();
                panel.page.copyAll();
            }
        }
    }
}
