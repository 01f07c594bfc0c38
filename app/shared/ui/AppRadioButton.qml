import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A Basic radio button with the theme's ring and dot, the same colours as
// the theme's check box.
RadioButton {
    id: control

    spacing: 10
    font: Theme.text.bodyMedium.font
    hoverEnabled: true

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        color: "transparent"
        border.width: Theme.components.checkBoxBorderWidth
        border.color: control.checked ? Theme.components.checkBoxFill : Theme.components.checkBoxBorder
        opacity: control.enabled ? 1 : 0.38

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: Theme.components.checkBoxFill
            visible: control.checked
        }
        // The pointer's and the keyboard focus's halo.
        Rectangle {
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: 18
            z: -1
            color: control.down ? Theme.components.overlayPressed
                 : control.hovered ? Theme.components.overlayHovered
                 : control.visualFocus ? Theme.components.overlayFocused : "transparent"
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? Theme.scheme.onSurface : Theme.palette.textMuted
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
    }
}
