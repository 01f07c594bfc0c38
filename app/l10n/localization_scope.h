#pragma once

#include "core/language/app_locale.h"
#include "l10n/qt_translations.h"

#include <QObject>

#include <memory>

namespace bf {

class AppLocalizations;

// The catalogue of the current UI language, and what follows the language
// outside the catalogue: Qt's own translations of the standard controls and
// the default QLocale that dates and times are written in.
class LocalizationScope : public QObject {
    Q_OBJECT
public:
    explicit LocalizationScope(QObject *parent = nullptr);
    ~LocalizationScope() override;

    // The application's scope, which the views read through L10n. Lives as
    // long as the process.
    static LocalizationScope &instance();

    // Loads the catalogue of a supported locale through the catalogue's
    // delegate; the current locale again changes nothing. An unsupported
    // locale is refused with a warning and the current catalogue stays.
    void setLocale(const AppLocale &locale);

    const AppLocale &locale() const { return m_locale; }
    // None until the first setLocale.
    const AppLocalizations *catalogue() const { return m_catalogue.get(); }

signals:
    void localeChanged();

private:
    AppLocale m_locale;
    std::unique_ptr<AppLocalizations> m_catalogue;
    QtTranslations m_qtTranslations;
};

} // namespace bf
