#pragma once

#include <QString>

namespace bf {

// Longer than any real post, message, note or log line. A text item's layout
// grows faster than the text (a wrapping layout of a 1 MB word takes minutes),
// so a screen lays out a text from outside only up to here.
inline constexpr qsizetype kMaxShownTextLength = 20'000;
// A wrapping layout scans a word to its end for every line it breaks it into:
// a longer run without a break opportunity wraps anywhere.
inline constexpr qsizetype kMaxUnbrokenRun = 64;
// A markdown body is rich text, laid out (all of it at once, and drawn) at
// several times the cost of plain text: it is shown up to here, still far
// longer than any real post.
inline constexpr qsizetype kMaxShownRichTextLength = 8'000;

// Whole up to `bound`, else cut at the last boundary between user-perceived
// characters up to there and ended with "…". What is copied or quoted is the
// whole text, never this.
QString boundedText(const QString &text, qsizetype bound = kMaxShownTextLength);
// Whether a run of more than kMaxUnbrokenRun characters has no break opportunity.
bool hasLongRun(const QString &text);
// The same for one of several pieces shown in a row: `run` is the length of the
// unbroken run that the pieces before ended with, and becomes this one's (as
// long as no long run is found).
bool hasLongRun(const QString &text, qsizetype &run);
// A zero-width space (a break opportunity, shown as nothing) after every
// kMaxUnbrokenRun characters of such a run, never inside a user-perceived
// character. Only for a text that cannot be selected: a selectable one keeps
// its text and wraps anywhere instead (SelectableTextBehaviour).
QString breakLongRuns(const QString &text);
// The same for one of several pieces shown in a row: `run` is the length of the
// unbroken run that the pieces before ended with, and becomes this one's.
QString breakLongRuns(const QString &text, qsizetype &run);
// A plain text from outside as a screen that cannot select it lays it out:
// bounded, long runs broken.
inline QString shownText(const QString &text) { return breakLongRuns(boundedText(text)); }

} // namespace bf
