#include "catalogue_settings_texts.h"

#include "features/bot/bot_labels.h"
#include "l10n/app_localizations.h"

namespace bf {

QString CatalogueSettingsTexts::settingsRejected() const { return l.settingsRejected(); }
QString CatalogueSettingsTexts::settingsRejectedTasks() const { return l.settingsRejectedTasks(); }
QString CatalogueSettingsTexts::settingsRejectedTaskOrder() const { return l.settingsRejectedTaskOrder(); }
QString CatalogueSettingsTexts::settingsNotWritten(const QString &error) const { return l.settingsNotWritten(error); }
QString CatalogueSettingsTexts::settingsNotConfirmed() const { return l.settingsNotConfirmed(); }
QString CatalogueSettingsTexts::settingsNotSaved() const { return l.settingsNotSaved(); }
QString CatalogueSettingsTexts::tasksUnreadable(const QString &fields) const { return l.tasksUnreadable(fields); }
QString CatalogueSettingsTexts::taskTitle(const QString &key) const { return bf::taskTitle(l, key); }

} // namespace bf
