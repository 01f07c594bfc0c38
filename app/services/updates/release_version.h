#pragma once

#include <QString>

#include <optional>

namespace bf {

// X.Y.Z: three decimal parts, each "0" or a number without leading zeros. The
// whole text must match (no blanks, no final line break).
bool isValidReleaseVersion(const QString &text);

// -1, 0 or 1 by the numeric parts (of any length) of the trimmed texts; none
// when either is not a release version.
std::optional<int> compareReleaseVersions(const QString &a, const QString &b);

// "ru" for a Russian UI language tag (ru, ru-RU, RU_ru), "en" for every other.
QString updateLangFor(const QString &languageTag);

} // namespace bf
