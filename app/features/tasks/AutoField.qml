import QtQuick
import QtQuick.Layouts
import Quenvale

// A settings text field that saves by itself: 1 s after the last edit, on
// leaving it and on Enter. A text that is no valid value shows `invalidText`.
ColumnLayout {
    id: field

    required property TasksPageModel page
    required property string scope
    required property string key
    property string kind: "int"
    property var value
    property bool usable: true
    property bool forceSend: false
    property string invalidText
    property string hint
    property int maxLength: 9
    property alias input: input

    spacing: 4
    opacity: field.usable ? 1 : 0.6

    AutoFieldModel {
        id: logic
        page: field.page
        scope: field.scope
        key: field.key
        kind: field.kind
        value: field.value
        usable: field.usable
        forceSend: field.forceSend
    }

    AppTextField {
        id: input
        objectName: "field_" + field.scope + "_" + field.key
        Layout.preferredWidth: 180
        enabled: field.usable
        error: logic.invalid
        text: logic.text
        maximumLength: field.maxLength > 0 ? field.maxLength : 32767
        inputMethodHints: field.kind === "powerCeiling" ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
        validator: RegularExpressionValidator {
            regularExpression: field.kind === "powerCeiling" ? /[0-9.,]*/ : /[0-9]*/
        }
        onTextEdited: logic.edit(input.text)
        onActiveFocusChanged: logic.setFocused(input.activeFocus)
        onAccepted: logic.submit()
        Accessible.name: field.key
    }
    SelectableText {
        Layout.fillWidth: true
        visible: logic.invalid
        text: field.invalidText
        textStyle: Theme.text.bodySmall
        color: Theme.scheme.error
        wrapMode: Text.Wrap
    }
    AppText {
        Layout.fillWidth: true
        visible: field.hint.length > 0
        text: field.hint
        textStyle: Theme.text.bodySmall
        color: Theme.scheme.onSurfaceVariant
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    Component.onDestruction: logic.leave()
}
