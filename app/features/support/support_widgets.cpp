#include "support_widgets.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_formats.h"

#include <QLocale>

namespace bf {

QString ticketCategoryLabel(const AppLocalizations &l10n, TicketCategory category)
{
    switch (category) {
    case TicketCategory::bot:
        return l10n.supCatBot();
    case TicketCategory::launcher:
        return l10n.supCatLauncher();
    case TicketCategory::license:
        return l10n.supCatLicense();
    case TicketCategory::other:
        break;
    }
    return l10n.supCatOther();
}

QString ticketStatusLabel(const AppLocalizations &l10n, TicketStatus status)
{
    switch (status) {
    case TicketStatus::inProgress:
        return l10n.supStatusInProgress();
    case TicketStatus::waitingUser:
        return l10n.supStatusWaitingUser();
    case TicketStatus::resolved:
        return l10n.supStatusResolved();
    case TicketStatus::closed:
        return l10n.supStatusClosed();
    case TicketStatus::open:
        break;
    }
    return l10n.supStatusOpen();
}

QString ticketStatusColorRole(TicketStatus status)
{
    switch (status) {
    case TicketStatus::waitingUser:
        return QStringLiteral("accentStrong");
    case TicketStatus::resolved:
        return QStringLiteral("success");
    case TicketStatus::closed:
        return QStringLiteral("textMuted");
    case TicketStatus::open:
    case TicketStatus::inProgress:
        break;
    }
    return QStringLiteral("text");
}

QString supportErrorText(const AppLocalizations &l10n, SupportErrorKind kind)
{
    switch (kind) {
    case SupportErrorKind::rateLimited:
        return l10n.supErrRateLimited();
    case SupportErrorKind::unauthorized:
        return l10n.supErrUnauthorized();
    case SupportErrorKind::network:
    case SupportErrorKind::insecureUrl:
        return l10n.supErrNetwork();
    case SupportErrorKind::closed:
        return l10n.supErrClosed();
    case SupportErrorKind::notFound:
    case SupportErrorKind::invalid:
    case SupportErrorKind::unknown:
        break;
    }
    return l10n.supErrGeneric();
}

QString formatDateTime(UtcTime time)
{
    const QDateTime local = time.toDateTime().toLocalTime();
    const QLocale locale;
    return locale.toString(local.date(), QLocale::ShortFormat) + QStringLiteral(", ")
        + formatShortTime(local.time(), locale);
}

QString subjectError(const AppLocalizations &l10n, const QString &subject, bool submitted)
{
    return submitted && subject.trimmed().size() < kSubjectMin ? l10n.supSubjectTooShort() : QString();
}

QString bodyError(const AppLocalizations &l10n, const QString &body, bool submitted)
{
    return submitted && body.trimmed().isEmpty() ? l10n.supBodyEmpty() : QString();
}

} // namespace bf
