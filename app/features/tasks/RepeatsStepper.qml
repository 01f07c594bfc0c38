import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The run count of a row: minus, "×" and the count, plus.
RowLayout {
    id: stepper

    property int count: 1
    property bool canDecrease: true
    property bool canIncrease: true
    property bool taskEnabled: true
    property string objectPrefix
    signal step(int delta)
    // The muted colour a step further towards the text: a thin glyph drawn in
    // it falls under 3:1 where the page's glow lies behind it.
    readonly property color offColor: Qt.tint(Theme.palette.textMuted, Theme.withAlpha(Theme.scheme.onSurface, 0.25))

    spacing: 0

    AppIconButton {
        id: minus
        objectName: stepper.objectPrefix + "Minus"
        implicitWidth: 28
        implicitHeight: 28
        iconName: "remove"
        label: L10n.taskRepeatsTooltip
        enabled: stepper.canDecrease
        iconColor: minus.enabled ? Theme.scheme.onSurface : stepper.offColor
        disabledOpacity: 1
        onClicked: stepper.step(-1)
        toolTip: L10n.taskRepeatsTooltip
    }
    AppText {
        objectName: stepper.objectPrefix + "Count"
        Layout.minimumWidth: 40
        horizontalAlignment: Text.AlignHCenter
        text: "×" + stepper.count
        font.bold: true
        color: stepper.taskEnabled ? Theme.scheme.onSurface : Theme.palette.textMuted
    }
    AppIconButton {
        id: plus
        objectName: stepper.objectPrefix + "Plus"
        implicitWidth: 28
        implicitHeight: 28
        iconName: "add"
        label: L10n.taskRepeatsTooltip
        enabled: stepper.canIncrease
        iconColor: plus.enabled ? Theme.scheme.onSurface : stepper.offColor
        disabledOpacity: 1
        onClicked: stepper.step(1)
        toolTip: L10n.taskRepeatsTooltip
    }
}
