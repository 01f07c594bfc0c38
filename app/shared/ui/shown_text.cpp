#include "shown_text.h"

#include <QTextBoundaryFinder>

namespace bf {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);
// A cluster that the cut or a break could split is far shorter than this; a
// cut looks only this far ahead of the bound.
constexpr qsizetype kClusterLookahead = 32;
// The canonical combining class of a virama.
constexpr int kViramaClass = 9;

bool breaks(QChar c) { return c.isSpace() || c == kZeroWidthSpace; }

// Whether a break or a cut may go in front of text[i]: at a boundary between
// user-perceived characters, and not after a virama, which joins the next
// consonant into one conjunct with it (grapheme rules before Unicode 15.1 see
// two characters there).
bool clusterStartsAt(QTextBoundaryFinder &finder, const QString &text, qsizetype i)
{
    if (i <= 0 || i >= text.size())
        return true;
    finder.setPosition(i);
    if (!finder.isAtBoundary())
        return false;
    return text.at(i - 1).combiningClass() != kViramaClass || !text.at(i).isLetter();
}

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
    // Where the cut goes depends on what follows it, and only on a little of it.
    const QString head = text.left(bound + kClusterLookahead);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, head);
    qsizetype cut = bound;
    while (cut > 0 && !clusterStartsAt(finder, head, cut))
        --cut;
    return text.left(cut) + QChar(0x2026);
}

bool hasLongRun(const QString &text)
{
    qsizetype run = 0;
    return goesPast(text, run);
}

bool hasLongRun(const QString &text, qsizetype &run) { return goesPast(text, run); }

QString breakLongRuns(const QString &text)
{
    qsizetype run = 0;
    return breakLongRuns(text, run);
}

QString breakLongRuns(const QString &text, qsizetype &run)
{
    if (!goesPast(text, run))
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    QString out;
    out.reserve(text.size() + text.size() / kMaxUnbrokenRun + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (breaks(c)) {
            run = 0;
        } else {
            if (run >= kMaxUnbrokenRun && clusterStartsAt(finder, text, i)) {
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
