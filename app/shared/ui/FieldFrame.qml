import QtQuick
import Quenvale

// A text field's frame in the theme's input look: the accent border while the
// field has the focus, `error` the error border.
Rectangle {
    id: frame

    required property Item field
    property bool error: false

    implicitWidth: 200
    radius: Theme.components.inputRadius
    color: Theme.components.inputFill
    border.width: frame.field.activeFocus ? Theme.components.inputBorderFocusedWidth : Theme.components.inputBorderWidth
    border.color: !frame.field.enabled ? Theme.components.inputBorderDisabled
        : frame.error ? Theme.components.inputBorderError
        : frame.field.activeFocus ? Theme.components.inputBorderFocused
        : Theme.components.inputBorder
}
