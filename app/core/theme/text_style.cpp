/*
 * Merges a style's family lists into one ordered list and makes a QFont from it.
 */
#include "text_style.h"

#include <cmath>

namespace bf {

QStringList TextStyle::families() const
{
    QStringList all;
    if (!family.isEmpty())
        all << family;
    all << fallback << platformFallback;
    // Keeps the first occurrence of each name, so the order tried is unchanged.
    all.removeDuplicates();
    return all;
}

QFont TextStyle::toFont() const
{
    QFont font;
    const QStringList all = families();
    if (!all.isEmpty())
        font.setFamily(all.front());
    font.setFamilies(all);
    font.setPixelSize(std::max(1, int(std::lround(size))));
    if (weight)
        font.setWeight(QFont::Weight(*weight));
    return font;
}

} // namespace bf
