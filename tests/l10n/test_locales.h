#pragma once

#include "core/language/app_locale.h"

#include <QMetaType>
#include <QStringList>

Q_DECLARE_METATYPE(bf::AppLocale)

namespace l10n_test {

// "zh_Hant_TW" style: language, then an optional 4-letter script and a region.
inline bf::AppLocale localeOf(const QString &name)
{
    const QStringList parts = name.split(u'_');
    bf::AppLocale locale{parts.value(0), {}, {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4)
            locale.script = parts[i];
        else
            locale.region = parts[i];
    }
    return locale;
}

// The catalogue's languages in the order of its supported-locale list.
inline const QStringList &catalogueLocales()
{
    static const QStringList locales = {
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
        QStringLiteral("zh_Hant"),
    };
    return locales;
}

} // namespace l10n_test
