#pragma once

#include "app_locale.h"

#include <QList>
#include <QString>

#include <optional>

namespace bf {

// One of the launcher's UI languages: its tag, its UI locale (language and
// optionally a script) and its own name for the language list.
struct AppLanguage {
    QString code;
    AppLocale locale;
    QString nativeName;

    bool operator==(const AppLanguage &) const = default;
};

// The 13 UI languages in the order the language list shows them.
const QList<AppLanguage> &appLanguages();

// The language for any locale; English when it is none of the 13.
const AppLanguage &languageFor(const AppLocale &locale);

// The tag of languageFor(locale), what the bot and the site links are given.
QString languageTag(const AppLocale &locale);

// The language of a stored or chosen tag ("pt_BR", "zh-Hant-TW"); none for an
// empty tag and for a language that is not one of the 13.
std::optional<AppLanguage> languageForTag(const std::optional<QString> &tag);

// A lower-case language code with deprecated codes replaced ("iw" -> "he").
QString canonicalLanguageCode(const QString &code);

// A POSIX or Qt locale name ("de_AT.UTF-8", "zh_Hant_TW", "sr_RS@latin") as our
// locale value; the codeset and modifier are dropped.
AppLocale parseLocaleName(const QString &name);

// The operating system's UI locale, taken as it is named (no likely subtags).
AppLocale systemLocale();

} // namespace bf
