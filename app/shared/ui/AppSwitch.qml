import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A Basic switch with the theme's track and thumb.
Switch {
    id: control

    spacing: 10
    font: Theme.text.bodyMedium.font

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: !control.enabled ? Theme.components.switchTrackDisabled
            : control.checked ? Theme.components.switchTrackSelected
            : Theme.components.switchTrack
        border.width: 1.5
        border.color: control.checked ? Theme.components.switchTrackOutlineSelected : Theme.components.switchTrackOutline

        Rectangle {
            width: control.checked ? 18 : 14
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 3 : 5
            color: !control.enabled ? Theme.components.switchThumbDisabled
                : control.checked ? Theme.components.switchThumbSelected
                : Theme.components.switchThumb

            Behavior on x {
                NumberAnimation { duration: 120 }
            }
        }
        FocusRing {
            shown: control.visualFocus
            gap: bandGap
            radius: height / 2
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.scheme.onSurface
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
    }
}
