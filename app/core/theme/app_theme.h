#pragma once

#include "app_palette.h"
#include "core/language/app_locale.h"
#include "text_style.h"
#include "theme_data.h"

#include <QStringList>

#include <optional>

namespace bf {

// Turns a palette variant and the UI locale into the application's theme.
class AppTheme {
public:
    static constexpr int kTransitionMs = 200;

    static ThemeData build(const AppPalette &palette, const std::optional<AppLocale> &locale);

    // The families tried after the main face for the locale's language.
    static QStringList fontFallback(const std::optional<AppLocale> &locale);

    // The monospace style of log lines in the given colour and size.
    static TextStyle mono(const std::optional<AppLocale> &locale, quint32 color, double size);

    // Families of this platform that cover the locale's script, every other UI
    // language's native name and emoji; empty where the families above ship
    // with the system.
    static QStringList platformFontFallback(const std::optional<AppLocale> &locale);
    static QStringList platformMonoFallback(const std::optional<AppLocale> &locale);

    // The icon font's family, and the font at a pixel size. An icon is a
    // ligature of that font or nothing: no fallback faces are merged in (and
    // none are looked up).
    static QString iconFontFamily();
    static QFont iconFont(double size);
};

} // namespace bf
