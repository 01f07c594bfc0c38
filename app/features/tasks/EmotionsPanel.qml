pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quenvale

// The emotions panel: the nine icon chips, the walk and its delay.
ColumnLayout {
    id: panel

    required property TasksPageModel page
    readonly property var emotions: panel.page.block.emotions

    objectName: "emotionsPanel"
    spacing: 10

    component Chip: Rectangle {
        id: chip
        required property var modelData
        property bool usable: true
        signal toggled(string icon)
        objectName: "chip_" + chip.modelData.icon
        implicitWidth: chipRow.implicitWidth + 24
        implicitHeight: 32
        radius: 8
        opacity: chip.usable ? 1 : 0.5
        color: chip.modelData.selected ? Theme.scheme.primaryContainer : "transparent"
        border.width: 1
        border.color: chip.modelData.selected ? Theme.scheme.primary : Theme.scheme.outlineVariant

        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: chip.modelData.glyph
                size: 18
                color: chip.modelData.selected ? Theme.scheme.onPrimaryContainer : Theme.scheme.onSurfaceVariant
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.modelData.label
                textStyle: Theme.text.labelLarge
                color: chip.modelData.selected ? Theme.scheme.onPrimaryContainer : Theme.scheme.onSurface
            }
        }
        PressArea {
            anchors.fill: parent
            enabled: chip.usable
            ringRadius: chip.radius
            Accessible.role: Accessible.CheckBox
            Accessible.name: chip.modelData.label
            Accessible.checkable: true
            Accessible.checked: chip.modelData.selected
            onClicked: chip.toggled(chip.modelData.icon)
        }
    }

    SelectableText {
        Layout.fillWidth: true
        text: L10n.emotionsHint
        textStyle: Theme.text.bodySmall
        color: Theme.scheme.onSurfaceVariant
        wrapMode: Text.Wrap
    }
    WarningLine {
        Layout.fillWidth: true
        visible: !panel.emotions.present
        text: L10n.blockOldBot
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: panel.emotions.present
        spacing: 10

        FieldLabel {
            text: L10n.emotionsResources
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: panel.emotions.chips.filter(c => c.resource)
                delegate: Chip {
                    usable: panel.emotions.on
                    onToggled: (icon) => panel.page.toggleChip(icon)
                }
            }
        }
        FieldLabel {
            text: L10n.emotionsProblems
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: panel.emotions.chips.filter(c => !c.resource)
                delegate: Chip {
                    usable: panel.emotions.on
                    onToggled: (icon) => panel.page.toggleChip(icon)
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            AppCheckBox {
                id: walkBox
                objectName: "walkBox"
                Layout.alignment: Qt.AlignTop
                checkable: false
                checked: panel.emotions.walk
                enabled: panel.emotions.on
                onClicked: panel.page.setWalk(!panel.emotions.walk)
                Accessible.name: L10n.emotionsWalk
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                SelectableText {
                    Layout.fillWidth: true
                    text: L10n.emotionsWalk
                    color: Theme.scheme.onSurface
                    wrapMode: Text.Wrap
                }
                SelectableText {
                    Layout.fillWidth: true
                    text: L10n.emotionsWalkHint
                    textStyle: Theme.text.labelMedium
                    color: Theme.scheme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
            }
        }
        FieldLabel {
            text: L10n.emotionsWalkDelay
        }
        AutoField {
            Layout.fillWidth: true
            page: panel.page
            scope: "emotions"
            key: "walk_delay_min"
            kind: "walkDelay"
            maxLength: 3
            value: panel.emotions.walkDelay
            usable: panel.emotions.delayUsable
            forceSend: panel.emotions.forceDelay
            invalidText: L10n.emotionsWalkDelayInvalid(1, 720)
        }
    }
}
