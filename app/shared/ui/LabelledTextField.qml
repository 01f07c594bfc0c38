import QtQuick
import Quenvale

// A text field in the theme's input look whose label sits in the field and
// floats to its top edge once the field has focus or text. It stands on Qt
// Quick's text input alone, without the controls' templates: the sign-in
// page's fields show before the controls' modules are read. The right button
// gives the usual menu of a text (none of Cut and Copy in a password field).
TextInput {
    id: field

    property string label
    readonly property bool floated: field.activeFocus || field.text.length > 0

    leftPadding: Theme.components.inputPadding + 4
    rightPadding: Theme.components.inputPadding
    topPadding: field.label.length > 0 ? 22 : Theme.components.inputPadding
    bottomPadding: 8
    height: 52
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.text.bodyLarge.font
    color: Theme.text.bodyMedium.color
    selectionColor: Theme.scheme.primary
    selectedTextColor: Theme.scheme.onPrimary
    selectByMouse: true
    activeFocusOnTab: true
    clip: true
    Accessible.name: field.label

    FieldFrame {
        anchors.fill: parent
        z: -1
        field: field
    }

    Text {
        x: Theme.components.inputPadding
        y: field.floated ? 6 : (field.height - height) / 2
        text: field.label
        color: field.activeFocus ? Theme.palette.accent : Theme.components.inputHintColor
        font.family: Theme.text.bodyMedium.font.family
        font.pixelSize: field.floated ? 11 : 15
        textFormat: Text.PlainText
        Behavior on y {
            NumberAnimation { duration: 120 }
        }
    }

    TextContextMenu {
        target: field
    }
}
