#include "support_controller.h"

#include "cubits/support_cubit.h"
#include "support_widgets.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "services/web/web_link.h"
#include "shared/state/registry_instance.h"
#include "shared/ui/shown_text.h"

#include <QQmlEngine>

using namespace bf;

SupportController::SupportController(SupportCubit *cubit, QObject *parent)
    : QObject(parent), m_cubit(cubit),
      m_tickets("ticket",
                {"id", "numberText", "subject", "hasReply", "statusLabel", "statusRole", "categoryLabel", "dateText"})
{
    if (!m_cubit)
        return;
    m_signedIn = m_cubit->state().signedIn;
    connect(m_cubit, &CubitBase::changed, this, [this] {
        Q_EMIT stateChanged();
        Q_EMIT textsChanged();
        rebuild();
        if (m_cubit->state().signedIn != m_signedIn) {
            m_signedIn = m_cubit->state().signedIn;
            Q_EMIT signedInChanged();
        }
    });
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, [this] {
        Q_EMIT textsChanged();
        rebuild();
    });
    rebuild();
}

SupportController *SupportController::create(QQmlEngine *, QJSEngine *jsEngine)
{
    auto *controller = new SupportController(registryInstance<SupportCubit>(jsEngine, "SupportCubit"));
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

QString SupportController::telegramUrl() const
{
    return m_cubit ? m_cubit->state().telegramUrl.value_or(QString()) : QString();
}
QString SupportController::maxUrl() const { return m_cubit ? m_cubit->state().maxUrl.value_or(QString()) : QString(); }
bool SupportController::loading() const { return m_cubit && m_cubit->state().loading; }
bool SupportController::loaded() const { return m_cubit && m_cubit->state().loaded; }
int SupportController::unread() const { return m_cubit ? m_cubit->state().unread() : 0; }
bool SupportController::hasNewTicketDraft() const { return m_cubit && !m_cubit->newTicketDraft().isEmpty(); }

QString SupportController::errorText() const
{
    if (!m_cubit || !m_cubit->state().error)
        return {};
    return supportErrorText(AppLocalizations::of(), *m_cubit->state().error);
}

QVariantMap SupportController::ticketMap(const TicketSummary &ticket)
{
    const AppLocalizations &l10n = AppLocalizations::of();
    return {
        {QStringLiteral("id"), ticket.id},
        {QStringLiteral("numberText"), l10n.supNumber(ticket.number)},
        {QStringLiteral("subject"), shownText(ticket.subject)},
        {QStringLiteral("hasReply"), ticket.hasReply},
        {QStringLiteral("statusLabel"), ticketStatusLabel(l10n, ticket.status)},
        {QStringLiteral("statusRole"), ticketStatusColorRole(ticket.status)},
        {QStringLiteral("categoryLabel"), ticketCategoryLabel(l10n, ticket.category)},
        {QStringLiteral("dateText"), formatDateTime(ticket.lastMessageAt)},
    };
}

void SupportController::rebuild()
{
    if (!m_cubit)
        return;
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_cubit->state().tickets.size());
    for (const TicketSummary &ticket : m_cubit->state().tickets)
        rows.append({ticket.id, ticketMap(ticket)});
    m_tickets.setRows(std::move(rows));
}

void SupportController::refresh()
{
    if (m_cubit)
        runDetached(m_cubit->refresh(), QStringLiteral("Поддержка: обновление не удалось: "), lcSupport);
}

void SupportController::openLink(const QString &url) { openWebLink(url); }
