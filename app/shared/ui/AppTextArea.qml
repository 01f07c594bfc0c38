import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A multi-line text field with the theme's input look: at least
// `minimumLines` and at most `maximumLines` lines tall, then it scrolls
// inside; `maximumLength` caps the text and shows a counter; `error` draws
// the error border. The right button gives the usual menu of a text.
// Tab and Shift+Tab move the focus on, as in every other field (a tab is
// never typed), and Ctrl+Enter asks for the text to be sent (`submitted`).
ScrollView {
    id: root

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property int minimumLines: 3
    property int maximumLines: 8
    property int maximumLength: -1
    property bool error: false
    readonly property real lineHeight: metrics.height

    signal submitted()

    implicitHeight: Math.min(Math.max(area.implicitHeight, minimumLines * lineHeight + area.topPadding + area.bottomPadding),
                             maximumLines * lineHeight + area.topPadding + area.bottomPadding)
    ScrollBar.vertical: AppScrollBar {}

    FontMetrics {
        id: metrics
        font: area.font
    }

    TextArea {
        id: area

        padding: Theme.components.inputPadding
        bottomPadding: root.maximumLength > 0 ? Theme.components.inputPadding + 14 : Theme.components.inputPadding
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        selectByMouse: true
        font: Theme.text.bodyMedium.font
        color: Theme.text.bodyMedium.color
        placeholderTextColor: Theme.components.inputHintColor
        selectionColor: Theme.scheme.primary
        selectedTextColor: Theme.scheme.onPrimary
        Accessible.name: area.placeholderText

        Keys.onTabPressed: (event) => area.moveFocus(event, true)
        Keys.onBacktabPressed: (event) => area.moveFocus(event, false)
        Keys.onReturnPressed: (event) => area.submitByKey(event)
        Keys.onEnterPressed: (event) => area.submitByKey(event)

        function moveFocus(event, forward) {
            event.accepted = true;
            const next = area.nextItemInFocusChain(forward);
            if (next && next !== area)
                next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        }
        function submitByKey(event) {
            if (!(event.modifiers & Qt.ControlModifier)) {
                event.accepted = false;
                return;
            }
            event.accepted = true;
            if (!event.isAutoRepeat)
                root.submitted();
        }

        onTextChanged: {
            if (root.maximumLength > 0 && area.length > root.maximumLength)
                area.remove(root.maximumLength, area.length);
        }

        TextContextMenu {
            target: area
        }

        background: Rectangle {
            radius: Theme.components.inputRadius
            color: Theme.components.inputFill
            border.width: area.activeFocus ? Theme.components.inputBorderFocusedWidth : Theme.components.inputBorderWidth
            border.color: !area.enabled ? Theme.components.inputBorderDisabled
                : root.error ? Theme.components.inputBorderError
                : area.activeFocus ? Theme.components.inputBorderFocused
                : Theme.components.inputBorder

            Text {
                visible: root.maximumLength > 0
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6
                text: area.length + " / " + root.maximumLength
                color: Theme.components.inputHintColor
                font.pixelSize: 11
                textFormat: Text.PlainText
            }
        }
    }
}
