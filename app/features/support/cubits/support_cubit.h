#pragma once

#include "support_state.h"

#include "core/async/repeating_flight.h"
#include "core/cubit.h"
#include "core/time/clock.h"
#include "services/account/auth_session.h"
#include "services/support/support_api.h"

#include <QHash>
#include <QMetaObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace bf {

class AuthService;
class StorageService;

// What the user has typed and not sent: the new ticket's category, subject
// and body, and a reply per ticket.
struct TicketDraft {
    TicketCategory category = TicketCategory::bot;
    QString subject;
    QString body;

    bool isEmpty() const { return subject.isEmpty() && body.isEmpty() && category == TicketCategory::bot; }
    bool operator==(const TicketDraft &) const = default;
};

struct SupportCubitOptions {
    // The backend base URL; the storage's by default.
    std::function<QString()> backendUrl;
};

// The Support tab's state: the contact links for everybody, the user's
// tickets polled every 120 s while the tab is shown and every 900 s
// otherwise, the session followed, and the ticket operations.
class SupportCubit : public Cubit<SupportState> {
    Q_OBJECT
public:
    static constexpr Millis kVisiblePoll{120'000};
    static constexpr Millis kHiddenPoll{900'000};

    SupportCubit(SupportApi &api, AuthService &auth, StorageService &storage, Clock &clock = systemClock(),
                 SupportCubitOptions options = {}, QObject *parent = nullptr);
    ~SupportCubit() override;

    void start();
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    // The running refresh (single flight): calls meanwhile cause one more pass.
    QCoro::Task<> refresh();
    // Each throws SupportException (unauthorized without a session) and, on
    // success, merges the ticket into the list while the session is the one
    // the request was made with.
    QCoro::Task<TicketDetail> open(QString id);
    QCoro::Task<TicketDetail> create(QString body, TicketCategory category, QString subject);
    QCoro::Task<TicketDetail> reply(QString id, QString body);
    QCoro::Task<TicketDetail> closeTicket(QString id);
    void close() override;

    // Drafts live in memory for this run and belong to the account that
    // typed them: a sign-out keeps them, a sign-in of another account drops
    // them, and nobody else ever reads them. Without a session there is none.
    TicketDraft newTicketDraft() const;
    void setNewTicketDraft(TicketDraft draft);
    QString replyDraft(const QString &ticketId) const;
    void setReplyDraft(const QString &ticketId, const QString &text);

    // The poll period now running; none before start.
    std::optional<Millis> pollPeriod() const { return m_pollPeriod; }

private:
    QString backendUrl() const;
    std::optional<QString> token() const;
    void _schedule();
    QCoro::Task<> _pass();
    void _upsert(const TicketSummary &summary);
    void onSession(const std::optional<AuthSession> &session);
    // The session's token; throws unauthorized without one.
    std::optional<QString> _requireToken() const;
    void _keep(const std::optional<QString> &madeWith, const TicketDetail &detail);
    // The signed-in account's e-mail; none when signed out.
    std::optional<QString> account() const;
    // True when the drafts are the signed-in account's; drops another's.
    bool _ownDrafts();

    SupportApi &m_api;
    AuthService &m_auth;
    StorageService &m_storage;
    Clock &m_clock;
    SupportCubitOptions m_options;
    QMetaObject::Connection m_sessionSubscription;
    std::unique_ptr<Timer> m_poll;
    std::optional<Millis> m_pollPeriod;
    bool m_visible = false;
    RepeatingFlight m_refresh;

    std::optional<QString> m_draftsOwner;
    TicketDraft m_newTicketDraft;
    QHash<QString, QString> m_replyDrafts;
};

} // namespace bf
