#pragma once

#include "markdown.h"

#include <QColor>
#include <QStringList>

namespace bf {

// The colours of a rendering; the text colour is the Text element's own.
struct MdColors {
    QColor link;
    QColor codeBackground;
};

// Rich text of inline pieces, every piece's text escaped: markup, entities
// and tags from the post show literally and nothing is fetched. A link's
// href is its index in `links` (where its address is appended), so a tap
// finds the address of the current rendering.
// The text is kept as written, for a copy of a selection to be the text
// itself: `longRun` is set when a run of the pieces is too long to wrap at
// word boundaries (kMaxUnbrokenRun), so that the layout wraps anywhere.
QString mdInlinesToHtml(const MdInlines &pieces, const MdColors &colors, QStringList &links, bool &longRun);

} // namespace bf
