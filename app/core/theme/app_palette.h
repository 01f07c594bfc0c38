#pragma once

#include "brightness.h"
#include "color_scheme.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>

namespace bf {

// One box shadow of a glow: colour 0xAARRGGBB, blur and spread in logical pixels.
struct BoxShadow {
    quint32 color = 0;
    double blurRadius = 0;
    double spreadRadius = 0;
    QPointF offset;

    bool operator==(const BoxShadow &) const = default;
};

// The colour roles of one palette variant, 0xAARRGGBB each. Screens read it for
// the colours that the colour scheme has no slot for (status, log panel, glows).
struct AppPalette {
    QString id;
    Brightness brightness = Brightness::dark;

    quint32 bg = 0;
    quint32 surfaceLow = 0;
    quint32 card = 0;
    quint32 surfaceHigh = 0;
    quint32 surfaceHighest = 0;
    quint32 border = 0;
    quint32 borderStrong = 0;
    quint32 text = 0;
    quint32 textMuted = 0;
    quint32 accent = 0;
    quint32 accentStrong = 0;
    quint32 onAccent = 0;
    quint32 accentSoft = 0;
    quint32 accentGlow = 0;
    quint32 success = 0;
    quint32 warning = 0;
    quint32 error = 0;
    quint32 startButton = 0;
    quint32 stopButton = 0;
    quint32 onSolid = 0;
    quint32 logBg = 0;
    quint32 logBorder = 0;
    quint32 logText = 0;
    quint32 logMuted = 0;
    quint32 logDim = 0;
    quint32 logSuccess = 0;
    quint32 logWarning = 0;
    quint32 logError = 0;
    quint32 logCritical = 0;

    static constexpr int kColorCount = 29;
    using ColorRole = quint32 AppPalette::*;
    // The colour roles in table order, for code that walks all of them.
    static const std::array<ColorRole, kColorCount> &colorRoles();
    static const std::array<const char *, kColorCount> &colorRoleNames();

    bool isDark() const { return brightness == Brightness::dark; }

    ColorScheme toColorScheme() const;

    // Interpolation towards `other` at t: every colour channel linearly, id and
    // brightness switch to the other's from t = 0.5 on. No other (null) gives
    // this palette unchanged.
    AppPalette lerp(const AppPalette *other, double t) const;

    // The accent glow behind highlighted elements.
    QList<BoxShadow> glowShadow() const;

    bool operator==(const AppPalette &) const = default;
};

// Channel-wise linear interpolation of two 0xAARRGGBB colours.
quint32 lerpArgb(quint32 a, quint32 b, double t);

// The colour with its alpha replaced by `alpha` (0 to 1).
quint32 withAlpha(quint32 argb, double alpha);

} // namespace bf
