#include "shown_text.h"

namespace bf {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

bool breaks(QChar c) { return c.isSpace() || c == kZeroWidthSpace; }

// Where a break may go in front of text[i]: not inside a surrogate pair, not
// between a character and its combining marks.
bool breakableBefore(const QString &text, qsizetype i) { return !text.at(i).isLowSurrogate() && !text.at(i).isMark(); }

// Whether the text, after a run of `run`, goes past kMaxUnbrokenRun; else
// `run` becomes the run it ends with.
bool goesPast(const QString &text, qsizetype &run)
{
    qsizetype r = run;
    for (const QChar c : text) {
        r = breaks(c) ? 0 : r + 1;
        if (r > kMaxUnbrokenRun)
            return true;
    }
    run = r;
    return false;
}

} // namespace

QString boundedText(const QString &text, qsizetype bound)
{
    if (text.size() <= bound)
        return text;
    qsizetype cut = bound;
    if (text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

bool hasLongRun(const QString &text)
{
    qsizetype run = 0;
    return goesPast(text, run);
}

QString breakLongRuns(const QString &text)
{
    qsizetype run = 0;
    return breakLongRuns(text, run);
}

QString breakLongRuns(const QString &text, qsizetype &run)
{
    if (!goesPast(text, run))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / kMaxUnbrokenRun + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (breaks(c)) {
            run = 0;
        } else {
            if (run >= kMaxUnbrokenRun && breakableBefore(text, i)) {
                out += kZeroWidthSpace;
                run = 0;
            }
            ++run;
        }
        out += c;
    }
    return out;
}

} // namespace bf
