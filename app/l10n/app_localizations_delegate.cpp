/*
 * Answers two questions about a locale: whether its language code is one of twelve fixed codes,
 * and which catalogue object to use, a job it hands straight to lookupAppLocalizations.
 */
#include "l10n/app_localizations_delegate.h"

#include "l10n/app_localizations.h"

namespace bf {

bool AppLocalizationsDelegate::isSupported(const AppLocale &locale) const
{
    // Built once, on the first call; matching is exact and case-sensitive, so "DE" fails.
    static const QStringList languages = {
        QStringLiteral("de"),
        QStringLiteral("en"),
        QStringLiteral("es"),
        QStringLiteral("fr"),
        QStringLiteral("hi"),
        QStringLiteral("it"),
        QStringLiteral("ja"),
        QStringLiteral("ko"),
        QStringLiteral("pt"),
        QStringLiteral("ru"),
        QStringLiteral("tr"),
        QStringLiteral("zh"),
    };
    return languages.contains(locale.language);
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const AppLocale &locale) const
{
    return lookupAppLocalizations(locale);
}

bool AppLocalizationsDelegate::shouldReload(const AppLocalizationsDelegate &) const { return false; }

} // namespace bf
