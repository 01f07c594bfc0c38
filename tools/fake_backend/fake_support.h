#pragma once

#include "fake_http.h"

#include <QList>
#include <QString>

#include <optional>

namespace bf::fake {

struct FakeTicketMessage {
    QString id;
    // "user" or "admin"
    QString author;
    QString body;
    qint64 createdMs = 0;
};

struct FakeTicket {
    QString id;
    int number = 0;
    QString owner; // account e-mail
    QString category;
    QString subject;
    QString status = QStringLiteral("open");
    qint64 createdMs = 0;
    bool hasReply = false;
    QList<FakeTicketMessage> messages;

    qint64 lastMessageMs() const { return messages.isEmpty() ? createdMs : messages.last().createdMs; }
    Json summaryJson() const;
    Json detailJson() const;
};

// The support desk: published contacts and every account's tickets, numbered
// in creation order. A reply from support sets has_reply and waits for the
// user; opening the ticket clears has_reply; a reply of the user reopens a
// resolved ticket; a closed ticket takes no reply.
class FakeSupport {
public:
    FakeSupport();

    Json contacts = Json{{"telegram_url", "https://t.me/quenvale_support"}, {"max_url", "https://max.ru/quenvale"}};

    FakeTicket &create(const QString &owner, const QString &category, const QString &subject, const QString &body);
    FakeTicket *find(const QString &id);
    QList<FakeTicket> &tickets() { return m_tickets; }
    QList<FakeTicket> ticketsOf(const QString &owner) const;
    void addMessage(FakeTicket &ticket, const QString &author, const QString &body);
    // The support team's answer: has_reply and status waiting_user.
    void replyFromSupport(const QString &id, const QString &body);
    void clear()
    {
        m_tickets.clear();
        m_nextNumber = 1;
    }

    // The demo account's tickets: one answered, one resolved, one closed.
    void seedDemo(const QString &owner);

    static QString formatMs(qint64 ms);

private:
    QList<FakeTicket> m_tickets;
    int m_nextNumber = 1;
    int m_nextMessage = 1;
};

} // namespace bf::fake
