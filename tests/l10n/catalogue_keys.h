#pragma once
// Every key of the catalogue with a way to read it, for the tests that walk
// all languages; expanded from the catalogue's own key list.

#include "l10n/app_localizations.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <type_traits>
#include <utility>

namespace l10n_test {

struct TextKey {
    const char *name;
    QString (bf::AppLocalizations::*text)() const;
};

struct TemplateParam {
    const char *name;
    bool isInt;
};

struct TemplateKey {
    const char *name;
    QList<TemplateParam> params;
    QString (*text)(const bf::AppLocalizations &, const QVariantList &);
};

namespace detail {

// "(const QString &version, int count)": each parameter's name, and whether it is an int.
inline QList<TemplateParam> templateParams(const char *declaration)
{
    QList<TemplateParam> params;
    const QString inner = QString::fromLatin1(declaration).mid(1).chopped(1);
    for (const QString &param : inner.split(QLatin1Char(','))) {
        const QString trimmed = param.trimmed();
        static QList<QByteArray> names; // the keys' lists live as long as the test
        names.append(trimmed.section(QLatin1Char(' '), -1).remove(QLatin1Char('&')).toLatin1());
        params.append({names.constLast().constData(), trimmed.startsWith(QLatin1String("int "))});
    }
    return params;
}

template <typename... Args, std::size_t... I>
QString callWith(QString (bf::AppLocalizations::*text)(Args...) const, const bf::AppLocalizations &l,
                 const QVariantList &a, std::index_sequence<I...>)
{
    return (l.*text)(a[I].value<std::decay_t<Args>>()...);
}

template <typename... Args>
QString callWith(QString (bf::AppLocalizations::*text)(Args...) const, const bf::AppLocalizations &l,
                 const QVariantList &a)
{
    return callWith(text, l, a, std::index_sequence_for<Args...>{});
}

} // namespace detail

inline const QList<TextKey> &textKeys()
{
#define BF_TEST_TEXT_KEY(name) {#name, &bf::AppLocalizations::name},
#define BF_TEST_NO_KEY(name, params, args)
    static const QList<TextKey> keys = {BF_CATALOGUE_KEYS(BF_TEST_TEXT_KEY, BF_TEST_NO_KEY)};
    return keys;
}

inline const QList<TemplateKey> &templateKeys()
{
#define BF_TEST_NO_TEXT_KEY(name)
#define BF_TEST_TEMPLATE_KEY(name, params, args) \
    {#name, detail::templateParams(#params), [](const bf::AppLocalizations &l, const QVariantList &a) { \
         return detail::callWith(&bf::AppLocalizations::name, l, a); \
     }},
    static const QList<TemplateKey> keys = {BF_CATALOGUE_KEYS(BF_TEST_NO_TEXT_KEY, BF_TEST_TEMPLATE_KEY)};
    return keys;
}

} // namespace l10n_test
