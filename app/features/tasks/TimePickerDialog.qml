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

    // A two-digit number on a wheel, dimmed away from the middle.
    Component {
        id: digits
        AppText {
            required property int modelData
            required property int index
            readonly property real displacement: Tumbler.displacement
            text: (modelData < 10 ? "0" : "") + modelData
            textStyle: Theme.text.titleLarge
            color: Theme.scheme.onSurface
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(displacement) / 2.5
        }
    }

    ColumnLayout {
        spacing: 16

        AppText {
            text: L10n.travelAddTime
            textStyle: Theme.text.titleMedium
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Tumbler {
                id: hours
                objectName: "pickerHours"
                implicitWidth: 64
                implicitHeight: 160
                visibleItemCount: 5
                model: 24
                delegate: digits
            }
            AppText {
                text: ":"
                textStyle: Theme.text.titleLarge
            }
            Tumbler {
                id: minutes
                objectName: "pickerMinutes"
                implicitWidth: 64
                implicitHeight: 160
                visibleItemCount: 5
                model: 60
                delegate: digits
            }
        }
        // The toolkit's own buttons, in the UI language.
        DialogButtonBox {
            id: buttons
            objectName: "pickerButtons"
            Layout.alignment: Qt.AlignRight
            // Ok | Cancel of the toolkit's standard buttons.
            standardButtons: 0x00000400 | 0x00400000
            background: null
            onAccepted: picker.done({ hour: hours.currentIndex, minute: minutes.currentIndex })
            onRejected: picker.done(null)
        }
    }
}
