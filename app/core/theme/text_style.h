#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

namespace bf {

// A text style: sizes in logical pixels, weight on the 100-900 scale, line
// height as a multiple of the size, colour 0xAARRGGBB.
struct TextStyle {
    QString family;
    QStringList fallback;
    // Families of this platform tried after `fallback`, so that every script
    // renders where the preferred families are not installed.
    QStringList platformFallback;
    double size = 14;
    std::optional<int> weight;
    double height = 1.0;
    std::optional<quint32> color;

    // Every family in the order tried.
    QStringList families() const;
    QFont toFont() const;
    double lineHeightPixels() const { return size * height; }

    bool operator==(const TextStyle &) const = default;
};

} // namespace bf
