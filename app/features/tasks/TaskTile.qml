pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// One task: its run number, icon, title and saved mark, the cyclic button,
// the run-count stepper, the switch and the drag handle; a tap opens its
// settings panel below.
Rectangle {
    id: tile

    required property TasksPageModel page
    required property int index
    required property string taskKey
    required property string title
    required property string iconName
    required property bool taskEnabled
    required property bool available
    required property bool active
    required property int runNumber
    required property bool hasStepper
    required property int repeats
    required property bool canDecrease
    required property bool canIncrease
    required property string subtitle
    required property bool hasCyclic
    required property bool cyclic
    required property var controls
    property bool open: false
    // The vertical offset while the row is dragged by its handle.
    property real dragOffset: 0
    // How far the row steps aside to open the gap where a dragged row will land.
    property real gapOffset: 0
    readonly property bool dragging: handleArea.pressed && tile.dragOffset !== 0
    // The row's own line, without its panel: where a drag holds it.
    readonly property real headerHeight: headerBox.height

    signal toggled()
    signal dragMoved()
    signal dropped()
    // Up or Down on the focused handle: one place earlier or later.
    signal stepped(int delta)

    objectName: "task_" + tile.taskKey
    implicitHeight: column.implicitHeight
    // The card's own look laid over the page, opaque while it is dragged
    // over the rows beneath.
    color: tile.dragging ? Qt.tint(Theme.palette.bg, Theme.components.cardColor) : Theme.components.cardColor
    radius: Theme.components.cardRadius
    border.width: Theme.components.cardBorderWidth
    border.color: tile.dragging ? Theme.scheme.primary : Theme.components.cardBorder
    z: tile.dragging ? 10 : 0
    transform: Translate { y: tile.dragOffset + tile.gapOffset }

    Behavior on gapOffset {
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Item {
            id: headerBox
            Layout.fillWidth: true
            implicitHeight: Math.max(56, header.implicitHeight + 16)

            // Beneath the row's buttons: they keep their own presses and follow
            // the row in the Tab order.
            PressArea {
                objectName: "header_" + tile.taskKey
                anchors.fill: parent
                ringRadius: tile.radius
                ringGap: -2
                Accessible.role: Accessible.Button
                Accessible.name: tile.title
                Accessible.checkable: true
                Accessible.checked: tile.open
                onClicked: tile.toggled()
            }

            RowLayout {
                id: header
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 4
                spacing: 8

                SelectableText {
                    objectName: "runNumber_" + tile.taskKey
                    Layout.preferredWidth: 22
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.runNumber > 0 ? String(tile.runNumber) : ""
                    font.bold: true
                    color: Theme.scheme.primary
                }
                MaterialIcon {
                    name: tile.iconName
                    color: tile.active ? Theme.scheme.primary : Theme.palette.textMuted
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    // The saved mark right after the title; a title too long for the row wraps.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        SelectableText {
                            objectName: "taskTitle_" + tile.taskKey
                            Layout.fillWidth: true
                            // Its own width rounded up: a layout that rounds it down would cut it.
                            Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                            text: tile.title
                            textStyle: Theme.text.titleSmall
                            color: tile.active ? Theme.scheme.onSurface : Theme.scheme.onSurfaceVariant
                        }
                        SavedMark {
                            page: tile.page
                            name: tile.taskKey
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                    }
                    SelectableText {
                        Layout.fillWidth: true
                        visible: tile.subtitle.length > 0
                        text: tile.subtitle
                        textStyle: Theme.text.labelSmall
                        color: Theme.scheme.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }
                }
                AppIconButton {
                    id: cyclicButton
                    objectName: "cyclic_" + tile.taskKey
                    visible: tile.hasCyclic
                    iconName: tile.cyclic ? "repeat_on" : "repeat"
                    iconColor: tile.cyclic ? Theme.scheme.primary : Theme.palette.textMuted
                    label: tile.cyclic ? L10n.taskCyclicOn : L10n.taskCyclicOff
                    onClicked: tile.page.toggleCyclic(tile.taskKey)
                    toolTip: cyclicButton.label
                }
                RepeatsStepper {
                    visible: tile.hasStepper
                    objectPrefix: "repeats_" + tile.taskKey
                    count: tile.repeats
                    canDecrease: tile.canDecrease
                    canIncrease: tile.canIncrease
                    taskEnabled: tile.taskEnabled
                    onStep: (delta) => tile.page.stepRepeats(tile.taskKey, delta)
                }
                AppSwitch {
                    objectName: "enabled_" + tile.taskKey
                    checkable: false
                    checked: tile.active
                    enabled: tile.available
                    onClicked: tile.page.setEnabled(tile.taskKey, !tile.active)
                    Accessible.name: tile.title
                }
                // The keyboard's handle: Tab reaches it, Up and Down move the row.
                PressArea {
                    objectName: "handleKeys_" + tile.taskKey
                    implicitWidth: 24
                    implicitHeight: 24
                    ringRadius: 4
                    Accessible.name: L10n.tasksReorderHint
                    Keys.onUpPressed: tile.stepped(-1)
                    Keys.onDownPressed: tile.stepped(1)

                    MaterialIcon {
                        objectName: "handle_" + tile.taskKey
                        name: "drag_handle"
                        color: Theme.palette.textMuted
                        Accessible.name: L10n.tasksReorderHint

                        MouseArea {
                            id: handleArea
                            property real startY: 0
                            anchors.fill: parent
                            anchors.margins: -8
                            cursorShape: Qt.SizeVerCursor
                            preventStealing: true
                            onPressed: (mouse) => {
                                handleArea.startY = handleArea.mapToItem(null, mouse.x, mouse.y).y - tile.dragOffset;
                            }
                            onPositionChanged: (mouse) => {
                                tile.dragOffset = handleArea.mapToItem(null, mouse.x, mouse.y).y - handleArea.startY;
                                tile.dragMoved();
                            }
                            onReleased: {
                                tile.dropped();
                                tile.dragOffset = 0;
                            }
                            onCanceled: tile.dragOffset = 0
                        }
                    }
                }
            }
        }

        // The panel, built while the row is open.
        ColumnLayout {
            objectName: "panel_" + tile.taskKey
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            visible: tile.open
            spacing: 12
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.components.dividerThickness
                color: Theme.components.dividerColor
            }
            Repeater {
                model: tile.open ? tile.controls : null
                delegate: PanelControlView {
                    Layout.fillWidth: true
                    page: tile.page
                    taskKey: tile.taskKey
                }
            }
        }
    }
}
