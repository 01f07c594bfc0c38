#pragma once

#include <QPainterPath>
#include <QString>

class QFont;

namespace bf {

// The icon font's glyph `name` (a ligature of the font) as a path, placed
// where a centred text line in a size x size square draws it, so that an
// outlined look lies exactly over the filled one. Empty when the font draws
// nothing for the name.
QPainterPath iconGlyph(const QFont &font, const QString &name, qreal size);

// The outlined look of a filled glyph: the band of `width` inside its edges.
// Parts thinner than twice that stay filled, as the outlined glyphs of the
// icon set draw them.
QPainterPath iconOutline(const QPainterPath &glyph, qreal width);

} // namespace bf
