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

    // A wheel of two-digit numbers: dragged, turned by the mouse wheel,
    // stepped by Up and Down, or set by typing its digits. A full entry (two
    // digits, or one that no second digit could follow) moves on to `next`.
    component Wheel: Tumbler {
        id: wheel

        property Item next: null
        // The digits typed so far, cleared after a pause.
        property string typed: ""
        property real wheelTurn: 0

        function step(delta) {
            wheel.currentIndex = (wheel.currentIndex + delta + wheel.count) % wheel.count;
        }
        function type(digit) {
            const text = pause.running ? wheel.typed + digit : digit;
            const value = Number(text);
            if (text.length === 2 && value >= wheel.count) {
                // Too big as a pair: the new digit starts a new entry.
                wheel.typed = "";
                wheel.type(digit);
                return;
            }
            wheel.currentIndex = value;
            const full = text.length === 2 || value * 10 >= wheel.count;
            wheel.typed = full ? "" : text;
            if (full) {
                pause.stop();
                if (wheel.next)
                    wheel.next.forceActiveFocus(Qt.TabFocusReason);
            } else {
                pause.restart();
            }
        }

        implicitWidth: 64
        implicitHeight: 160
        visibleItemCount: 5
        focusPolicy: Qt.StrongFocus
        Keys.onUpPressed: wheel.step(-1)
        Keys.onDownPressed: wheel.step(1)
        Keys.onPressed: (event) => {
            if (event.text.length === 1 && event.text >= "0" && event.text <= "9") {
                wheel.type(event.text);
                event.accepted = true;
            }
        }

        Timer {
            id: pause
            interval: 1500
        }
        // One step per notch; a touchpad's small turns add up to one.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (event) => {
                wheel.wheelTurn += event.angleDelta.y;
                while (Math.abs(wheel.wheelTurn) >= 120) {
                    const up = wheel.wheelTurn > 0;
                    wheel.step(up ? -1 : 1);
                    wheel.wheelTurn += up ? -120 : 120;
                }
            }
        }
        FocusRing {
            shown: wheel.activeFocus
            radius: 8
        }
    }

    onOpened: hours.forceActiveFocus(Qt.TabFocusReason)

    ColumnLayout {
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
                delegate: digits
                next: minutes
            }
            AppText {
                text: ":"
                textStyle: Theme.text.titleLarge
            }
            Wheel {
                id: minutes
                objectName: "pickerMinutes"
                model: 60
                delegate: digits
            }
        }
        // The toolkit's own buttons, in the UI language, laid out as every
        // other dialog's: the confirming one filled, on the right.
        DialogButtonBox {
            id: buttons
            objectName: "pickerButtons"
            Layout.alignment: Qt.AlignRight
            spacing: 8
            background: null
            // The accepting role is 0.
            delegate: ActionButton {
                kind: DialogButtonBox.buttonRole === 0 ? "filled" : "text"
                dialogDefault: DialogButtonBox.buttonRole === 0
            }
            // Made once the delegate is there: Ok | Cancel of the toolkit's
            // standard buttons, in the Gnome layout (3), Cancel then OK.
            Component.onCompleted: {
                buttons.buttonLayout = 3;
                buttons.standardButtons = 0x00000400 | 0x00400000;
            }
            onAccepted: picker.done({ hour: hours.currentIndex, minute: minutes.currentIndex })
            onRejected: picker.done(null)
        }
    }
}
