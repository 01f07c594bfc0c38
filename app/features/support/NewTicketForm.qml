pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The new-request form: topic, summary and details, validated after the
// first "Send" and then on every keystroke; every control is disabled while
// it sends.
Flickable {
    id: form

    signal back
    signal created(string ticketId)

    objectName: "newTicketForm"
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}

    NewTicketFormModel {
        id: draft
        objectName: "newTicketModel"
        onCreated: (ticketId) => form.created(ticketId)
    }

    function leave() {
        draft.discard();
        form.back();
    }

    ColumnLayout {
        id: column
        width: Math.min(640, form.width - 48)
        x: (form.width - width) / 2
        y: 16
        spacing: 12

        ActionButton {
            objectName: "formBack"
            kind: "text"
            iconName: "arrow_back"
            text: L10n.supBack
            enabled: !draft.sending
            onClicked: form.leave()
        }

        AppText {
            Layout.fillWidth: true
            text: L10n.supNew
            textStyle: Theme.text.headlineSmall
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            text: L10n.supCategory
            textStyle: Theme.text.labelLarge
            color: Theme.palette.textMuted
        }
        ComboBox {
            id: category
            objectName: "categoryField"
            Layout.fillWidth: true
            implicitHeight: 48
            model: draft.categories
            currentIndex: draft.category
            enabled: !draft.sending
            font: Theme.text.bodyLarge.font
            Accessible.name: L10n.supCategory
            onActivated: (index) => draft.category = index

            contentItem: Text {
                leftPadding: 12
                rightPadding: category.indicator.width + 12
                text: category.displayText
                font: category.font
                color: Theme.palette.text
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            indicator: MaterialIcon {
                x: category.width - width - 12
                y: (category.height - height) / 2
                name: "arrow_drop_down"
                color: Theme.palette.textMuted
            }
            delegate: ItemDelegate {
                id: option

                required property int index
                required property string modelData
                width: category.width
                highlighted: category.highlightedIndex === option.index
                contentItem: Text {
                    text: option.modelData
                    font: category.font
                    color: Theme.palette.text
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    color: option.highlighted ? Theme.palette.accentSoft : "transparent"
                }
            }
            background: Rectangle {
                radius: Theme.components.inputRadius
                color: Theme.components.inputFill
                border.width: category.activeFocus ? Theme.components.inputBorderFocusedWidth : Theme.components.inputBorderWidth
                border.color: category.activeFocus ? Theme.components.inputBorderFocused : Theme.components.inputBorder
            }
            popup.background: Rectangle {
                color: Theme.palette.surfaceHigh
                radius: 8
                border.width: 1
                border.color: Theme.palette.border
            }
        }

        LabelledTextField {
            objectName: "subjectField"
            Layout.fillWidth: true
            label: L10n.supSubject
            placeholderText: activeFocus ? L10n.supSubjectHint : ""
            maximumLength: draft.subjectMax
            enabled: !draft.sending
            error: draft.subjectError.length > 0
            text: draft.subject
            onTextChanged: draft.subject = text
        }
        RowLayout {
            Layout.fillWidth: true
            AppText {
                objectName: "subjectError"
                Layout.fillWidth: true
                text: draft.subjectError
                textStyle: Theme.text.bodySmall
                color: Theme.scheme.error
            }
            AppText {
                text: draft.subject.length + " / " + draft.subjectMax
                textStyle: Theme.text.bodySmall
                color: Theme.palette.textMuted
            }
        }

        AppText {
            Layout.fillWidth: true
            text: L10n.supBody
            textStyle: Theme.text.labelLarge
            color: Theme.palette.textMuted
        }
        AppTextArea {
            objectName: "bodyField"
            Layout.fillWidth: true
            minimumLines: 5
            maximumLines: 10
            maximumLength: draft.bodyMax
            placeholderText: L10n.supBodyHint
            enabled: !draft.sending
            error: draft.bodyError.length > 0
            text: draft.body
            onTextChanged: draft.body = text
        }
        AppText {
            objectName: "bodyError"
            Layout.fillWidth: true
            visible: draft.bodyError.length > 0
            text: draft.bodyError
            textStyle: Theme.text.bodySmall
            color: Theme.scheme.error
        }

        AppText {
            objectName: "formError"
            Layout.fillWidth: true
            visible: draft.errorText.length > 0
            text: draft.errorText
            color: Theme.scheme.error
            wrapMode: Text.Wrap
        }

        RowLayout {
            spacing: 8

            ActionButton {
                objectName: "formSend"
                iconName: "send"
                text: L10n.supSend
                busy: draft.sending
                enabled: !draft.sending
                onClicked: draft.send()
            }
            AppButton {
                objectName: "formCancel"
                kind: "text"
                text: L10n.btnCancel
                enabled: !draft.sending
                onClicked: form.leave()
            }
        }
    }
}
