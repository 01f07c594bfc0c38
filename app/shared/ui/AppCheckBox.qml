import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A Basic check box with the theme's box.
CheckBox {
    id: control

    // The label's and the empty box's colours, for a check box on a surface of its own.
    property color labelColor: Theme.scheme.onSurface
    property color boxBorderColor: Theme.components.checkBoxBorder
    property color boxFillColor: Theme.components.checkBoxFill
    property color checkColor: Theme.components.checkBoxCheck
    property color ringColor: Theme.palette.text

    spacing: 10
    font: Theme.text.bodyMedium.font

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: Theme.components.checkBoxRadius
        color: control.checkState !== Qt.Unchecked ? control.boxFillColor : "transparent"
        border.width: control.checkState !== Qt.Unchecked ? 0 : Theme.components.checkBoxBorderWidth
        border.color: control.boxBorderColor
        opacity: control.enabled ? 1 : 0.38

        Text {
            anchors.centerIn: parent
            visible: control.checkState !== Qt.Unchecked
            text: control.checkState === Qt.PartiallyChecked ? "remove" : "check"
            font: Theme.iconFont(16)
            color: control.checkColor
        }
        FocusRing {
            shown: control.visualFocus
            gap: bandGap
            border.color: control.ringColor
            radius: parent.radius + gap
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? control.labelColor : Theme.palette.textMuted
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
    }
}
