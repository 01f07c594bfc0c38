/*
 * Joins the unreadable entries into one localized warning, or returns nothing when there are none.
 */
#include "unreadable_settings_message.h"

#include "features/bot/bot_labels.h"
#include "l10n/app_localizations.h"

#include <QStringList>

namespace bf {

std::optional<QString> unreadableSettingsMessage(const AppLocalizations &texts, const ReadIssues &issues)
{
    if (issues.isEmpty())
        return std::nullopt;
    QStringList pieces;
    for (const auto &[key, fields] : issues.entries()) {
        const QString title = taskTitle(texts, key);
        // An entry without fields gives the bare title; fields a and b give "Title (a, b)".
        pieces.append(fields.isEmpty()
                          ? title
                          : title + QStringLiteral(" (") + fields.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    return texts.tasksUnreadable(pieces.join(QStringLiteral(", ")));
}

} // namespace bf
