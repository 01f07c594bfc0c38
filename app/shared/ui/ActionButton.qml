import QtQuick
import Quenvale

// An AppButton with an optional icon before its text (the icon font's name)
// and a small spinner in the icon's place while `busy`. A solid one centres
// its icon and text together.
AppButton {
    id: control

    property string iconName
    property real iconSize: 18
    property bool busy: false

    contentItem: ButtonLabel {
        opacity: control.kind === "solid" && !control.enabled ? 0.5 : 1
        text: control.text
        font: control.font
        color: control.foregroundColor
        iconName: control.iconName
        iconSize: control.iconSize
        busy: control.busy
        centred: control.kind === "solid"
    }
}
