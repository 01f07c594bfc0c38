#include "rejected_settings_message.h"

#include "features/bot/bot_labels.h"
#include "l10n/app_localizations.h"

namespace bf {

QString rejectedSettingsMessage(const AppLocalizations &texts, const RejectedReasons &rejected)
{
    static const QString kWriteFailure = QStringLiteral("config.json");
    std::optional<QString> notWritten;
    RejectedReasons refused;
    for (const auto &[key, reason] : rejected) {
        if (key == kWriteFailure) {
            if (!notWritten)
                notWritten = reason;
        } else {
            refused.append({key, reason});
        }
    }

    QStringList lines;
    if (!refused.isEmpty()) {
        lines.append(texts.settingsRejected());
        for (const auto &[key, reason] : refused) {
            QString label;
            if (key == QLatin1String("tasks"))
                label = texts.settingsRejectedTasks();
            else if (key == QLatin1String("task_order"))
                label = texts.settingsRejectedTaskOrder();
            else
                label = taskTitle(texts, key);
            lines.append(label + QStringLiteral(" — ") + reason);
        }
    }
    if (notWritten)
        lines.append(texts.settingsNotWritten(*notWritten));
    return lines.join(QLatin1Char('\n'));
}

} // namespace bf
