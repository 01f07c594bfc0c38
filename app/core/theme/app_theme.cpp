/*
 * Builds one ThemeData value from a palette variant and the UI locale. The palette first becomes a
 * colour scheme, then the text styles are made from its colours and the locale's font lists, and
 * last the component looks reuse both, so the text theme has to be filled before the components
 * that copy from it. Fonts come in two tiers: preferred families chosen by language, and platform
 * families, which are empty on Windows. No function here keeps state between calls.
 */
#include "app_theme.h"

#include "app_palettes.h"

#include <algorithm>
#include <cmath>

namespace bf {

namespace {

const QString kFontFamily = QStringLiteral("Geist");

// The match is exact, so a locale with an empty script, or one written "hant", counts as not
// traditional.
bool isTraditionalScript(const AppLocale &locale) { return locale.script == QLatin1String("Hant"); }

// Both font lists are worked out from the locale on each call, so styles built for one locale
// share one family order. `height` multiplies the size: 24 at 1.25 gives a line of 30 pixels.
TextStyle style(const std::optional<AppLocale> &locale, double size, int weight, double height, quint32 color)
{
    TextStyle s;
    s.family = kFontFamily;
    s.fallback = AppTheme::fontFallback(locale);
    s.platformFallback = AppTheme::platformFontFallback(locale);
    s.size = size;
    s.weight = weight;
    s.height = height;
    s.color = color;
    return s;
}

// Takes the style by value, so an entry of the text theme can serve as the base of a variant
// without being changed itself.
TextStyle withWeight(TextStyle s, int weight)
{
    s.weight = weight;
    return s;
}

TextStyle withColor(TextStyle s, quint32 color)
{
    s.color = color;
    return s;
}

// The CJK face of the locale's language, for the Han glyph forms it expects.
[[maybe_unused]] QString cjkFace(const std::optional<AppLocale> &locale, const QString &prefix)
{
    // Lower-casing lets "JA" and "ja" pick the same face. Without a locale the string is empty,
    // matches no case and ends at the SC face.
    const QString language = locale ? locale->language.toLower() : QString();
    if (language == QLatin1String("ja"))
        return prefix + QStringLiteral(" JP");
    if (language == QLatin1String("ko"))
        return prefix + QStringLiteral(" KR");
    // The language can equal "zh" only when a locale is present, so the dereference needs no check
    // of its own.
    if (language == QLatin1String("zh") && isTraditionalScript(*locale))
        return prefix + QStringLiteral(" TC");
    return prefix + QStringLiteral(" SC");
}

// The Latin faces, then Devanagari, then the locale's CJK face and the other
// CJK faces (for the other languages' native names), then emoji.
[[maybe_unused]] QStringList platformFaces(const std::optional<AppLocale> &locale, const QStringList &latin,
                                           const QString &cjkPrefix)
{
    const QString cjk = cjkFace(locale, cjkPrefix);
    QStringList faces = latin;
    faces << QStringLiteral("Noto Sans Devanagari") << cjk;
    // The locale's own face is already in the list and is skipped here, so each CJK face appears
    // once. For "ja" and the prefix "Noto Sans CJK" the order is JP, SC, TC, KR.
    for (const char *suffix : {" SC", " TC", " JP", " KR"}) {
        const QString face = cjkPrefix + QLatin1String(suffix);
        if (face != cjk)
            faces << face;
    }
    faces << QStringLiteral("Noto Color Emoji");
    return faces;
}

} // namespace

QStringList AppTheme::fontFallback(const std::optional<AppLocale> &locale)
{
    if (!locale)
        return {};
    const QString language = locale->language;
    if (language == QLatin1String("ja"))
        return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI")};
    if (language == QLatin1String("zh")) {
        if (isTraditionalScript(*locale))
            return {QStringLiteral("Microsoft JhengHei UI"), QStringLiteral("Microsoft JhengHei")};
        return {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei")};
    }
    if (language == QLatin1String("ko"))
        return {QStringLiteral("Malgun Gothic")};
    if (language == QLatin1String("hi"))
        return {QStringLiteral("Nirmala UI")};
    // Languages without a case, such as "en", add nothing: the main family is then followed by the
    // platform families alone.
    return {};
}

// Latin first, so that its face sets the line metrics; Qt's line for every
// face it tries for Devanagari before the right one is dropped (font_warning_filter.h).
QStringList AppTheme::platformFontFallback(const std::optional<AppLocale> &locale)
{
#ifdef Q_OS_WIN
    Q_UNUSED(locale);
    return {};
#else
    return platformFaces(locale, {QStringLiteral("Noto Sans")}, QStringLiteral("Noto Sans CJK"));
#endif
}

// Same order as the list for UI text, but fixed-width faces lead and the CJK prefix is the mono
// one, so "ko" puts "Noto Sans Mono CJK KR" ahead of the other CJK faces.
QStringList AppTheme::platformMonoFallback(const std::optional<AppLocale> &locale)
{
#ifdef Q_OS_WIN
    Q_UNUSED(locale);
    return {};
#else
    return platformFaces(locale, {QStringLiteral("Noto Sans Mono"), QStringLiteral("DejaVu Sans Mono")},
                         QStringLiteral("Noto Sans Mono CJK"));
#endif
}

// Leaves the weight unset, so toFont() keeps QFont's default weight.
TextStyle AppTheme::mono(const std::optional<AppLocale> &locale, quint32 color, double size)
{
    TextStyle s;
    s.family = QStringLiteral("Consolas");
    // The fixed-width families stand before the language's own, so Latin letters and digits keep
    // their column width; a proportional face such as "Malgun Gothic" is reached only for glyphs
    // the earlier ones lack.
    s.fallback = QStringList{QStringLiteral("Menlo"), QStringLiteral("monospace")} + fontFallback(locale);
    s.platformFallback = platformMonoFallback(locale);
    s.size = size;
    s.height = 1.4;
    s.color = color;
    return s;
}

QString AppTheme::iconFontFamily() { return QStringLiteral("Material Icons"); }

QFont AppTheme::iconFont(double size)
{
    QFont font(iconFontFamily());
    // QFont needs a pixel size above zero, so a size of 0.4, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

ThemeData AppTheme::build(const AppPalette &palette, const std::optional<AppLocale> &locale)
{
    const ColorScheme scheme = palette.toColorScheme();
    const quint32 text = scheme.onSurface;
    const quint32 muted = palette.textMuted;

    ThemeData t;
    t.brightness = palette.brightness;
    t.background = scheme.surface;
    t.fontFamily = kFontFamily;
    t.fontFallback = fontFallback(locale);
    t.scheme = scheme;
    // Carrying the palette makes paletteOf() return this one instead of the mono fallback.
    t.palette = palette;

    TextTheme &tt = t.text;
    tt.headlineSmall = style(locale, 24, 700, 1.25, text);
    tt.titleLarge = style(locale, 18, 800, 1.25, text);
    tt.titleMedium = style(locale, 16, 700, 1.35, text);
    tt.titleSmall = style(locale, 14, 600, 1.35, text);
    tt.bodyLarge = style(locale, 15, 400, 1.35, text);
    tt.bodyMedium = style(locale, 14, 400, 1.35, text);
    tt.bodySmall = style(locale, 12, 400, 1.35, muted);
    tt.labelLarge = style(locale, 14, 600, 1.2, text);
    tt.labelMedium = style(locale, 12, 500, 1.2, text);
    tt.labelSmall = style(locale, 11, 500, 1.2, muted);

    ComponentThemes &c = t.components;
    c.card.color = scheme.surfaceContainer;
    c.card.borderColor = scheme.outlineVariant;

    // Filled by position in the order pressed, hovered, focused: the strongest tint, 0.16, belongs
    // to pressed and the weakest, 0.08, to hovered.
    const OverlayColors overlay{withAlpha(scheme.primary, 0.16), withAlpha(scheme.primary, 0.08),
                                withAlpha(scheme.primary, 0.10)};

    c.filledButton.background = scheme.primary;
    c.filledButton.foreground = scheme.onPrimary;
    // labelLarge already has weight 600; setting it here keeps the button's weight if the text
    // theme's changes.
    c.filledButton.label = withWeight(tt.labelLarge, 600);

    c.elevatedButton.background = scheme.primary;
    c.elevatedButton.foreground = scheme.onPrimary;
    // Replaces ButtonTheme's default padding of 16 by 12; the filled and outlined buttons keep
    // that default.
    c.elevatedButton.paddingHorizontal = 24;
    c.elevatedButton.paddingVertical = 0;

    c.outlinedButton.foreground = scheme.primary;
    c.outlinedButton.border = scheme.outline;
    // ButtonTheme's border width defaults to 0, so a border colour alone would have no width to be
    // drawn with.
    c.outlinedButton.borderWidth = 1;

    c.textButton.foreground = scheme.primary;
    c.textButton.paddingHorizontal = 12;
    c.textButton.paddingVertical = 0;

    c.iconButtonOverlay = overlay;

    c.input.fill = scheme.surfaceContainerHighest;
    c.input.hint = withColor(tt.bodyMedium, muted);
    c.input.helper = withColor(tt.bodySmall, muted);
    c.input.border = scheme.outlineVariant;
    c.input.borderDisabled = withAlpha(scheme.outlineVariant, 0.5);
    c.input.borderFocused = scheme.primary;
    c.input.borderError = scheme.error;

    c.switchTheme.thumb = muted;
    c.switchTheme.thumbSelected = scheme.onPrimary;
    c.switchTheme.thumbDisabled = scheme.outline;
    c.switchTheme.track = scheme.surfaceContainerHighest;
    c.switchTheme.trackSelected = scheme.primary;
    c.switchTheme.trackDisabled = scheme.surfaceContainerHighest;
    c.switchTheme.trackOutline = scheme.outlineVariant;
    // Alpha 0 is fully transparent, so a selected track has no visible outline.
    c.switchTheme.trackOutlineSelected = 0x00000000;

    c.checkBox.border = scheme.outline;
    c.checkBox.fillSelected = scheme.primary;
    c.checkBox.check = scheme.onPrimary;

    c.navigationRail.background = scheme.surfaceContainerLow;
    c.navigationRail.label = withColor(tt.labelMedium, muted);
    // The selected label differs from the plain one in weight, 600 against 500, as well as in
    // colour.
    c.navigationRail.labelSelected = withColor(withWeight(tt.labelMedium, 600), scheme.primary);
    c.navigationRail.icon = muted;
    c.navigationRail.iconSelected = scheme.primary;
    c.navigationRail.indicator = scheme.primaryContainer;

    c.divider.color = scheme.outlineVariant;

    c.scrollBar.thumb = scheme.outline;
    c.scrollBar.thumbHovered = withAlpha(scheme.primary, 0.6);

    c.expansionTile.icon = scheme.primary;
    c.expansionTile.collapsedIcon = muted;
    c.expansionTile.text = scheme.onSurface;
    c.expansionTile.collapsedText = scheme.onSurface;

    c.chip.background = scheme.surfaceContainerHighest;
    c.chip.border = scheme.outlineVariant;

    c.segmentedButton.overlay = overlay;

    c.snackBar.background = scheme.surfaceContainerHighest;
    c.snackBar.content = tt.bodyMedium;

    c.toolTip.background = scheme.inverseSurface;
    c.toolTip.text = scheme.onInverseSurface;
    return t;
}

// When the theme carries a palette, the reference points into `theme` itself, so it must not
// outlive that object; a temporary ThemeData passed here would leave it dangling.
const AppPalette &paletteOf(const ThemeData &theme)
{
    if (theme.palette)
        return *theme.palette;
    return AppPalettes::fallback(theme.scheme.brightness);
}

} // namespace bf
