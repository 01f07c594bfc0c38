#pragma once

#include "brightness.h"

#include <QtGlobal>

namespace bf {

// The toolkit-level colour slots that a palette fills; screens that need a
// colour without a slot read the palette itself. Values are 0xAARRGGBB.
struct ColorScheme {
    Brightness brightness = Brightness::dark;
    quint32 surface = 0;
    quint32 onInverseSurface = 0;
    quint32 surfaceContainerLowest = 0;
    quint32 surfaceContainerLow = 0;
    quint32 surfaceContainer = 0;
    quint32 surfaceContainerHigh = 0;
    quint32 surfaceContainerHighest = 0;
    quint32 secondaryContainer = 0;
    quint32 onSecondaryContainer = 0;
    quint32 outline = 0;
    quint32 outlineVariant = 0;
    quint32 onSurface = 0;
    quint32 onSurfaceVariant = 0;
    quint32 inverseSurface = 0;
    quint32 primary = 0;
    quint32 onPrimary = 0;
    quint32 primaryContainer = 0;
    quint32 onPrimaryContainer = 0;
    quint32 secondary = 0;
    quint32 onSecondary = 0;
    quint32 tertiary = 0;
    quint32 onTertiary = 0;
    quint32 error = 0;
    quint32 onError = 0;
    quint32 shadow = 0xFF000000;

    bool operator==(const ColorScheme &) const = default;
};

} // namespace bf
