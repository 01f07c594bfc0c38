import QtQuick
import QtQuick.Layouts
import Quenvale

// One control of a task's panel, drawn by its kind.
ColumnLayout {
    id: view

    required property TasksPageModel page
    required property string taskKey
    required property string controlId
    required property string kind
    required property string key
    required property string label
    required property string title
    required property string subtitle
    required property string hintStyle
    required property var value
    required property string valueText
    required property bool usable
    required property bool dimmed
    required property bool warning
    required property var optionLabels
    required property int maxLength
    required property string fieldKey
    required property bool fieldUsable
    required property bool forceSend

    readonly property string prefix: view.taskKey + "_" + view.controlId

    spacing: 6
    opacity: view.dimmed ? 0.5 : 1

    SelectableText {
        Layout.fillWidth: true
        visible: view.kind === "description"
        text: view.valueText
        color: Theme.scheme.onSurfaceVariant
        wrapMode: Text.Wrap
    }

    FieldLabel {
        Layout.fillWidth: true
        visible: view.label.length > 0
        text: view.label
    }

    SettingSwitch {
        Layout.fillWidth: true
        visible: view.kind === "toggle" || view.kind === "powerCeiling"
        control.objectName: "switch_" + view.prefix
        title: view.title
        subtitle: view.kind === "toggle" ? view.subtitle : ""
        smallSubtitle: view.hintStyle === "small"
        checked: view.kind === "toggle" || view.kind === "powerCeiling" ? view.value : false
        usable: view.usable
        warning: view.warning
        onClicked: view.page.toggle(view.taskKey, view.controlId)
    }

    TaskDropdown {
        Layout.fillWidth: true
        visible: view.kind === "dropdown"
        objectName: "dropdown_" + view.prefix
        labels: view.optionLabels
        current: view.kind === "dropdown" ? view.value : 0
        hint: view.subtitle
        onChosen: (index) => view.page.choose(view.taskKey, view.controlId, index)
    }

    // Only fields have a page: the field of another control holds no state.
    AutoField {
        readonly property bool isField: view.kind === "int" || view.kind === "powerCeiling"
        Layout.fillWidth: true
        visible: isField
        page: isField ? view.page : null
        scope: view.taskKey
        key: view.kind === "powerCeiling" ? view.fieldKey : view.key
        kind: view.kind === "powerCeiling" ? "powerCeiling" : "int"
        value: view.kind === "powerCeiling" ? view.valueText : view.value
        usable: view.kind === "powerCeiling" ? view.fieldUsable : view.usable
        forceSend: view.forceSend
        maxLength: view.kind === "powerCeiling" ? 8 : view.maxLength
        invalidText: view.kind === "powerCeiling" ? L10n.arenaInvalidPowerCeiling : L10n.arenaInvalidInt
        hint: view.subtitle
    }
}
