/*
 * Finds the text catalogue in use and creates new ones by locale. Readers go through of(), which
 * takes what a LocalizationScope holds, while lookupAppLocalizations() builds the subclass for a
 * language. The supported list and the lookup's branches are separate and must be kept in step: a
 * listed language without a branch throws when it is loaded.
 */
#include "l10n/app_localizations.h"

#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_delegate.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_hi.h"
#include "l10n/app_localizations_it.h"
#include "l10n/app_localizations_ja.h"
#include "l10n/app_localizations_ko.h"
#include "l10n/app_localizations_pt.h"
#include "l10n/app_localizations_ru.h"
#include "l10n/app_localizations_tr.h"
#include "l10n/app_localizations_zh.h"
#include "l10n/app_localizations_zh_hant.h"
#include "l10n/localization_scope.h"

#include <stdexcept>

namespace bf {

// The scope gives a pointer that is null before a locale is set; the throw here lets callers use
// the reference without a check.
const AppLocalizations &AppLocalizations::of(const LocalizationScope &scope)
{
    if (const AppLocalizations *catalogue = scope.catalogue())
        return *catalogue;
    throw std::logic_error("AppLocalizations.of: no catalogue is installed in this localization scope "
                           "(LocalizationScope::setLocale has not run)");
}

const AppLocalizations &AppLocalizations::of() { return of(LocalizationScope::instance()); }

const AppLocalizationsDelegate &AppLocalizations::delegate()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const AppLocalizationsDelegate instance;
    return instance;
}

const QList<AppLocale> &AppLocalizations::supportedLocales()
{
    // Thirteen entries for twelve language codes, because zh appears twice: plain and with script
    // Hant.
    static const QList<AppLocale> locales = {
        {QStringLiteral("de"), {}, {}},
        {QStringLiteral("en"), {}, {}},
        {QStringLiteral("es"), {}, {}},
        {QStringLiteral("fr"), {}, {}},
        {QStringLiteral("hi"), {}, {}},
        {QStringLiteral("it"), {}, {}},
        {QStringLiteral("ja"), {}, {}},
        {QStringLiteral("ko"), {}, {}},
        {QStringLiteral("pt"), {}, {}},
        {QStringLiteral("ru"), {}, {}},
        {QStringLiteral("tr"), {}, {}},
        {QStringLiteral("zh"), {}, {}},
        {QStringLiteral("zh"), QStringLiteral("Hant"), {}},
    };
    return locales;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const AppLocale &locale)
{
    const QString &language = locale.language;
    // Has to come before the plain zh branch, which tests the language alone and would take zh
    // with Hant too. With this order zh plus Hant gives AppLocalizationsZhHant, and zh with no
    // script or another one gives AppLocalizationsZh.
    if (language == u"zh" && locale.script == u"Hant")
        return std::make_unique<AppLocalizationsZhHant>();
    // From here on the script is ignored. The comparison is case-sensitive, so "de" matches and
    // "DE" would not.
    if (language == u"de")
        return std::make_unique<AppLocalizationsDe>();
    if (language == u"en")
        return std::make_unique<AppLocalizationsEn>();
    if (language == u"es")
        return std::make_unique<AppLocalizationsEs>();
    if (language == u"fr")
        return std::make_unique<AppLocalizationsFr>();
    if (language == u"hi")
        return std::make_unique<AppLocalizationsHi>();
    if (language == u"it")
        return std::make_unique<AppLocalizationsIt>();
    if (language == u"ja")
        return std::make_unique<AppLocalizationsJa>();
    if (language == u"ko")
        return std::make_unique<AppLocalizationsKo>();
    if (language == u"pt")
        return std::make_unique<AppLocalizationsPt>();
    if (language == u"ru")
        return std::make_unique<AppLocalizationsRu>();
    if (language == u"tr")
        return std::make_unique<AppLocalizationsTr>();
    if (language == u"zh")
        return std::make_unique<AppLocalizationsZh>();
    // An empty language code ends here as well; there is no silent fallback to English, so the
    // caller has to choose one.
    throw std::invalid_argument(
        "AppLocalizations.delegate failed to load unsupported locale \"" + locale.toString().toStdString()
        + "\". This is likely an issue with the localizations generation tool. Please report it with a "
          "reproducible sample app and the catalogue generator's configuration.");
}

} // namespace bf
