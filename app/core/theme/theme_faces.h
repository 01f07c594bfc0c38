#pragma once

#include "core/language/app_locale.h"

#include <QFont>
#include <QList>

#include <optional>

namespace bf {

// The faces of the first screen (the sign-in page or the splash) for a locale,
// each once: the theme's text styles they show and the icon font at its size.
QList<QFont> themeFaces(const std::optional<AppLocale> &locale);

// Makes the font engine of a face before any text asks for it: a new engine
// costs Qt a fontconfig match, which the start-up makes while the engine's
// loader thread reads the first screen. A face made already costs a look-up.
void loadFace(const QFont &face);

} // namespace bf
