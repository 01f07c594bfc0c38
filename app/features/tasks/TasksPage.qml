pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The Tasks tab: the bot's task settings as one scrolling list, a header
// with hints, the unreadable-values warning and the shared block, then one
// row per task in the bot's run order, reordered by the drag handles.
Item {
    id: root

    // Which rows are open, by task key: kept across new orders and values.
    property var openKeys: ({})
    // The row being dragged (-1: none), where it would land, and the room it
    // takes in the list; the rows in between step aside by that room.
    property int dragFrom: -1
    property int dragTo: -1
    property real dragRoom: 0

    objectName: "tasksPage"

    TasksPageModel {
        id: page
        onErrorSnackBar: (text, durationMs) => SnackBars.replaceAll(text, Theme.scheme.error, Theme.scheme.onError, durationMs)
    }

    // Where the dragged row would land: the rows whose middle lies above the
    // middle of its own line.
    // How far the row at `index` steps aside while another one is dragged.
    function gapOffset(index) {
        if (root.dragFrom < 0 || index === root.dragFrom)
            return 0;
        if (root.dragFrom < root.dragTo && index > root.dragFrom && index <= root.dragTo)
            return -root.dragRoom;
        if (root.dragTo < root.dragFrom && index >= root.dragTo && index < root.dragFrom)
            return root.dragRoom;
        return 0;
    }

    function dropIndex(tile) {
        const middle = tile.y + tile.dragOffset + tile.headerHeight / 2;
        let target = 0;
        for (let i = 0; i < rows.count; ++i) {
            const other = rows.itemAt(i);
            if (other && other !== tile && other.y + other.height / 2 < middle)
                ++target;
        }
        return target;
    }

    CenterHint {
        objectName: "tasksHint"
        anchors.fill: parent
        visible: page.view !== TasksPageModel.Settings
        iconName: page.view === TasksPageModel.Disconnected ? "cloud_off" : "hourglass_empty"
        text: page.view === TasksPageModel.Disconnected ? L10n.arenaDisconnected : L10n.arenaLoading
    }

    Flickable {
        id: flick
        objectName: "tasksList"
        anchors.fill: parent
        visible: page.view === TasksPageModel.Settings
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: AppScrollBar {}
        Keys.onPressed: (event) => pageScroller.scrollByKey(event)

        PageScroller {
            id: pageScroller
            flickable: flick
        }

        ColumnLayout {
            id: content
            x: (flick.width - width) / 2
            y: 20
            width: Math.min(Theme.components.contentMaxWidth, flick.width - 48)
            spacing: 8

            SelectableText {
                Layout.fillWidth: true
                text: L10n.tabTasks
                textStyle: Theme.text.titleLarge
                wrapMode: Text.Wrap
            }
            SelectableText {
                Layout.fillWidth: true
                text: L10n.tasksReorderHint
                textStyle: Theme.text.bodySmall
                color: Theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            SelectableText {
                Layout.fillWidth: true
                text: L10n.tasksCyclicHint
                textStyle: Theme.text.bodySmall
                color: Theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            WarningLine {
                objectName: "unreadableWarning"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: page.unreadableText.length > 0
                text: page.unreadableText
            }
            SharedBlock {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                page: page
            }

            Repeater {
                id: rows
                model: page.tasks
                delegate: TaskTile {
                    id: tile
                    Layout.fillWidth: true
                    page: page
                    open: root.openKeys[tile.taskKey] === true
                    onToggled: {
                        const next = Object.assign({}, root.openKeys);
                        next[tile.taskKey] = !tile.open;
                        root.openKeys = next;
                    }
                    gapOffset: root.gapOffset(tile.index)
                    onDragMoved: {
                        root.dragFrom = tile.index;
                        root.dragTo = root.dropIndex(tile);
                        root.dragRoom = tile.height + content.spacing;
                    }
                    onDraggingChanged: {
                        if (!tile.dragging && root.dragFrom === tile.index)
                            root.dragFrom = -1;
                    }
                    onDropped: page.moveTask(tile.taskKey, root.dropIndex(tile))
                    onStepped: (delta) => page.moveTask(tile.taskKey, tile.index + delta)
                }
            }
        }
    }
}
