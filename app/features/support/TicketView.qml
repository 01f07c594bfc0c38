import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// One request: its messages, the notes of a resolved or closed request, the
// reply box with "Close request", and the failure of the last action.
Flickable {
    id: view

    property string ticketId
    property bool active: true
    property int pollInterval: 30000
    signal back

    objectName: "ticketView"
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}
    Keys.onPressed: (event) => pageScroller.scrollByKey(event)

    PageScroller {
        id: pageScroller
        flickable: view
    }

    TicketViewModel {
        id: ticket
        objectName: "ticketViewModel"
        pollInterval: view.pollInterval
        active: view.active
        ticketId: view.ticketId
    }

    CloseTicketDialog {
        id: closeDialog
        onFinished: (result) => {
            if (result === true)
                ticket.closeTicket();
        }
    }

    ColumnLayout {
        id: column
        width: Math.min(Theme.components.contentMaxWidth, view.width - 48)
        x: (view.width - width) / 2
        y: 16
        spacing: 12

        ActionButton {
            objectName: "ticketBack"
            kind: "text"
            iconName: "arrow_back"
            text: L10n.supBack
            onClicked: {
                ticket.discardReply();
                view.back();
            }
        }

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: !ticket.hasDetail && ticket.errorText.length === 0
            running: visible
        }

        SelectableText {
            Layout.fillWidth: true
            visible: ticket.hasDetail
            text: ticket.headerText
            color: Theme.palette.textMuted
        }
        SelectableText {
            objectName: "ticketViewSubject"
            Layout.fillWidth: true
            visible: ticket.hasDetail
            text: ticket.subject
            textStyle: Theme.text.headlineSmall
            wrapMode: Text.Wrap
        }
        TicketStatusChip {
            objectName: "ticketStatus"
            visible: ticket.hasDetail
            label: ticket.statusLabel
            role: ticket.statusRole
        }

        // A poll tells only the messages that came: the others stay as laid out.
        Repeater {
            objectName: "ticketMessages"
            model: ticket.messages

            delegate: MessageBubble {}
        }

        SelectableText {
            objectName: "resolvedNote"
            Layout.fillWidth: true
            visible: ticket.status === "resolved"
            text: L10n.supResolvedNote
            color: Theme.palette.success
            wrapMode: Text.Wrap
        }
        SelectableText {
            objectName: "closedNote"
            Layout.fillWidth: true
            visible: ticket.status === "closed"
            text: L10n.supClosedNote
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            objectName: "replyBox"
            visible: ticket.hasDetail && ticket.status !== "closed"
            Layout.fillWidth: true
            spacing: 8

            AppTextArea {
                objectName: "replyField"
                Layout.fillWidth: true
                minimumLines: 3
                maximumLines: 8
                maximumLength: 5000
                placeholderText: L10n.supReplyHint
                enabled: !ticket.busy
                text: ticket.replyText
                onTextChanged: ticket.replyText = text
                onSubmitted: {
                    if (replySend.enabled)
                        ticket.sendReply();
                }
            }
            RowLayout {
                Layout.fillWidth: true

                ActionButton {
                    id: replySend
                    objectName: "replySend"
                    iconName: "send"
                    text: L10n.supSend
                    busy: ticket.busy
                    enabled: !ticket.busy
                    onClicked: ticket.sendReply()
                }
                Item {
                    Layout.fillWidth: true
                }
                AppButton {
                    objectName: "ticketClose"
                    kind: "text"
                    text: L10n.supClose
                    enabled: !ticket.busy
                    onClicked: closeDialog.open()
                }
            }
        }

        SelectableText {
            objectName: "ticketError"
            Layout.fillWidth: true
            visible: ticket.errorText.length > 0
            text: ticket.errorText
            color: Theme.scheme.error
            wrapMode: Text.Wrap
        }
    }
}
