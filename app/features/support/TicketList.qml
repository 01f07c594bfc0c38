pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The Support tab's list view: header, intro, contacts, then either the
// sign-in hint or the user's requests.
Flickable {
    id: list

    signal newTicket
    signal openTicket(string ticketId)

    objectName: "ticketList"
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}
    Keys.onPressed: (event) => pageScroller.scrollByKey(event)

    PageScroller {
        id: pageScroller
        flickable: list
    }

    ColumnLayout {
        id: column
        width: Math.min(Theme.components.contentMaxWidth, list.width - 48)
        x: (list.width - width) / 2
        y: 24
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            SelectableText {
                Layout.fillWidth: true
                text: L10n.supTitle
                textStyle: Theme.text.headlineSmall
                wrapMode: Text.Wrap
            }
            AppIconButton {
                objectName: "supportRefresh"
                iconName: "refresh"
                label: L10n.supRefresh
                enabled: !Support.loading
                onClicked: Support.refresh()
                toolTip: L10n.supRefresh
            }
        }

        SelectableText {
            Layout.fillWidth: true
            text: L10n.supIntro
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }

        ContactCard {
            objectName: "telegramCard"
            visible: Support.telegramUrl.length > 0
            iconName: "send"
            hint: L10n.supTelegramHint
            buttonText: L10n.supTelegram
            url: Support.telegramUrl
        }
        ContactCard {
            objectName: "maxCard"
            visible: Support.maxUrl.length > 0
            iconName: "chat_bubble"
            hint: L10n.supMaxHint
            buttonText: L10n.supMax
            url: Support.maxUrl
        }

        Rectangle {
            objectName: "signInHint"
            visible: !Support.signedIn
            Layout.fillWidth: true
            implicitHeight: hintRow.implicitHeight + 24
            color: Theme.components.cardColor
            radius: Theme.components.cardRadius
            border.width: Theme.components.cardBorderWidth
            border.color: Theme.components.cardBorder

            RowLayout {
                id: hintRow
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 12

                MaterialIcon {
                    name: "lock"
                    size: 22
                    color: Theme.palette.textMuted
                }
                SelectableText {
                    Layout.fillWidth: true
                    text: L10n.supSignInHint
                    wrapMode: Text.Wrap
                }
            }
        }

        ColumnLayout {
            visible: Support.signedIn
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12

            RowLayout {
                Layout.fillWidth: true

                SelectableText {
                    Layout.fillWidth: true
                    text: L10n.supListTitle
                    textStyle: Theme.text.titleMedium
                    wrapMode: Text.Wrap
                }
                ActionButton {
                    objectName: "supportNew"
                    iconName: "add"
                    text: L10n.supNew
                    onClicked: list.newTicket()
                }
            }

            SelectableText {
                objectName: "supportListError"
                Layout.fillWidth: true
                visible: Support.errorText.length > 0
                text: Support.errorText
                color: Theme.scheme.error
                wrapMode: Text.Wrap
            }

            BusyIndicator {
                objectName: "supportSpinner"
                Layout.alignment: Qt.AlignHCenter
                visible: Support.loading && !Support.loaded
                running: visible
            }

            SelectableText {
                objectName: "supportEmpty"
                Layout.fillWidth: true
                visible: !(Support.loading && !Support.loaded) && Support.tickets.count === 0
                text: L10n.supEmpty
                color: Theme.palette.textMuted
                wrapMode: Text.Wrap
            }

            // A poll tells only the tickets that changed; the other rows stay.
            Repeater {
                objectName: "ticketRows"
                model: Support.loading && !Support.loaded ? null : Support.tickets

                delegate: TicketRow {
                    id: ticketRow
                    objectName: "ticketRow"
                    onActivated: list.openTicket(Support.tickets.keyAt(ticketRow.index))
                }
            }
        }
    }
}
