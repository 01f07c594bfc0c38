pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// A 24-hour time picker: hours and minutes on two wheels. It finishes with
// { hour, minute } when the user picks, with null otherwise.
AppDialog {
    id: picker

    property int hour: 8
    property int minute: 0

    objectName: "timePicker"

    function openAt(hour, minute) {
        picker.hour = hour;
        picker.minute = minute;
        hours.currentIndex = hour;
        minutes.currentIndex = minute;
        picker.open();
    }

    component Wheel: Tumbler {
        id: wheel
        implicitWidth: 64
        implicitHeight: 160
        visibleItemCount: 5
        delegate: AppText {
            required property int modelData
            required property int index
            text: (modelData < 10 ? "0" : "") + modelData
            textStyle: Theme.text.titleLarge
            color: Theme.scheme.onSurface
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
        }
    }

    contentItem: ColumnLayout {
        spacing: 16

        AppText {
            text: L10n.travelAddTime
            textStyle: Theme.text.titleMedium
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Wheel {
                id: hours
                objectName: "pickerHours"
                model: 24
            }
            AppText {
                text: ":"
                textStyle: Theme.text.titleLarge
            }
            Wheel {
                id: minutes
                objectName: "pickerMinutes"
                model: 60
            }
        }
        // The toolkit's own buttons, in the UI language.
        DialogButtonBox {
            id: buttons
            objectName: "pickerButtons"
            Layout.alignment: Qt.AlignRight
            standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel
            background: null
            onAccepted: picker.done({ hour: hours.currentIndex, minute: minutes.currentIndex })
            onRejected: picker.done(null)
        }
    }
}
