/*
 * Parses a small markdown subset in two stages. parseMarkdown walks the lines and collects them
 * into headings, paragraphs and lists; parseInline cuts the text of each line into plain and
 * marked pieces. Both use one shared set of compiled patterns. At most one paragraph or list is
 * open at a time, and flush moves it to the output when something else begins.
 */
#include "markdown.h"

#include <QRegularExpression>

namespace bf {

namespace {

// White space as ECMAScript's \s and trim() know it: the spaces and line
// terminators of Unicode, the byte-order mark included. PCRE's \s would take
// ASCII only without UCP, and \s with UCP misses U+FEFF, so the class is
// spelled out.
#define BF_WS \
    u"\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}"
// ECMAScript's "." without dot-all: anything but a line terminator.
#define BF_DOT u"[^\\n\\r\\x{2028}\\x{2029}]"

// Must accept the same characters as BF_WS, or trimming and the patterns would disagree about what
// is blank.
bool isSpace(QChar c)
{
    switch (c.unicode()) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return c.unicode() >= 0x2000 && c.unicode() <= 0x200A;
    }
}

QString trimEnd(const QString &s)
{
    qsizetype end = s.size();
    while (end > 0 && isSpace(s.at(end - 1)))
        --end;
    return s.left(end);
}

QString trimBoth(const QString &s)
{
    const QString right = trimEnd(s);
    qsizetype start = 0;
    while (start < right.size() && isSpace(right.at(start)))
        ++start;
    return right.mid(start);
}

// Compiled once per process, at first use. "^" and "$" of the source
// patterns match only at the ends of the tested text, hence \A and \z.
struct Patterns {
    QRegularExpression heading{QStringLiteral(u"\\A(#{1,3})[" BF_WS u"]+(" BF_DOT u"+)\\z")};
    // White space after the mark is required, so a line starting with "**bold**" or "-5" is no
    // list item.
    QRegularExpression bullet{QStringLiteral(u"\\A[" BF_WS u"]*[-*][" BF_WS u"]+(" BF_DOT u"+)\\z")};
    // The number is matched but not captured, so the block model does not keep the written
    // numbering.
    QRegularExpression numbered{QStringLiteral(u"\\A[" BF_WS u"]*[0-9]+[.)][" BF_WS u"]+(" BF_DOT u"+)\\z")};
    // An italic piece may not begin with white space, which leaves "2 * 3 * 4" as plain text.
    QRegularExpression inlineMarkup{QStringLiteral(
        u"(\\*\\*[^*]+\\*\\*|`[^`]+`|\\[[^\\]]+\\]\\([^)" BF_WS u"]+\\)|\\*[^*" BF_WS u"][^*]*\\*|_[^_" BF_WS u"][^_]*_)")};
    QRegularExpression httpLink{QStringLiteral("\\Ahttps?://"), QRegularExpression::CaseInsensitiveOption};
    QRegularExpression lineEnd{QStringLiteral("\\r\\n?")};
};

const Patterns &patterns()
{
    static const Patterns compiled;
    return compiled;
}

// Expects a whole match of inlineMarkup and tells the kind by its first characters. "**" is tested
// first because the last return takes whatever is left, a single "*" or "_", as italic.
MdInline classify(const QString &match)
{
    if (match.startsWith(QLatin1String("**")))
        return MdBold{match.mid(2, match.size() - 4)};
    if (match.startsWith(QLatin1Char('`')))
        return MdCode{match.mid(1, match.size() - 2)};
    if (match.startsWith(QLatin1Char('['))) {
        // The pattern bars "]" from the label, so the first "](" is the real border. For "[a](b)"
        // split is 2, the label is 1 character from 1 and the URL 6 - 2 - 3 = 1 character from 4.
        const qsizetype split = match.indexOf(QLatin1String("]("));
        const QString label = match.mid(1, split - 1);
        const QString url = match.mid(split + 2, match.size() - split - 3);
        if (patterns().httpLink.match(url).hasMatch())
            return MdLink{label, url};
        // A link of another scheme stays visible as written, brackets included.
        return MdText{match};
    }
    return MdItalic{match.mid(1, match.size() - 2)};
}

} // namespace

const QString &mdInlineText(const MdInline &piece)
{
    // Every alternative has a text member; the reference returned is valid only as long as the
    // piece.
    return std::visit([](const auto &p) -> const QString & { return p.text; }, piece);
}

QList<MdInline> parseInline(const QString &text)
{
    QList<MdInline> pieces;
    if (text.size() > kMaxInlineLine) {
        pieces.append(MdText{text});
        return pieces;
    }
    // End of the previous match. The gaps between matches and the tail become plain pieces: "a
    // **b** c" gives "a ", bold "b" and " c". Empty text gives no pieces.
    qsizetype last = 0;
    auto it = patterns().inlineMarkup.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > last)
            pieces.append(MdText{text.mid(last, m.capturedStart() - last)});
        pieces.append(classify(m.captured()));
        last = m.capturedEnd();
    }
    if (last < text.size())
        pieces.append(MdText{text.mid(last)});
    return pieces;
}

QList<MdBlock> parseMarkdown(const QString &text)
{
    const Patterns &p = patterns();
    QString normalized = text;
    // A CR LF pair and a lone CR each become one line end, so neither adds a blank line that would
    // split a block.
    normalized.replace(p.lineEnd, QStringLiteral("\n"));

    QList<MdBlock> out;
    std::optional<MdParagraph> paragraph;
    std::optional<MdList> list;
    auto flush = [&] {
        if (paragraph)
            out.append(std::move(*paragraph));
        if (list)
            out.append(std::move(*list));
        // Moving out of an optional leaves it engaged, so without the resets the next flush would
        // append the block again.
        paragraph.reset();
        list.reset();
    };

    const QStringList lines = normalized.split(QLatin1Char('\n'));
    for (const QString &source : lines) {
        // Leading white space is kept: an indented "# x" is paragraph text, while list items may
        // be indented.
        const QString line = trimEnd(source);
        if (trimBoth(line).isEmpty()) {
            flush();
            continue;
        }
        if (const auto m = p.heading.match(line); m.hasMatch()) {
            flush();
            out.append(MdHeading{int(m.capturedLength(1)), parseInline(m.captured(2))});
            continue;
        }
        bool ordered = false;
        QRegularExpressionMatch item = p.bullet.match(line);
        if (!item.hasMatch()) {
            item = p.numbered.match(line);
            ordered = item.hasMatch();
        }
        if (item.hasMatch()) {
            // A change between bullets and numbers starts a new list, as does a blank line, which
            // has already flushed the old one.
            if (!list || list->ordered != ordered) {
                flush();
                list = MdList{ordered, {}};
            }
            list->items.append(parseInline(item.captured(1)));
            continue;
        }
        // A plain line after an item does not continue it but ends the list and starts a
        // paragraph.
        if (list)
            flush();
        if (!paragraph)
            paragraph = MdParagraph{};
        paragraph->lines.append(parseInline(trimBoth(line)));
    }
    // The last block may have no blank line after it to close it.
    flush();
    return out;
}

} // namespace bf
