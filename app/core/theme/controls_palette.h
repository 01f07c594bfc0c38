#pragma once

#include "app_palette.h"

#include <QList>

namespace bf {

// One colour of the palette that Qt Quick's Basic controls read, by the name
// of its role on a QML palette ("window", "buttonText", ...).
struct ControlsPaletteRole {
    const char *name;
    quint32 color;

    bool operator==(const ControlsPaletteRole &) const = default;
};

// The palette's colours in the roles the Basic controls paint with: fields and
// inputs on surfaceHighest, highlighted and checked controls on the accent,
// outlines in borderStrong, tool tips inverted.
QList<ControlsPaletteRole> controlsPalette(const AppPalette &palette);

} // namespace bf
