import QtQuick
import QtQuick.Layouts
import Quenvale

// Four figures side by side: status, task, cycles and errors.
Rectangle {
    id: bar

    required property BotPageModel page

    implicitHeight: row.implicitHeight + 24
    radius: Theme.components.cardRadius
    color: Theme.components.cardColor
    border.width: Theme.components.cardBorderWidth
    border.color: Theme.components.cardBorder

    component Figure: ColumnLayout {
        id: figure
        property string label
        property string value
        property color valueColor: Theme.palette.text
        property string valueName
        spacing: 4
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        AppText {
            Layout.fillWidth: true
            text: figure.label
            textStyle: Theme.text.labelSmall
            color: Theme.palette.textMuted
            font.letterSpacing: 0.8
            elide: Text.ElideRight
        }
        // The value as a plain text: a working bot changes the cycle figure
        // with nearly every line, and a text edit lays out a document each
        // time. The selectable text stands in while the pointer is over it,
        // and stays while it holds the focus, a selection or its menu.
        Item {
            id: valueBox
            // The selectable text while it stands in, and whether it holds the
            // focus, a selection or its menu.
            readonly property SelectableText editor: valueEditor.item as SelectableText
            readonly property bool editorHeld: valueBox.editor !== null
                && (valueBox.editor.activeFocus || valueBox.editor.selectedText.length > 0 || valueBox.editor.menuOpen)
            // Whether that keeps it: held at once, let go a moment later.
            property bool held: false
            onEditorHeldChanged: {
                if (valueBox.editorHeld)
                    valueBox.held = true;
                else
                    letGo.restart();
            }
            Layout.fillWidth: true
            implicitWidth: shownValue.implicitWidth
            implicitHeight: shownValue.implicitHeight

            AppText {
                id: shownValue
                objectName: figure.valueName
                width: parent.width
                visible: !valueEditor.active
                text: figure.value
                textStyle: Theme.text.titleMedium
                color: figure.valueColor
                wrapMode: Text.Wrap
            }
            HoverHandler {
                id: valueHover
            }
            // A let-go counts after the event that made it: a menu that closes
            // hides before it gives the text back its focus and selection.
            Timer {
                id: letGo
                interval: 0
                onTriggered: valueBox.held = valueBox.editorHeld
            }
            Loader {
                id: valueEditor
                width: parent.width
                active: valueHover.hovered || valueBox.held
                sourceComponent: SelectableText {
                    textStyle: Theme.text.titleMedium
                    wrapMode: TextEdit.Wrap
                }
                // Bound here, where the figure is in scope.
                onLoaded: {
                    const edit = valueBox.editor;
                    edit.objectName = figure.valueName + "Editor";
                    edit.text = Qt.binding(() => figure.value);
                    edit.color = Qt.binding(() => figure.valueColor);
                }
            }
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        Figure {
            Layout.preferredWidth: 2
            label: bar.page.upper(L10n.statStatus)
            value: bar.page.statusText
            valueColor: Theme.palette[bar.page.statusColorRole]
            valueName: "statusValue"
        }
        Figure {
            Layout.preferredWidth: 2
            label: bar.page.upper(L10n.statTask)
            value: bar.page.taskText
            valueColor: bar.page.taskMuted ? Theme.palette.textMuted : Theme.palette.text
            valueName: "taskValue"
        }
        Figure {
            label: bar.page.upper(L10n.statCycles)
            value: bar.page.cycles
            valueName: "cyclesValue"
        }
        Figure {
            label: bar.page.upper(L10n.statErrors)
            value: bar.page.errors
            valueColor: Theme.palette[bar.page.errorsColorRole]
            valueName: "errorsValue"
        }
    }
}
