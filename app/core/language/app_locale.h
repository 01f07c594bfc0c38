#pragma once

#include <QString>

namespace bf {

// A UI locale as the launcher reasons about it: a language code, optionally a
// script and a region. QLocale is not used for these rules because it adds
// likely subtags (zh_TW turns into zh_Hant_TW).
struct AppLocale {
    QString language;
    QString script; // empty when absent, e.g. "Hant"
    QString region; // empty when absent, e.g. "TW"

    bool operator==(const AppLocale &other) const = default;

    // "zh_Hant_TW" style, the form a locale prints as.
    QString toString() const
    {
        QString s = language;
        if (!script.isEmpty())
            s += QLatin1Char('_') + script;
        if (!region.isEmpty())
            s += QLatin1Char('_') + region;
        return s;
    }
};

} // namespace bf
