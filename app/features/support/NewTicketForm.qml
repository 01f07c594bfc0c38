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
    Keys.onPressed: (event) => pageScroller.scrollByKey(event)

    PageScroller {
        id: pageScroller
        flickable: form
    }

    NewTicketFormModel {
        id: draft
        objectName: "newTicketModel"
        onCreated: (ticketId) => form.created(ticketId)
    }

    function leave() {
        draft.discard();
        form.back();
    }

    // Typing goes to the first text field as soon as the form shows (the
    // topic before it has a choice made already).
    Component.onCompleted: subject.forceActiveFocus()

    ColumnLayout {
        id: column
        width: Math.min(Theme.components.contentMaxWidth, form.width - 48)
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

        SelectableText {
            Layout.fillWidth: true
            text: L10n.supNew
            textStyle: Theme.text.headlineSmall
            wrapMode: Text.Wrap
        }

        SelectableText {
            Layout.fillWidth: true
            text: L10n.supCategory
            textStyle: Theme.text.labelLarge
            color: Theme.palette.textMuted
        }
        AppComboBox {
            id: category
            objectName: "categoryField"
            Layout.fillWidth: true
            model: draft.categories
            currentIndex: draft.category
            enabled: !draft.sending
            Accessible.name: L10n.supCategory
            onActivated: (index) => draft.category = index
        }

        SelectableText {
            Layout.fillWidth: true
            text: L10n.supSubject
            textStyle: Theme.text.labelLarge
            color: Theme.palette.textMuted
        }
        AppTextField {
            id: subject
            objectName: "subjectField"
            Layout.fillWidth: true
            placeholderText: L10n.supSubjectHint
            maximumLength: draft.subjectMax
            enabled: !draft.sending
            error: draft.subjectError.length > 0
            text: draft.subject
            selectByMouse: true
            Accessible.name: L10n.supSubject
            onTextChanged: draft.subject = text
        }
        RowLayout {
            Layout.fillWidth: true
            SelectableText {
                objectName: "subjectError"
                Layout.fillWidth: true
                text: draft.subjectError
                textStyle: Theme.text.bodySmall
                color: Theme.scheme.error
            }
            SelectableText {
                text: draft.subject.length + " / " + draft.subjectMax
                textStyle: Theme.text.bodySmall
                color: Theme.palette.textMuted
            }
        }

        SelectableText {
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
            onSubmitted: {
                if (formSend.enabled)
                    draft.send();
            }
        }
        SelectableText {
            objectName: "bodyError"
            Layout.fillWidth: true
            visible: draft.bodyError.length > 0
            text: draft.bodyError
            textStyle: Theme.text.bodySmall
            color: Theme.scheme.error
        }

        SelectableText {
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
                id: formSend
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
