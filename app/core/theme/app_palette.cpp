/*
 * Lists a palette's colours as member pointers, maps them onto the colour scheme's slots and
 * blends palettes and single colours. The role table drives the palette blend, which hands each
 * pair of colours to the channel-wise interpolation. All functions are pure and return new values.
 */
#include "app_palette.h"

#include <algorithm>
#include <cmath>

namespace bf {

const std::array<AppPalette::ColorRole, AppPalette::kColorCount> &AppPalette::colorRoles()
{
    // Must stay index for index with the names below; index 9 is accent in both. A new colour
    // needs an entry in each and a higher kColorCount: an entry left out would be a null member
    // pointer, which lerp would dereference.
    static const std::array<ColorRole, kColorCount> roles = {
        &AppPalette::bg,           &AppPalette::surfaceLow,     &AppPalette::card,
        &AppPalette::surfaceHigh,  &AppPalette::surfaceHighest, &AppPalette::border,
        &AppPalette::borderStrong, &AppPalette::text,           &AppPalette::textMuted,
        &AppPalette::accent,       &AppPalette::accentStrong,   &AppPalette::onAccent,
        &AppPalette::accentSoft,   &AppPalette::accentGlow,     &AppPalette::success,
        &AppPalette::warning,      &AppPalette::error,          &AppPalette::startButton,
        &AppPalette::stopButton,   &AppPalette::onSolid,        &AppPalette::logBg,
        &AppPalette::logBorder,    &AppPalette::logText,        &AppPalette::logMuted,
        &AppPalette::logDim,       &AppPalette::logSuccess,     &AppPalette::logWarning,
        &AppPalette::logError,     &AppPalette::logCritical,
    };
    return roles;
}

const std::array<const char *, AppPalette::kColorCount> &AppPalette::colorRoleNames()
{
    static const std::array<const char *, kColorCount> names = {
        "bg",           "surfaceLow", "card",       "surfaceHigh", "surfaceHighest", "border",
        "borderStrong", "text",       "textMuted",  "accent",      "accentStrong",   "onAccent",
        "accentSoft",   "accentGlow", "success",    "warning",     "error",          "startButton",
        "stopButton",   "onSolid",    "logBg",      "logBorder",   "logText",        "logMuted",
        "logDim",       "logSuccess", "logWarning", "logError",    "logCritical",
    };
    return names;
}

ColorScheme AppPalette::toColorScheme() const
{
    ColorScheme s;
    s.brightness = brightness;
    s.surface = bg;
    // The inverse pair swaps the two main colours: text becomes the surface and bg is drawn on it.
    s.onInverseSurface = bg;
    s.surfaceContainerLowest = logBg;
    s.surfaceContainerLow = surfaceLow;
    s.surfaceContainer = card;
    s.surfaceContainerHigh = surfaceHigh;
    s.secondaryContainer = surfaceHigh;
    s.surfaceContainerHighest = surfaceHighest;
    s.outlineVariant = border;
    s.outline = borderStrong;
    s.onSurface = text;
    s.onSecondaryContainer = text;
    s.inverseSurface = text;
    s.onSurfaceVariant = textMuted;
    s.primary = accent;
    s.secondary = accentStrong;
    s.onPrimaryContainer = accentStrong;
    s.onPrimary = onAccent;
    s.onSecondary = onAccent;
    s.primaryContainer = accentSoft;
    s.tertiary = success;
    s.error = error;
    s.onError = onSolid;
    s.onTertiary = onSolid;
    s.shadow = 0xFF000000;
    return s;
}

namespace {
int channel(quint32 argb, int shift) { return int((argb >> shift) & 0xFF); }

// The clamp keeps a t outside 0 to 1 from spilling into the neighbouring channel: from 0 to 255 at
// 1.5 gives 383, held at 255.
int lerpChannel(int a, int b, double t) { return std::clamp(int(std::lround(a + (b - a) * t)), 0, 255); }
} // namespace

quint32 lerpArgb(quint32 a, quint32 b, double t)
{
    quint32 out = 0;
    // Alpha is blended like the colours, without premultiplying. Black to white at 0.5 gives 127.5
    // per colour channel, rounded to 128, so 0xFF808080.
    for (int shift : {24, 16, 8, 0})
        out |= quint32(lerpChannel(channel(a, shift), channel(b, shift), t)) << shift;
    return out;
}

quint32 withAlpha(quint32 argb, double alpha)
{
    // The old alpha is dropped, not multiplied in: 0xFFF2B84B with 0.5 becomes 0x80F2B84B.
    const auto a = quint32(std::clamp(int(std::lround(alpha * 255.0)), 0, 255));
    return (a << 24) | (argb & 0x00FFFFFFu);
}

AppPalette AppPalette::lerp(const AppPalette *other, double t) const
{
    if (!other)
        return *this;
    // The copy settles id and brightness; the loop then overwrites every colour, so those do not
    // jump at 0.5.
    AppPalette out = t < 0.5 ? *this : *other;
    for (ColorRole role : colorRoles())
        out.*role = lerpArgb(this->*role, other->*role, t);
    return out;
}

// Centred on the element; the negative spread draws the shadow's box in by 2 before the blur of 12
// softens it.
QList<BoxShadow> AppPalette::glowShadow() const { return {BoxShadow{accentGlow, 12, -2, QPointF(0, 0)}}; }

} // namespace bf
