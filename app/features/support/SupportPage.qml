import QtQuick
import Quenvale

// The Support tab: the new-request form, one request, or the list. A
// sign-out returns to the list; a request half written before a sign-out of
// the same account opens the form again.
Item {
    id: page

    property bool creating: Support.hasNewTicketDraft
    property string ticketId: ""
    property bool wasSignedIn: Support.signedIn

    objectName: "supportPage"

    function show(creating, ticketId) {
        page.creating = creating === true;
        page.ticketId = ticketId === undefined ? "" : ticketId;
    }

    Connections {
        target: Support
        function onSignedInChanged() {
            if (page.wasSignedIn && !Support.signedIn)
                page.show();
            page.wasSignedIn = Support.signedIn;
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: page.creating ? formView : (page.ticketId.length > 0 ? ticketView : listView)
    }

    Component {
        id: listView
        TicketList {
            onNewTicket: page.show(true)
            onOpenTicket: (ticketId) => page.show(false, ticketId)
        }
    }
    Component {
        id: formView
        NewTicketForm {
            onBack: page.show()
            onCreated: (ticketId) => page.show(false, ticketId)
        }
    }
    Component {
        id: ticketView
        TicketView {
            ticketId: page.ticketId
            active: page.visible
            onBack: page.show()
        }
    }
}
