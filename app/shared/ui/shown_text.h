#pragma once

#include <QString>

namespace bf {

// Longer than any real post, message, note or log line. A text item's layout
// grows faster than the text (a wrapping layout of a 1 MB word takes minutes),
// so a screen lays out a text from outside only up to here.
inline constexpr qsizetype kMaxShownTextLength = 20'000;

// The text as a screen lays it out: whole up to kMaxShownTextLength, else cut
// there (never between the halves of a surrogate pair) and ended with "…".
// What is copied or quoted is the whole text, never this.
QString shownText(const QString &text);

} // namespace bf
