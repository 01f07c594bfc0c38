#include "support_cubit.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/storage/storage_service.h"
#include "services/account/auth_service.h"

#include <QPointer>

namespace bf {

SupportCubit::SupportCubit(SupportApi &api, AuthService &auth, StorageService &storage, Clock &clock,
                           SupportCubitOptions options, QObject *parent)
    : Cubit<SupportState>(SupportState{}, parent), m_api(api), m_auth(auth), m_storage(storage), m_clock(clock),
      m_options(std::move(options))
{
}

SupportCubit::~SupportCubit() = default;

QString SupportCubit::backendUrl() const
{
    return m_options.backendUrl ? m_options.backendUrl() : m_storage.getBackendUrl();
}

std::optional<QString> SupportCubit::token() const
{
    const auto &session = m_auth.session();
    if (!session || session->botToken.isEmpty())
        return std::nullopt;
    return session->botToken;
}

void SupportCubit::start()
{
    if (!m_sessionSubscription)
        m_sessionSubscription = connect(&m_auth, &AuthService::sessionStream, this, &SupportCubit::onSession);
    runDetached(refresh(), QStringLiteral("Поддержка: обновление не удалось: "), lcSupport);
    _schedule();
}

void SupportCubit::onSession(const std::optional<AuthSession> &session)
{
    if (session) {
        _ownDrafts();
        runDetached(refresh(), QStringLiteral("Поддержка: обновление не удалось: "), lcSupport);
        return;
    }
    SupportState next;
    next.telegramUrl = state().telegramUrl;
    next.maxUrl = state().maxUrl;
    emitState(next);
}

void SupportCubit::_schedule()
{
    if (!m_poll) {
        m_poll = m_clock.createTimer(this);
        connect(m_poll.get(), &Timer::timeout, this,
                [this] { runDetached(refresh(), QStringLiteral("Поддержка: обновление не удалось: "), lcSupport); });
    }
    m_poll->stop();
    m_pollPeriod = m_visible ? kVisiblePoll : kHiddenPoll;
    m_poll->start(*m_pollPeriod, true);
}

void SupportCubit::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    _schedule();
    if (visible)
        runDetached(refresh(), QStringLiteral("Поддержка: обновление не удалось: "), lcSupport);
}

QCoro::Task<> SupportCubit::refresh()
{
    QPointer<SupportCubit> self(this);
    return m_refresh.run([this] { return _pass(); }, [self] { return !self || self->isClosed(); });
}

QCoro::Task<> SupportCubit::_pass()
{
    QPointer<SupportCubit> self(this);
    const QString base = backendUrl();
    const std::optional<QString> t = token();
    if (isClosed())
        co_return;
    emitState(state().copyWith({.signedIn = t.has_value(), .loading = t.has_value()}));
    const SupportContacts contacts = co_await m_api.contacts(base);
    if (!self || isClosed())
        co_return;
    if (!contacts.isEmpty())
        emitState(state().copyWith({.telegramUrl = contacts.telegramUrl, .maxUrl = contacts.maxUrl}));
    if (!t)
        co_return;
    try {
        QList<TicketSummary> list = co_await m_api.tickets(base, *t);
        if (!self || isClosed())
            co_return;
        if (token() != t) {
            emitState(state().copyWith({.loading = false}));
            co_return;
        }
        emitState(state().copyWith({.tickets = std::move(list), .loaded = true, .loading = false, .clearError = true}));
    } catch (const SupportException &e) {
        if (!self || isClosed())
            co_return;
        // A failure of the previous user's request is not shown to the next.
        if (token() != t) {
            emitState(state().copyWith({.loading = false}));
            co_return;
        }
        emitState(state().copyWith({.loading = false, .error = e.kind()}));
    }
}

void SupportCubit::_upsert(const TicketSummary &summary)
{
    if (isClosed())
        return;
    QList<TicketSummary> list = state().tickets;
    bool found = false;
    for (TicketSummary &ticket : list) {
        if (ticket.id == summary.id) {
            ticket = summary;
            found = true;
        }
    }
    if (!found)
        list.prepend(summary);
    emitState(state().copyWith({.tickets = std::move(list), .loaded = true}));
}

std::optional<QString> SupportCubit::_requireToken() const
{
    const std::optional<QString> t = token();
    if (!t)
        throw SupportException(SupportErrorKind::unauthorized);
    return t;
}

void SupportCubit::_keep(const std::optional<QString> &madeWith, const TicketDetail &detail)
{
    // A result that arrives after a sign-out or another sign-in is not kept.
    if (token() == madeWith)
        _upsert(detail.summary);
}

// Each operation calls the client directly: GCC 12 loses the copies of a
// coroutine's by-value arguments when they come through a lambda's captures.
QCoro::Task<TicketDetail> SupportCubit::open(QString id)
{
    const auto t = _requireToken();
    QPointer<SupportCubit> self(this);
    TicketDetail detail = co_await m_api.ticket(backendUrl(), *t, id);
    if (self)
        _keep(t, detail);
    co_return detail;
}

QCoro::Task<TicketDetail> SupportCubit::create(QString body, TicketCategory category, QString subject)
{
    const auto t = _requireToken();
    QPointer<SupportCubit> self(this);
    TicketDetail detail = co_await m_api.create(backendUrl(), *t, body, category, subject);
    if (self)
        _keep(t, detail);
    co_return detail;
}

QCoro::Task<TicketDetail> SupportCubit::reply(QString id, QString body)
{
    const auto t = _requireToken();
    const std::optional<QString> author = account();
    QPointer<SupportCubit> self(this);
    TicketDetail detail = co_await m_api.reply(backendUrl(), *t, id, body);
    if (self) {
        _keep(t, detail);
        // What was sent is no draft any more, whether or not a view is left
        // to clear its field; a text typed since stays.
        if (author && m_draftsOwner == author && m_replyDrafts.value(id).trimmed() == body)
            m_replyDrafts.remove(id);
    }
    co_return detail;
}

QCoro::Task<TicketDetail> SupportCubit::closeTicket(QString id)
{
    const auto t = _requireToken();
    QPointer<SupportCubit> self(this);
    TicketDetail detail = co_await m_api.close(backendUrl(), *t, id);
    if (self)
        _keep(t, detail);
    co_return detail;
}

std::optional<QString> SupportCubit::account() const
{
    const auto &session = m_auth.session();
    if (!session)
        return std::nullopt;
    return session->email;
}

bool SupportCubit::_ownDrafts()
{
    const std::optional<QString> current = account();
    if (!current)
        return false;
    if (m_draftsOwner != current) {
        m_newTicketDraft = {};
        m_replyDrafts.clear();
        m_draftsOwner = current;
    }
    return true;
}

TicketDraft SupportCubit::newTicketDraft() const
{
    const std::optional<QString> current = account();
    return current && m_draftsOwner == current ? m_newTicketDraft : TicketDraft{};
}

void SupportCubit::setNewTicketDraft(TicketDraft draft)
{
    if (_ownDrafts())
        m_newTicketDraft = std::move(draft);
}

QString SupportCubit::replyDraft(const QString &ticketId) const
{
    const std::optional<QString> current = account();
    return current && m_draftsOwner == current ? m_replyDrafts.value(ticketId) : QString();
}

void SupportCubit::setReplyDraft(const QString &ticketId, const QString &text)
{
    if (!_ownDrafts())
        return;
    if (text.isEmpty())
        m_replyDrafts.remove(ticketId);
    else
        m_replyDrafts.insert(ticketId, text);
}

void SupportCubit::close()
{
    if (m_poll)
        m_poll->stop();
    disconnect(m_sessionSubscription);
    CubitBase::close();
}

} // namespace bf
