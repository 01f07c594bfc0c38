#pragma once

#include "features/tasks/settings_texts.h"

namespace bf {

class AppLocalizations;

// The settings messages' texts from the application's catalogue.
class CatalogueSettingsTexts final : public SettingsTexts {
public:
    explicit CatalogueSettingsTexts(const AppLocalizations &l) : l(l) {}

    QString settingsRejected() const override;
    QString settingsRejectedTasks() const override;
    QString settingsRejectedTaskOrder() const override;
    QString settingsNotWritten(const QString &error) const override;
    QString settingsNotConfirmed() const override;
    QString settingsNotSaved() const override;
    QString tasksUnreadable(const QString &fields) const override;
    QString taskTitle(const QString &key) const override;

private:
    const AppLocalizations &l;
};

} // namespace bf
