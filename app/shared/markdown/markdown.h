#pragma once

#include <QList>
#include <QString>

#include <variant>

namespace bf {

// Inline pieces of the news markdown subset. No nesting: markup inside a
// piece's text is kept as written.
struct MdText {
    QString text;
    bool operator==(const MdText &) const = default;
};
struct MdBold {
    QString text;
    bool operator==(const MdBold &) const = default;
};
struct MdItalic {
    QString text;
    bool operator==(const MdItalic &) const = default;
};
struct MdCode {
    QString text;
    bool operator==(const MdCode &) const = default;
};
// `url` always begins with "http://" or "https://" in any letter case.
struct MdLink {
    QString text;
    QString url;
    bool operator==(const MdLink &) const = default;
};
using MdInline = std::variant<MdText, MdBold, MdItalic, MdCode, MdLink>;
using MdInlines = QList<MdInline>;

// Blocks: headings of levels 1 to 3, paragraphs (one entry per source line),
// and lists of one kind with items without levels.
struct MdHeading {
    int level = 1;
    MdInlines inlines;
    bool operator==(const MdHeading &) const = default;
};
struct MdParagraph {
    QList<MdInlines> lines;
    bool operator==(const MdParagraph &) const = default;
};
struct MdList {
    bool ordered = false;
    QList<MdInlines> items;
    bool operator==(const MdList &) const = default;
};
using MdBlock = std::variant<MdHeading, MdParagraph, MdList>;

// Never fails: text that fits no rule is paragraph text, shown literally.
QList<MdBlock> parseMarkdown(const QString &text);

// Never fails; every character of the input belongs to exactly one piece.
// A text longer than kMaxInlineLine is one plain piece: the inline pattern
// backtracks quadratically where it is not compiled.
QList<MdInline> parseInline(const QString &text);

inline constexpr qsizetype kMaxInlineLine = 10'000;

// The text of an inline piece, whatever its kind.
const QString &mdInlineText(const MdInline &piece);

} // namespace bf
