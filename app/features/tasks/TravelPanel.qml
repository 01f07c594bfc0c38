pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quenvale

// The travel panel: cyclic, watch ad, when to send (with the send times of a
// schedule) and which travel to pick.
ColumnLayout {
    id: panel

    required property TasksPageModel page
    readonly property var travel: panel.page.block.travel

    objectName: "travelPanel"
    spacing: 10

    component ModeChoice: RowLayout {
        id: choice
        property int mode
        property string title
        property string hint
        property bool selected: false
        signal chosen()
        spacing: 4
        AppRadioButton {
            objectName: "travelMode" + choice.mode
            Layout.alignment: Qt.AlignTop
            checkable: false
            checked: choice.selected
            onClicked: choice.chosen()
            Accessible.name: choice.title
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            SelectableText {
                Layout.fillWidth: true
                text: choice.title
                color: Theme.scheme.onSurface
                wrapMode: Text.Wrap
            }
            SelectableText {
                Layout.fillWidth: true
                text: choice.hint
                textStyle: Theme.text.labelMedium
                color: Theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
    }

    SettingSwitch {
        Layout.fillWidth: true
        visible: panel.travel.available
        control.objectName: "travelCyclicSwitch"
        title: L10n.taskCyclic
        subtitle: panel.travel.cyclic ? L10n.taskCyclicOn : L10n.taskCyclicOff
        iconName: panel.travel.cyclic ? "repeat_on" : "repeat"
        checked: panel.travel.cyclic
        onClicked: panel.page.setTravelCyclic(!panel.travel.cyclic)
    }
    SelectableText {
        Layout.fillWidth: true
        text: L10n.travelHint
        color: Theme.scheme.onSurfaceVariant
        wrapMode: Text.Wrap
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: panel.travel.available
        spacing: 10

        WarningLine {
            Layout.fillWidth: true
            visible: !panel.travel.cyclic
            text: L10n.travelOneOffHint
        }
        SettingSwitch {
            Layout.fillWidth: true
            control.objectName: "travelWatchAdSwitch"
            title: L10n.taskWatchAd
            subtitle: panel.travel.watchAdSubtitle
            checked: panel.travel.watchAd
            usable: panel.travel.watchAdUsable
            onClicked: panel.page.setTravelWatchAd(!panel.travel.watchAd)
        }
        FieldLabel {
            text: L10n.travelMode
        }
        ModeChoice {
            Layout.fillWidth: true
            mode: TasksPageModel.Asap
            selected: panel.travel.mode === TasksPageModel.Asap
            onChosen: panel.page.chooseTravelMode(TasksPageModel.Asap)
            title: L10n.travelModeAsap
            hint: L10n.travelModeAsapHint
        }
        ModeChoice {
            Layout.fillWidth: true
            mode: TasksPageModel.Scheduled
            selected: panel.travel.mode === TasksPageModel.Scheduled
            onChosen: panel.page.chooseTravelMode(TasksPageModel.Scheduled)
            title: L10n.travelModeScheduled
            hint: L10n.travelModeScheduledHint
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: panel.travel.mode === TasksPageModel.Scheduled
            spacing: 8

            FieldLabel {
                text: L10n.travelSendTimes
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: panel.travel.times
                    delegate: Rectangle {
                        id: timeChip
                        required property string modelData
                        objectName: "time_" + timeChip.modelData
                        implicitWidth: timeRow.implicitWidth + 20
                        implicitHeight: 32
                        radius: 8
                        color: Theme.scheme.secondaryContainer
                        Row {
                            id: timeRow
                            anchors.centerIn: parent
                            spacing: 4
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: timeChip.modelData
                                textStyle: Theme.text.labelLarge
                                color: Theme.scheme.onSecondaryContainer
                            }
                            AppIconButton {
                                objectName: "deleteTime_" + timeChip.modelData
                                anchors.verticalCenter: parent.verticalCenter
                                implicitWidth: 22
                                implicitHeight: 22
                                iconName: "close"
                                iconColor: Theme.scheme.onSecondaryContainer
                                label: timeChip.modelData
                                onClicked: panel.page.deleteTravelTime(timeChip.modelData)
                            }
                        }
                    }
                }
                AppButton {
                    objectName: "addTimeButton"
                    kind: "outlined"
                    text: "+ " + L10n.travelAddTime
                    enabled: panel.travel.canAdd
                    onClicked: picker.openAt(panel.travel.pickerHour, panel.travel.pickerMinute)
                }
            }
            SelectableText {
                Layout.fillWidth: true
                visible: panel.travel.atLimit
                text: L10n.travelTimesLimit(12)
                textStyle: Theme.text.bodySmall
                color: Theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            SelectableText {
                objectName: "travelNoTimes"
                Layout.fillWidth: true
                visible: panel.travel.noTimes
                text: L10n.travelNoTimes
                textStyle: Theme.text.bodySmall
                color: Theme.scheme.error
                wrapMode: Text.Wrap
            }
        }
        FieldLabel {
            text: L10n.travelDuration
        }
        TaskDropdown {
            objectName: "travelDuration"
            Layout.fillWidth: true
            labels: [L10n.travelDurationFast, L10n.travelDurationLong]
            current: panel.travel.duration
            hint: L10n.travelDurationHint
            onChosen: (index) => panel.page.setTravelDuration(index)
        }
    }

    TimePickerDialog {
        id: picker
        onFinished: (result) => {
            if (result !== null)
                panel.page.addTravelTime(result.hour, result.minute);
        }
    }
}
