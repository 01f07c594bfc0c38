/*
 * Validates and orders release versions as plain text, and picks the update language from a UI
 * tag. Comparison trims both texts, requires each to match the shared pattern, and then walks the
 * three parts from left to right. The pattern's ban on leading zeros is what lets a longer part
 * count as the larger one.
 */
#include "release_version.h"

#include <QRegularExpression>
#include <QStringList>

namespace bf {

namespace {
const QRegularExpression &releaseVersionPattern()
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)")));
    return pattern;
}

// Parts without leading zeros compare by length first, then digit by digit:
// no part is ever converted to a number, so none can overflow.
int compareParts(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
} // namespace

bool isValidReleaseVersion(const QString &text) { return releaseVersionPattern().match(text).hasMatch(); }

std::optional<int> compareReleaseVersions(const QString &a, const QString &b)
{
    const QString left = a.trimmed();
    const QString right = b.trimmed();
    if (!isValidReleaseVersion(left) || !isValidReleaseVersion(right))
        return std::nullopt;
    const QStringList l = left.split(QLatin1Char('.'));
    const QStringList r = right.split(QLatin1Char('.'));
    // The first differing part decides: for 1.10.0 against 1.9.3 the second parts differ in
    // length, so the result is 1 and the third parts are never compared.
    for (int i = 0; i < 3; ++i)
        if (const int c = compareParts(l[i], r[i]); c != 0)
            return c;
    return 0;
}

QString updateLangFor(const QString &languageTag)
{
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    const QString first = languageTag.toLower().split(separators).first();
    return first == QLatin1String("ru") ? QStringLiteral("ru") : QStringLiteral("en");
}

} // namespace bf
