// Decoding the bot's console output: UTF-8 and line ends across chunk
// borders, and the removal of terminal escape sequences.
#include "services/bot/bot_output_decoder.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace bf;

namespace {

// Runs the chunks through a single decoder, one feed() each, and returns the lines in the order
// the callback delivered them. finish() has to come last: it hands out a line that has no
// terminator yet, such as "last" in "a\nlast". The callback writes to the list by reference, so
// the list is declared before the decoder and outlives it.
QStringList decode(const QList<QByteArray> &chunks)
{
    QStringList lines;
    BotOutputDecoder decoder([&](QString line) { lines.append(line); });
    for (const QByteArray &c : chunks)
        decoder.feed(c);
    decoder.finish();
    return lines;
}

// The pattern the bot's output is cleaned with, as a regular expression: the
// reference the hand-written scanner must agree with.
const QRegularExpression &referencePattern()
{
    // The order of the alternatives matters: a complete CSI sequence, then an OSC string ended by
    // BEL or ESC backslash, then ESC with one character from @ to _. As [ and ] lie in that last
    // range, an unfinished CSI or OSC falls through to it and loses two characters only: ESC [ 1 2
    // becomes "12".
    static const QRegularExpression re(
        QStringLiteral("\\x1B(?:\\[[0-?]*[ -/]*[@-~]|\\][^\\x07\\x1B]*(?:\\x07|\\x1B\\\\)|[@-_])"));
    return re;
}

} // namespace

// Works on two levels. The line tests go through decode() and so cover chunk joining, UTF-8, line
// ends and stripping together, while the escape tests call stripTerminalEscapes() on a finished
// line. On both levels a table of named cases is backed by a broad sweep: every way to cut one
// text into three chunks, and random lines compared with the reference pattern.
class TstBotOutputDecoder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void everySplitGivesTheSameLines();
    void escapes_data();
    void escapes();
    void escapesAgreeWithTheReferencePattern();
};

void TstBotOutputDecoder::lines_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("lf") << QList<QByteArray>{"a\nb\n"} << QStringList{"a", "b"};
    QTest::newRow("crlf") << QList<QByteArray>{"a\r\nb\r\n"} << QStringList{"a", "b"};
    QTest::newRow("lone cr") << QList<QByteArray>{"50%\r100%\n"} << QStringList{"50%", "100%"};
    // The CR has already ended "a" when the chunk runs out, so the decoder must remember it and
    // swallow an LF that opens the next chunk. Otherwise an empty line would appear between "a"
    // and "b".
    QTest::newRow("crlf split over chunks counts once") << QList<QByteArray>{"a\r", "\nb\n"} << QStringList{"a", "b"};
    // Only an LF joins a preceding CR. The second CR ends a line of its own, the empty one, and
    // "b" comes out at finish().
    QTest::newRow("cr then cr") << QList<QByteArray>{"a\r", "\rb"} << QStringList{"a", "", "b"};
    QTest::newRow("empty lines are kept") << QList<QByteArray>{"\n\n"} << QStringList{"", ""};
    QTest::newRow("last line without terminator") << QList<QByteArray>{"a\nlast"} << QStringList{"a", "last"};
    QTest::newRow("line over chunks") << QList<QByteArray>{"he", "ll", "o\n"} << QStringList{"hello"};
    // The first character is d0 bf and the second e6 97 a5, so both are cut in the middle and must
    // be held back until their last byte arrives.
    QTest::newRow("utf-8 split") << QList<QByteArray>{"\xd0", "\xbf\xe6\x97", "\xa5\n"} << QStringList{"п日"};
    QTest::newRow("emoji split in four") << QList<QByteArray>{"\xf0", "\x9f", "\x8d", "\x8e\n"} << QStringList{"🍎"};
    // The literal is broken after \xff because b is a hex digit and would be read as part of the
    // escape.
    QTest::newRow("malformed byte") << QList<QByteArray>{"a\xff"
                                                         "b\n"}
                                    << QStringList{"a\uFFFDb"};
    // One replacement character per byte of a broken sequence, wherever the chunks end.
    QTest::newRow("truncated sequence at the end") << QList<QByteArray>{"a\xe6\x97"} << QStringList{"a\uFFFD\uFFFD"};
    QTest::newRow("sequence broken by the next chunk") << QList<QByteArray>{"\xe6", "x\n"} << QStringList{"\uFFFDx"};
    // Escapes can't be stripped chunk by chunk: ESC [ 3 on its own would count as unfinished and
    // leave a stray "3", and the rest would leave "2m".
    QTest::newRow("escape sequence over chunks")
        << QList<QByteArray>{"\x1b[3", "2mok\x1b", "[0m\n"} << QStringList{"ok"};
    QTest::newRow("line emptied by stripping is kept") << QList<QByteArray>{"\x1b[2K\n"} << QStringList{""};
    QTest::newRow("nothing") << QList<QByteArray>{} << QStringList{};
}

void TstBotOutputDecoder::lines()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, expected);
    QCOMPARE(decode(chunks), expected);
}

void TstBotOutputDecoder::everySplitGivesTheSameLines()
{
    const QByteArray text = "\x1b[32mINFO\x1b[0m задача\r\n\x1b]0;t\x07日本\rdone 🍎\n\xe6\x97x\xff tail";
    // The uncut result is first pinned to literal lines, so the sweep can't pass by being wrong in
    // the same way for each split.
    const QStringList whole = decode({text});
    QCOMPARE(whole, (QStringList{"INFO задача", "日本", "done 🍎", "\uFFFD\uFFFDx\uFFFD tail"}));
    // The text has 60 bytes, which gives 61 * 62 / 2 = 1891 pairs of cuts. Equal or outermost cuts
    // also feed empty chunks, which must change nothing.
    for (int i = 0; i <= text.size(); ++i)
        for (int j = i; j <= text.size(); ++j)
            QCOMPARE(decode({text.left(i), text.mid(i, j - i), text.mid(j)}), whole);
}

void TstBotOutputDecoder::escapes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("colour and reset") << "\x1b[1;31mred\x1b[0m text"
                                      << "red text";
    QTest::newRow("window title ended by BEL") << "\x1b]0;my title\x07"
                                                  "after"
                                               << "after";
    QTest::newRow("window title ended by ESC backslash") << "\x1b]2;t\x1b\\after"
                                                         << "after";
    QTest::newRow("intermediate bytes") << "a\x1b[ qb"
                                        << "ab";
    QTest::newRow("private parameters") << "\x1b[?25lhidden"
                                        << "hidden";
    QTest::newRow("two-character form") << "a\x1bMb\x1b_c"
                                        << "abc";
    QTest::newRow("unfinished CSI loses ESC [") << "\x1b[12"
                                                << "12";
    QTest::newRow("unfinished OSC loses ESC ]") << "\x1b]0;title"
                                                << "0;title";
    // An OSC body can't contain ESC, so the string form fails here and just ESC ] goes. Then "0;t"
    // stays as text, the following ESC [ 0 m is removed as a sequence of its own, and "x" remains.
    QTest::newRow("OSC broken by another ESC") << "\x1b]0;t\x1b[0mx"
                                               << "0;tx";
    // c lies above the range @ to _, so this is no two-character form and the ESC is kept.
    QTest::newRow("ESC before a lower-case letter stays") << "a\x1b"
                                                             "cb"
                                                          << "a\x1b"
                                                             "cb";
    QTest::newRow("ESC at the end stays") << "a\x1b"
                                          << "a\x1b";
    QTest::newRow("no ESC") << "plain"
                            << "plain";
}

void TstBotOutputDecoder::escapes()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(stripTerminalEscapes(line), expected);
}

void TstBotOutputDecoder::escapesAgreeWithTheReferencePattern()
{
    // Lines built from the characters that matter to the pattern.
    const QString alphabet = QStringLiteral("\x1b\x1b\x1b[]\\\x07 ;0?/@A_`m~zпx");
    // The fixed seed gives the same 20000 lines on each run, so a mismatch can be reproduced.
    QRandomGenerator rng(20260101);
    for (int n = 0; n < 20000; ++n) {
        QString line;
        // The upper bound is exclusive: lengths run from 1 to 23.
        const int len = rng.bounded(1, 24);
        for (int i = 0; i < len; ++i)
            line.append(alphabet[rng.bounded(alphabet.size())]);
        QString reference = line;
        // Removal is one pass over the original line, and what it joins is not scanned again. ESC,
        // ESC [ 0 m, [ A leaves ESC [ A standing, and the scanner has to do the same.
        reference.remove(referencePattern());
        QCOMPARE(stripTerminalEscapes(line), reference);
    }
}

QTEST_GUILESS_MAIN(TstBotOutputDecoder)
#include "tst_bot_output_decoder.moc"
