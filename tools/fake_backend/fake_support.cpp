/*
 * Holds support tickets in one list in creation order and turns them into JSON for a list or a
 * detail view. create and replyFromSupport both write through addMessage, which gives out message
 * ids and keeps the times within a ticket rising. A reply from support also changes the ticket's
 * status and reply mark. The references and pointers handed out point into the list, so they
 * should not be kept across a later create or clear.
 */
#include "fake_support.h"

#include <QDateTime>

namespace bf::fake {

QString FakeSupport::formatMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// The owner is left out of the wire object. The time of the last message is worked out from the
// messages and falls back to the creation time when there are none.
Json FakeTicket::summaryJson() const
{
    return Json{{"id", id.toStdString()},
                {"number", number},
                {"category", category.toStdString()},
                {"subject", subject.toStdString()},
                {"status", status.toStdString()},
                {"created_at", FakeSupport::formatMs(createdMs).toStdString()},
                {"last_message_at", FakeSupport::formatMs(lastMessageMs()).toStdString()},
                {"has_reply", hasReply}};
}

Json FakeTicket::detailJson() const
{
    // Starts from the summary, so a member added there shows up in the detail view too.
    Json json = summaryJson();
    Json list = Json::array();
    for (const FakeTicketMessage &m : messages)
        list.push_back(Json{{"id", m.id.toStdString()},
                            {"author", m.author.toStdString()},
                            {"body", m.body.toStdString()},
                            {"created_at", FakeSupport::formatMs(m.createdMs).toStdString()}});
    json["messages"] = list;
    return json;
}

FakeSupport::FakeSupport() = default;

FakeTicket &FakeSupport::create(const QString &owner, const QString &category, const QString &subject,
                                const QString &body)
{
    FakeTicket ticket;
    // Number and id come from the same counter: ticket 3 has the id "t3". clear restarts this
    // counter but not the one for messages.
    ticket.number = m_nextNumber++;
    ticket.id = QStringLiteral("t%1").arg(ticket.number);
    ticket.owner = owner;
    ticket.category = category;
    ticket.subject = subject;
    ticket.createdMs = QDateTime::currentMSecsSinceEpoch();
    m_tickets.append(ticket);
    // Works on the stored ticket, since append has copied the local one.
    addMessage(m_tickets.last(), QStringLiteral("user"), body);
    return m_tickets.last();
}

FakeTicket *FakeSupport::find(const QString &id)
{
    for (FakeTicket &ticket : m_tickets)
        if (ticket.id == id)
            return &ticket;
    return nullptr;
}

QList<FakeTicket> FakeSupport::ticketsOf(const QString &owner) const
{
    QList<FakeTicket> found;
    for (const FakeTicket &ticket : m_tickets)
        if (ticket.owner == owner)
            found.prepend(ticket);
    return found;
}

void FakeSupport::addMessage(FakeTicket &ticket, const QString &author, const QString &body)
{
    // At least 1 ms after the previous message, even if the clock stands still or goes back: with
    // the last one at 1000 and the clock at 1000, this gives 1001. The first message is measured
    // against the creation time.
    const qint64 at = std::max(QDateTime::currentMSecsSinceEpoch(), ticket.lastMessageMs() + 1);
    ticket.messages.append(FakeTicketMessage{QStringLiteral("m%1").arg(m_nextMessage++), author, body, at});
}

void FakeSupport::replyFromSupport(const QString &id, const QString &body)
{
    // An unknown id is ignored without a word to the caller.
    if (FakeTicket *ticket = find(id)) {
        addMessage(*ticket, QStringLiteral("admin"), body);
        ticket->hasReply = true;
        ticket->status = QStringLiteral("waiting_user");
    }
}

void FakeSupport::seedDemo(const QString &owner)
{
    FakeTicket &closed = create(owner, QStringLiteral("license"), QStringLiteral("Payment did not go through"),
                                QStringLiteral("The card was charged but the licence still shows as expired."));
    // Set before the next create, which may move the tickets and leave this reference dangling.
    closed.status = QStringLiteral("closed");
    FakeTicket &resolved = create(owner, QStringLiteral("launcher"), QStringLiteral("Launcher window is blank"),
                                  QStringLiteral("After the update the window stays white."));
    const QString resolvedId = resolved.id;
    replyFromSupport(resolvedId, QStringLiteral("Fixed in 1.1.17 — please update."));
    // Has to follow the reply, which sets waiting_user and the reply mark. Clearing the mark makes
    // the answer look already read.
    find(resolvedId)->status = QStringLiteral("resolved");
    find(resolvedId)->hasReply = false;
    FakeTicket &open =
        create(owner, QStringLiteral("bot"), QStringLiteral("The bot doesn't press “Battle”"),
               QStringLiteral("Since yesterday the bot stops in the arena lobby and never presses the Battle button."));
    // This ticket keeps what the reply sets, so the demo has one with an unread answer.
    replyFromSupport(open.id, QStringLiteral("Thanks! Could you send the last 50 lines of the bot log?"));
}

} // namespace bf::fake
