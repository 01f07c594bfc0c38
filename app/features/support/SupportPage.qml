pragma ComponentBehavior: Bound

import QtQuick
import Quenvale

// The Support tab: the new-request form, one request, or the list. A
// sign-out returns to the list; a request half written before a sign-out of
// the same account opens the form again.
Item {
    id: page

    property bool creating: Support.hasNewTicketDraft
    property string ticketId: ""

    objectName: "supportPage"

    function show(creating, ticketId) {
        page.creating = creating === true;
        page.ticketId = ticketId === undefined ? "" : ticketId;
    }

    Connections {
        target: Support
        function onSignedInChanged() {
            if (!Support.signedIn)
                page.show();
        }
    }

    // One of the three at a time, made anew when it is shown (the form
    // reads the draft and the request view loads its ticket on creation).
    Repeater {
        model: page.creating ? 1 : 0
        delegate: NewTicketForm {
            width: page.width
            height: page.height
            onBack: page.show()
            onCreated: (ticketId) => page.show(false, ticketId)
        }
    }
    Repeater {
        model: !page.creating && page.ticketId.length > 0 ? 1 : 0
        delegate: TicketView {
            width: page.width
            height: page.height
            ticketId: page.ticketId
            active: page.visible
            onBack: page.show()
        }
    }
    Repeater {
        model: !page.creating && page.ticketId.length === 0 ? 1 : 0
        delegate: TicketList {
            width: page.width
            height: page.height
            onNewTicket: page.show(true)
            onOpenTicket: (ticketId) => page.show(false, ticketId)
        }
    }
}
