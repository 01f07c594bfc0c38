import QtQuick
import QtQuick.Templates as T
import Quenvale

// A text field with the theme's input look; `error` draws the error border.
// The right button gives the usual menu of a text (none of Cut and Copy in a
// password field).
// It draws itself in full, so it stands on the controls' template with the
// Basic style's sizing and placeholder: a screen of these fields loads no style.
T.TextField {
    id: control

    property bool error: false

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: Theme.components.inputPadding
    leftPadding: padding + 4
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.text.bodyMedium.font
    color: Theme.text.bodyMedium.color
    placeholderTextColor: Theme.components.inputHintColor
    selectionColor: Theme.scheme.primary
    selectedTextColor: Theme.scheme.onPrimary

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)

        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        textFormat: Text.PlainText
        horizontalAlignment: control.effectiveHorizontalAlignment
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    TextContextMenu {
        target: control
    }

    background: FieldFrame {
        field: control
        error: control.error
    }
}
