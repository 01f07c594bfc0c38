#pragma once

#include "core/language/app_locale.h"

#include <QFont>
#include <QList>

#include <optional>

namespace bf {

// The faces of the theme's text styles for a locale (they depend on nothing
// else) and of the icon font at its usual sizes, each once, the ones every
// screen shows first; those of the sign-in page and the splash come first.
QList<QFont> themeFaces(const std::optional<AppLocale> &locale);

// Makes the font engine of a face before any text asks for it: a new engine
// costs Qt a fontconfig match, which the start-up makes while the engine's
// loader thread reads the first screen. A face made already costs a look-up.
void loadFace(const QFont &face);

} // namespace bf
