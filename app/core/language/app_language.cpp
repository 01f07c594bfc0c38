#include "app_language.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

namespace bf {

const QList<AppLanguage> &appLanguages()
{
    static const QList<AppLanguage> languages = {
        {QStringLiteral("en"), {QStringLiteral("en"), {}, {}}, QStringLiteral("English")},
        {QStringLiteral("ru"), {QStringLiteral("ru"), {}, {}}, QStringLiteral("Русский")},
        {QStringLiteral("de"), {QStringLiteral("de"), {}, {}}, QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), {QStringLiteral("fr"), {}, {}}, QStringLiteral("Français")},
        {QStringLiteral("it"), {QStringLiteral("it"), {}, {}}, QStringLiteral("Italiano")},
        {QStringLiteral("es"), {QStringLiteral("es"), {}, {}}, QStringLiteral("Español")},
        {QStringLiteral("tr"), {QStringLiteral("tr"), {}, {}}, QStringLiteral("Türkçe")},
        {QStringLiteral("pt"), {QStringLiteral("pt"), {}, {}}, QStringLiteral("Português")},
        {QStringLiteral("ja"), {QStringLiteral("ja"), {}, {}}, QStringLiteral("日本語")},
        {QStringLiteral("zh"), {QStringLiteral("zh"), {}, {}}, QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), {QStringLiteral("zh"), QStringLiteral("Hant"), {}}, QStringLiteral("繁體中文")},
        {QStringLiteral("ko"), {QStringLiteral("ko"), {}, {}}, QStringLiteral("한국어")},
        {QStringLiteral("hi"), {QStringLiteral("hi"), {}, {}}, QStringLiteral("हिन्दी")},
    };
    return languages;
}

QString canonicalLanguageCode(const QString &code)
{
    const QString lower = code.toLower();
    // Withdrawn two-letter codes and their replacements.
    static const QHash<QString, QString> deprecated = {
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    return deprecated.value(lower, lower);
}

namespace {
const AppLanguage &entryForCode(const QString &code)
{
    for (const AppLanguage &language : appLanguages()) {
        if (language.code == code)
            return language;
    }
    return appLanguages().front();
}
} // namespace

const AppLanguage &languageFor(const AppLocale &locale)
{
    const QString language = canonicalLanguageCode(locale.language);
    if (language != QLatin1String("zh"))
        return entryForCode(language);
    const QString script = locale.script.toLower();
    const QString region = locale.region.toUpper();
    const bool traditional = script == QLatin1String("hant")
        || (script.isEmpty()
            && (region == QLatin1String("TW") || region == QLatin1String("HK") || region == QLatin1String("MO")));
    return entryForCode(traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh"));
}

QString languageTag(const AppLocale &locale) { return languageFor(locale).code; }

std::optional<AppLanguage> languageForTag(const std::optional<QString> &tag)
{
    if (!tag || tag->isEmpty())
        return std::nullopt;
    QString normalized = *tag;
    normalized.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = normalized.split(QLatin1Char('-'));
    AppLocale locale;
    locale.language = parts.value(0);
    if (parts.size() >= 2) {
        if (parts.at(1).size() == 4)
            locale.script = parts.at(1);
        else
            locale.region = parts.at(1);
    }
    const AppLanguage &entry = languageFor(locale);
    if (canonicalLanguageCode(entry.locale.language) != canonicalLanguageCode(locale.language))
        return std::nullopt;
    return entry;
}

AppLocale parseLocaleName(const QString &name)
{
    QString base = name;
    for (QChar stop : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype cut = base.indexOf(stop);
        if (cut >= 0)
            base.truncate(cut);
    }
    base.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = base.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    AppLocale locale;
    locale.language = parts.value(0);
    for (qsizetype i = 1; i < parts.size() && i < 3; ++i) {
        const QString &part = parts.at(i);
        if (part.size() == 4 && locale.script.isEmpty() && locale.region.isEmpty())
            locale.script = part;
        else if (locale.region.isEmpty())
            locale.region = part;
    }
    return locale;
}

AppLocale systemLocale()
{
#ifndef Q_OS_WIN
    // The environment names the locale as the user set it; QLocale would only
    // hand back what it understood of it.
    for (const char *var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(var);
        if (value.isEmpty())
            continue;
        const AppLocale parsed = parseLocaleName(value);
        if (parsed.language == QLatin1String("C") || parsed.language == QLatin1String("POSIX"))
            break;
        return parsed;
    }
#endif
    return parseLocaleName(QLocale::system().name());
}

} // namespace bf
