#pragma once

#include "services/support/support_exception.h"
#include "services/support/support_records.h"

#include <QString>

namespace bf {

class AppLocalizations;

QString ticketCategoryLabel(const AppLocalizations &l10n, TicketCategory category);
QString ticketStatusLabel(const AppLocalizations &l10n, TicketStatus status);
// The palette role of a status chip: "text", "accentStrong", "success", "textMuted".
QString ticketStatusColorRole(TicketStatus status);
QString supportErrorText(const AppLocalizations &l10n, SupportErrorKind kind);
// Local time as the UI locale's compact numeric date, ", ", hours and minutes.
QString formatDateTime(UtcTime time);

// The new-ticket form's limits and checks (the trimmed texts count).
inline constexpr int kSubjectMin = 3;
inline constexpr int kSubjectMax = 120;
inline constexpr int kBodyMax = 5000;
// The field's error once the form was submitted; empty when none.
QString subjectError(const AppLocalizations &l10n, const QString &subject, bool submitted);
QString bodyError(const AppLocalizations &l10n, const QString &body, bool submitted);

} // namespace bf
