#include "ticket_view_model.h"

#include "cubits/support_cubit.h"
#include "support_widgets.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/ui/shown_text.h"

using namespace bf;

namespace {
constexpr int kPollMs = 30'000;

QString statusName(TicketStatus status)
{
    switch (status) {
    case TicketStatus::inProgress:
        return QStringLiteral("inProgress");
    case TicketStatus::waitingUser:
        return QStringLiteral("waitingUser");
    case TicketStatus::resolved:
        return QStringLiteral("resolved");
    case TicketStatus::closed:
        return QStringLiteral("closed");
    case TicketStatus::open:
        break;
    }
    return QStringLiteral("open");
}
} // namespace

TicketViewModel::TicketViewModel(QObject *parent)
    : QObject(parent), m_messages("message", {"fromSupport", "header", "body"})
{
    if (serviceLocator().isRegistered<SupportCubit>())
        m_cubit = &serviceLocator().get<SupportCubit>();
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_active)
            load(true);
    });
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, [this] {
        tellMessages();
        Q_EMIT textsChanged();
    });
}

TicketViewModel::~TicketViewModel() = default;

void TicketViewModel::setTicketId(const QString &id)
{
    if (id == m_ticketId)
        return;
    m_ticketId = id;
    m_detail.reset();
    m_failure.reset();
    tellMessages();
    m_replyText = m_cubit ? m_cubit->replyDraft(id) : QString();
    Q_EMIT ticketIdChanged();
    Q_EMIT detailChanged();
    Q_EMIT textsChanged();
    Q_EMIT replyTextChanged();
    if (id.isEmpty()) {
        m_poll.stop();
        return;
    }
    load(false);
    m_poll.start();
}

void TicketViewModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    if (active && !m_ticketId.isEmpty())
        load(true);
}

void TicketViewModel::setPollInterval(int ms)
{
    if (ms == m_poll.interval() || ms <= 0)
        return;
    m_poll.setInterval(ms);
    Q_EMIT pollIntervalChanged();
}

QString TicketViewModel::headerText() const
{
    if (!m_detail)
        return {};
    const AppLocalizations &l10n = AppLocalizations::of();
    return l10n.supNumber(m_detail->summary.number) + QStringLiteral(" · ")
        + ticketCategoryLabel(l10n, m_detail->summary.category);
}
QString TicketViewModel::subject() const { return m_detail ? shownText(m_detail->summary.subject) : QString(); }
QString TicketViewModel::status() const { return m_detail ? statusName(m_detail->summary.status) : QString(); }
QString TicketViewModel::statusLabel() const
{
    return m_detail ? ticketStatusLabel(AppLocalizations::of(), m_detail->summary.status) : QString();
}
QString TicketViewModel::statusRole() const
{
    return m_detail ? ticketStatusColorRole(m_detail->summary.status) : QString();
}
QString TicketViewModel::errorText() const
{
    return m_failure ? supportErrorText(AppLocalizations::of(), *m_failure) : QString();
}

void TicketViewModel::tellMessages()
{
    QList<KeyedListModel::Row> rows;
    if (m_detail) {
        rows.reserve(m_detail->messages.size());
        for (const TicketMessage &m : m_detail->messages)
            rows.append({QString::number(m.createdAt.micros) + (m.fromSupport ? u'S' : u'U') + m.body, messageMap(m)});
    }
    m_messages.setRows(std::move(rows));
}

QVariantMap TicketViewModel::messageMap(const TicketMessage &m)
{
    const AppLocalizations &l10n = AppLocalizations::of();
    return {
        {QStringLiteral("fromSupport"), m.fromSupport},
        {QStringLiteral("header"),
         (m.fromSupport ? l10n.supTeam() : l10n.supYou()) + QStringLiteral(" · ") + formatDateTime(m.createdAt)},
        {QStringLiteral("body"), boundedText(m.body)},
    };
}

void TicketViewModel::setReplyText(const QString &text)
{
    if (text == m_replyText)
        return;
    m_replyText = text;
    if (m_cubit)
        m_cubit->setReplyDraft(m_ticketId, text);
    Q_EMIT replyTextChanged();
}

void TicketViewModel::show(TicketDetail detail)
{
    m_detail = std::move(detail);
    tellMessages();
    Q_EMIT detailChanged();
    Q_EMIT textsChanged();
}

void TicketViewModel::showFailure(std::optional<SupportErrorKind> kind)
{
    m_failure = kind;
    Q_EMIT textsChanged();
}

void TicketViewModel::load(bool quiet)
{
    if (!m_cubit || m_ticketId.isEmpty())
        return;
    const quint64 sequence = ++m_sequence;
    auto task = [](QPointer<TicketViewModel> self, QPointer<SupportCubit> cubit, QString id, bool quiet,
                   quint64 sequence) -> QCoro::Task<> {
        try {
            TicketDetail detail = co_await cubit->open(id);
            if (self && self->m_sequence == sequence) {
                self->show(std::move(detail));
                self->showFailure(std::nullopt);
            }
        } catch (const SupportException &e) {
            if (self && !quiet && self->m_sequence == sequence)
                self->showFailure(e.kind());
        }
    };
    runDetached(task(QPointer<TicketViewModel>(this), m_cubit, m_ticketId, quiet, sequence),
                QStringLiteral("Поддержка: обращение не загрузилось: "), lcSupport);
}

void TicketViewModel::run(std::optional<QString> reply)
{
    const quint64 sequence = ++m_sequence;
    m_busy = true;
    Q_EMIT busyChanged();
    showFailure(std::nullopt);
    // A reply empties the field when it succeeds; no reply is the close action.
    auto task = [](QPointer<TicketViewModel> self, QPointer<SupportCubit> cubit, QString id,
                   std::optional<QString> reply, quint64 sequence) -> QCoro::Task<> {
        try {
            // Two statements: GCC 12 miscompiles co_await inside a conditional expression.
            TicketDetail detail;
            if (reply)
                detail = co_await cubit->reply(id, *reply);
            else
                detail = co_await cubit->closeTicket(id);
            if (!self)
                co_return;
            if (self->m_sequence == sequence)
                self->show(std::move(detail));
            if (reply)
                self->setReplyText(QString());
        } catch (const SupportException &e) {
            if (self)
                self->showFailure(e.kind());
        }
        if (self) {
            self->m_busy = false;
            Q_EMIT self->busyChanged();
        }
    };
    runDetached(task(QPointer<TicketViewModel>(this), m_cubit, m_ticketId, std::move(reply), sequence),
                QStringLiteral("Поддержка: действие не удалось: "), lcSupport);
}

void TicketViewModel::sendReply()
{
    const QString text = m_replyText.trimmed();
    if (text.isEmpty() || !m_cubit || m_busy)
        return;
    run(text);
}

void TicketViewModel::closeTicket()
{
    if (!m_cubit || m_busy)
        return;
    run(std::nullopt);
}

void TicketViewModel::discardReply() { setReplyText(QString()); }
