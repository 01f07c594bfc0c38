// The markdown subset's block and inline parsers, and the escaped rich text
// the view renders from their pieces.
#include "shared/markdown/markdown.h"
#include "shared/markdown/markdown_html.h"

#include <QtTest>

using namespace bf;

namespace {

// A compact form of pieces and blocks: T(x) B(x) I(x) C(x) L(label|url);
// H2[...], P[line / line], UL[item ; item], OL[...].
QString show(const MdInlines &pieces)
{
    // The variant holds one alternative, so one branch at most adds a piece. Blanks inside the
    // brackets belong to the text, and the single blank between pieces comes from the join: a
    // **b** c shows as T(a ) B(b) T( c).
    QStringList out;
    for (const MdInline &piece : pieces) {
        if (const auto *t = std::get_if<MdText>(&piece))
            out << QStringLiteral("T(%1)").arg(t->text);
        else if (const auto *b = std::get_if<MdBold>(&piece))
            out << QStringLiteral("B(%1)").arg(b->text);
        else if (const auto *i = std::get_if<MdItalic>(&piece))
            out << QStringLiteral("I(%1)").arg(i->text);
        else if (const auto *c = std::get_if<MdCode>(&piece))
            out << QStringLiteral("C(%1)").arg(c->text);
        else if (const auto *l = std::get_if<MdLink>(&piece))
            out << QStringLiteral("L(%1|%2)").arg(l->text, l->url);
    }
    return out.join(QLatin1Char(' '));
}

QString show(const QList<MdBlock> &blocks)
{
    QStringList out;
    for (const MdBlock &block : blocks) {
        if (const auto *h = std::get_if<MdHeading>(&block)) {
            // The level goes in first and the text last, so a %1 that happens to be in the text is
            // no longer replaced by anything.
            out << QStringLiteral("H%1[%2]").arg(h->level).arg(show(h->inlines));
        } else if (const auto *p = std::get_if<MdParagraph>(&block)) {
            QStringList lines;
            for (const auto &line : p->lines)
                lines << show(line);
            out << QStringLiteral("P[%1]").arg(lines.join(QStringLiteral(" / ")));
        } else if (const auto *l = std::get_if<MdList>(&block)) {
            QStringList items;
            for (const auto &item : l->items)
                items << show(item);
            out << QStringLiteral("%1[%2]").arg(l->ordered ? QStringLiteral("OL") : QStringLiteral("UL"),
                                                items.join(QStringLiteral(" ; ")));
        }
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestMarkdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void blocks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("blocks");
        QTest::newRow("empty") << ""
                               << "";
        // The ideographic space U+3000 counts as white space, so a line holding only blanks of
        // that kind opens no paragraph.
        QTest::newRow("blank lines") << "  \n\t\n \u3000 \n"
                                     << "";
        QTest::newRow("levels 1 to 3") << "# A\n## A\n### A"
                                       << "H1[T(A)] H2[T(A)] H3[T(A)]";
        QTest::newRow("four hashes") << "#### A"
                                     << "P[T(#### A)]";
        QTest::newRow("no space") << "#A"
                                  << "P[T(#A)]";
        QTest::newRow("lone hash") << "#"
                                   << "P[T(#)]";
        // A heading has to begin at the first column. The line becomes a paragraph instead and is
        // trimmed as one, which is why the blank is gone from the result.
        QTest::newRow("leading space") << " # A"
                                       << "P[T(# A)]";
        QTest::newRow("heading inlines") << "## **New** `x`"
                                         << "H2[B(New) T( ) C(x)]";
        QTest::newRow("numbered both marks") << "1. a\n2) b"
                                             << "OL[T(a) ; T(b)]";
        QTest::newRow("number dropped") << "7. a"
                                        << "OL[T(a)]";
        QTest::newRow("kind switch") << "- a\n1. b"
                                     << "UL[T(a)] OL[T(b)]";
        QTest::newRow("star bullet") << "* a\n- b"
                                     << "UL[T(a) ; T(b)]";
        // Indentation before a marker is ignored, so both items land in one flat list.
        QTest::newRow("indented joins") << "   - a\n- b"
                                        << "UL[T(a) ; T(b)]";
        // A marker needs white space and text after it. Neither line has that, so both become
        // lines of the same paragraph.
        QTest::newRow("bare markers") << "-\n1."
                                      << "P[T(-) / T(1.)]";
        // A plain line doesn't continue the item above it; it closes the list and opens a
        // paragraph.
        QTest::newRow("text after item") << "- a\nb"
                                         << "UL[T(a)] P[T(b)]";
        QTest::newRow("item after text") << "a\n- b"
                                         << "P[T(a)] UL[T(b)]";
        QTest::newRow("one paragraph") << "a\nb"
                                       << "P[T(a) / T(b)]";
        QTest::newRow("two paragraphs") << "a\n\nb"
                                        << "P[T(a)] P[T(b)]";
        // A carriage return with its line feed is one line end, and a lone carriage return, in the
        // next row, is one too.
        QTest::newRow("crlf") << "# T\r\na\r\n\r\n- b"
                              << "H1[T(T)] P[T(a)] UL[T(b)]";
        QTest::newRow("lone cr") << "# T\ra\r\r- b"
                                 << "H1[T(T)] P[T(a)] UL[T(b)]";
        QTest::newRow("trimmed paragraph") << "   a  \t"
                                           << "P[T(a)]";
        // A no-break space after the dash and an em space after the hash end the marker like a
        // plain blank.
        QTest::newRow("unicode space is white space") << "-\u00a0a\n#\u2003b"
                                                      << "UL[T(a)] H1[T(b)]";
        QTest::newRow("other markdown literal") << "> q\n```\n| a |"
                                                << "P[T(> q) / T(```) / T(| a |)]";
    }
    void blocks()
    {
        QFETCH(QString, text);
        QFETCH(QString, blocks);
        QCOMPARE(show(parseMarkdown(text)), blocks);
    }

    void inlines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pieces");
        QTest::newRow("plain") << "just text"
                               << "T(just text)";
        QTest::newRow("bold") << "a **b** c"
                              << "T(a ) B(b) T( c)";
        QTest::newRow("italic star and underscore") << "*a* _b_"
                                                    << "I(a) T( ) I(b)";
        QTest::newRow("code") << "run `x *y*`"
                              << "T(run ) C(x *y*)";
        QTest::newRow("http link") << "[site](http://a.example/x)"
                                   << "L(site|http://a.example/x)";
        // The scheme is matched without regard to case, and the address keeps its capitals.
        QTest::newRow("HTTPS link") << "[s](HTTPS://A.example)"
                                    << "L(s|HTTPS://A.example)";
        QTest::newRow("ftp literal") << "[f](ftp://a.example)"
                                     << "T([f](ftp://a.example))";
        QTest::newRow("mail literal") << "[m](mailto:x@y.example)"
                                      << "T([m](mailto:x@y.example))";
        // The address would end at the first closing bracket, the one after 1. Since the scheme is
        // refused, the text up to there stays literal, and the last bracket is a text piece of its
        // own: the two neighbours are not merged.
        QTest::newRow("javascript literal") << "[a](javascript:alert(1))"
                                            << "T([a](javascript:alert(1)) T())";
        // The same rule for an accepted address: it stops after (b, and the second bracket is left
        // as text.
        QTest::newRow("address ends at first paren") << "[a](https://x.example/(b))"
                                                     << "L(a|https://x.example/(b) T())";
        QTest::newRow("space in address") << "[a](https://x.example/a b)"
                                          << "T([a](https://x.example/a b))";
        // There is no closing pair for **, so the first star becomes text and parsing goes on at
        // the second, where *a* is italic.
        QTest::newRow("bold with one star") << "**a*"
                                            << "T(*) I(a)";
        QTest::newRow("lonely stars") << "a * b * c"
                                      << "T(a * b * c)";
        // Underscores count inside a word too, so an identifier loses its own unless it is written
        // as code.
        QTest::newRow("snake case") << "snake_case_name"
                                    << "T(snake) I(case) T(name)";
        QTest::newRow("nested stays inside") << "**bold _x_**"
                                             << "B(bold _x_)";
        QTest::newRow("empty code") << "``"
                                    << "T(``)";
        // The parser neither decodes nor escapes; escaping is the work of mdInlinesToHtml().
        QTest::newRow("html is text") << "<b>x</b> &amp;"
                                      << "T(<b>x</b> &amp;)";
    }
    void inlines()
    {
        QFETCH(QString, text);
        QFETCH(QString, pieces);
        QCOMPARE(show(parseInline(text)), pieces);
    }

    void inlinesCoverEveryCharacter()
    {
        // Markers dropped, the rest of the text is in exactly one piece.
        const QString text = QStringLiteral("x **b** *i* `c` [l](https://h.example) _u_ y");
        // mdInlineText() gives a link's label without its address, which is why the link adds only
        // l to the joined text.
        QString joined;
        for (const MdInline &piece : parseInline(text))
            joined += mdInlineText(piece);
        QCOMPARE(joined, QStringLiteral("x b i c l u y"));
    }

    void longLinesArePlainText()
    {
        // Each copy is two characters, so half the limit plus one copy gives a line just over it:
        // an even limit of N gives N + 2. Parsed normally, the stars would pair up into many
        // italics instead of one text piece.
        const QString line = QStringLiteral("*a").repeated(int(kMaxInlineLine / 2) + 1);
        const MdInlines pieces = parseInline(line);
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(std::get<MdText>(pieces.first()).text, line);
        QCOMPARE(show(parseInline(QStringLiteral("*a*"))), QStringLiteral("I(a)"));
    }

    void richTextEscapesEveryPiece()
    {
        QStringList links;
        const MdColors colors{QColor(0x11, 0x22, 0x33), QColor(0, 0, 0, 20)};
        bool longRun = false;
        const QString html = mdInlinesToHtml(parseInline(QStringLiteral(
                                                 "<img src=x> **<i>&amp;</i>** [a\"<](https://h.example/?q=\"><img)")),
                                             colors, links, longRun);
        QVERIFY2(!html.contains(QStringLiteral("<img")), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("<i>&amp;")), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("&lt;img src=x&gt;")));
        // The source's own &amp; is plain text, so its ampersand is escaped once more and reads
        // &amp;amp; in the markup.
        QVERIFY(html.contains(QStringLiteral("&lt;i&gt;&amp;amp;&lt;/i&gt;")));
        // The address stays out of the markup: the href is its index.
        QCOMPARE(links, QStringList{QStringLiteral("https://h.example/?q=\"><img")});
        QVERIFY(html.contains(QStringLiteral("<a href=\"0\"")));
        QVERIFY(html.contains(QStringLiteral("a&quot;&lt;</a>")));
    }

    // A long run, also across pieces, makes the block wrap anywhere; the text
    // and the address stay as written.
    void longRunsWrapAnywhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("longRun");
        QTest::newRow("words") << QStringLiteral("Patch notes for the arena ").repeated(20) << false;
        QTest::newRow("one word") << QString(200, QLatin1Char('w')) << true;
        // Each repeat shows as ab, so forty of them make 80 characters with no blank, though no
        // piece is longer than one. The next row has blanks between the pieces, and its runs stay
        // at one character.
        QTest::newRow("across pieces") << QStringLiteral("*a*_b_").repeated(40) << true;
        QTest::newRow("short pieces apart") << QStringLiteral("*a* _b_ ").repeated(40) << false;
        // The 200 characters are in the address, which isn't displayed; the visible run is just
        // the label.
        QTest::newRow("a long address") << QStringLiteral("[see](https://h.example/") + QString(200, QLatin1Char('p'))
                + QStringLiteral(")") << false;
        // Code's style attribute is long and unbroken: only the text counts.
        QTest::newRow("code") << QStringLiteral("`a` `b`") << false;
    }
    void longRunsWrapAnywhere()
    {
        QFETCH(QString, text);
        QFETCH(bool, longRun);
        QStringList links;
        bool found = false;
        const QString html =
            mdInlinesToHtml(parseInline(text), MdColors{QColor(Qt::blue), QColor(0, 0, 0, 20)}, links, found);
        QCOMPARE(found, longRun);
        // Wrapping is asked for through the flag. A zero-width space put into the text or an
        // address would go along when it is copied or opened.
        QVERIFY(!html.contains(QChar(0x200B)));
        for (const QString &link : std::as_const(links))
            QVERIFY(!link.contains(QChar(0x200B)));
    }
};

// No application object is made; neither the parsers nor the HTML builder needs an event loop.
QTEST_APPLESS_MAIN(TestMarkdown)
#include "tst_markdown.moc"
