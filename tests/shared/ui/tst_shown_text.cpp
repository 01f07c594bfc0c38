// How a screen lays out a text from outside: up to a bound, long runs
// wrapping anywhere.
#include "shared/ui/shown_text.h"

#include <QtTest>

using namespace bf;

namespace {
// One code unit, added after the kept text and not counted in the bound, so a cut text can measure
// kMaxShownTextLength + 1.
const QString kEllipsis = QString(QChar(0x2026));
// A zero-width space lets a line wrap without drawing anything. Taking it out again gives back the
// original, which the cluster test below relies on.
const QString kBreak = QString(QChar(0x200B));

// One user-perceived character of each kind that spans several code units.
void clusterRows()
{
    QTest::addColumn<QString>("cluster");
    QTest::newRow("accent") << QStringLiteral(u"e\u0301");
    QTest::newRow("skin tone") << QStringLiteral(u"\U0001F44D\U0001F3FD");
    QTest::newRow("flag") << QStringLiteral(u"\U0001F1E9\U0001F1EA");
    QTest::newRow("ZWJ family") << QStringLiteral(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("Devanagari conjunct") << QStringLiteral(u"\u0915\u094D\u0937");
    QTest::newRow("Hangul jamo") << QStringLiteral(u"\u1100\u1161\u11A8");
    QTest::newRow("ideograph variant") << QStringLiteral(u"\u845B\U000E0100");
}
} // namespace

class TestShownText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutsPastTheBound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString full(kMaxShownTextLength, QLatin1Char('a'));
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short") << QStringLiteral("Patch 1.2") << QStringLiteral("Patch 1.2");
        QTest::newRow("at the bound") << full << full;
        QTest::newRow("one past") << full + QLatin1Char('b') << full + kEllipsis;
        // 1 << 20 is 1,048,576 letters without a space, so the cut can't wait for a word boundary.
        QTest::newRow("1 MB of one word")
            << QString(1 << 20, QLatin1Char('w')) << QString(kMaxShownTextLength, QLatin1Char('w')) + kEllipsis;
        // An emoji across the cut goes whole: no lone half of a surrogate pair.
        const QString before(kMaxShownTextLength - 1, QLatin1Char('a'));
        // The letters leave one unit free and the emoji needs two. The kept text stops one short
        // of the bound.
        QTest::newRow("pair across the cut")
            << before + QStringLiteral(u"\U0001F600") + QStringLiteral("tail") << before + kEllipsis;
        // Two letters fewer than the bound plus the two-unit emoji fill it exactly, so only the
        // "b" is dropped.
        QTest::newRow("pair before the cut")
            << before.left(before.size() - 1) + QStringLiteral(u"\U0001F600b")
            << before.left(before.size() - 1) + QStringLiteral(u"\U0001F600") + kEllipsis;
    }
    void cutsPastTheBound()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(boundedText(text), shown);
    }

    void longRunsWrapAnywhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString run(kMaxUnbrokenRun, QLatin1Char('w'));
        // 1,200 units in all, yet unchanged: each space starts the count again, and only an
        // unbroken stretch matters.
        QTest::newRow("words") << QStringLiteral("Lorem ipsum ").repeated(100)
                               << QStringLiteral("Lorem ipsum ").repeated(100);
        QTest::newRow("a run at the limit") << run + QLatin1Char(' ') + run << run + QLatin1Char(' ') + run;
        QTest::newRow("one past") << run + QLatin1Char('x') << run + kBreak + QLatin1Char('x');
        QTest::newRow("three runs long") << run.repeated(3) << run + kBreak + run + kBreak + run;
        // The input is what two joined runs become once broken, so breaking a text a second time
        // adds nothing.
        QTest::newRow("a zero-width space breaks") << run + kBreak + run << run + kBreak + run;
        // Never inside a character: the pair and the accented letter stay whole.
        const QString emoji = QStringLiteral(u"\U0001F600");
        // The pair's second unit is one past the limit, and the break still goes after it.
        QTest::newRow("pair at the limit")
            << run.chopped(1) + emoji + QLatin1Char('x') << run.chopped(1) + emoji + kBreak + QLatin1Char('x');
        QTest::newRow("mark at the limit")
            << run + QStringLiteral(u"\u0301x") << run + QStringLiteral(u"\u0301") + kBreak + QLatin1Char('x');
    }
    void longRunsWrapAnywhere()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(breakLongRuns(text), shown);
        // The check has to agree with the breaker: true exactly when a break would be put in.
        QCOMPARE(hasLongRun(text), shown != text);
    }

    // A text of whole clusters after `shift` letters: wherever the run's limit
    // falls, a break goes between two clusters, never inside one.
    void longRunsBreakBetweenClusters_data() { clusterRows(); }
    void longRunsBreakBetweenClusters()
    {
        QFETCH(QString, cluster);
        // Each shift moves the limit one unit further into a cluster. For a four-unit flag, shift
        // 0 puts it on a boundary and shifts 1 to 3 put it inside.
        for (qsizetype shift = 0; shift < cluster.size(); ++shift) {
            const QString lead(kMaxUnbrokenRun - shift, QLatin1Char('a'));
            // The clusters add about three limits' worth of units after the letters, hence the two
            // breaks expected at least.
            const QString text = lead + cluster.repeated(3 * kMaxUnbrokenRun / cluster.size());
            const QString shown = breakLongRuns(text);
            QCOMPARE(QString(shown).remove(kBreak), text);
            QVERIFY2(shown.count(kBreak) >= 2, qPrintable(QString::number(shift)));
            // Counts the units of the original text, leaving the breaks out, so at a break it is
            // the offset in `text` where that break was put.
            qsizetype at = 0;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                if (shown.at(i) != kBreak) {
                    ++at;
                    continue;
                }
                QVERIFY2(at >= lead.size() && (at - lead.size()) % cluster.size() == 0,
                         qPrintable(QStringLiteral("shift %1: a break at %2").arg(shift).arg(at)));
            }
        }
    }

    // Cut at the bound or before it, at most one cluster back, never inside one.
    void cutsBetweenClusters_data() { clusterRows(); }
    void cutsBetweenClusters()
    {
        QFETCH(QString, cluster);
        for (qsizetype shift = 0; shift < cluster.size(); ++shift) {
            const QString lead(kMaxShownTextLength - shift, QLatin1Char('a'));
            // Eight clusters are longer than any shift, so the text is past the bound in every
            // round.
            const QString text = lead + cluster.repeated(8);
            const QString shown = boundedText(text);
            QVERIFY(shown.endsWith(kEllipsis));
            const qsizetype kept = shown.size() - 1;
            QVERIFY(text.startsWith(shown.chopped(1)));
            // With the eight-unit family and shift 3, three units are free, the family doesn't fit
            // and the kept length is the bound less 3.
            QVERIFY2(kept <= kMaxShownTextLength && kept > kMaxShownTextLength - cluster.size(),
                     qPrintable(QStringLiteral("shift %1: kept %2").arg(shift).arg(kept)));
            QVERIFY2((kept - lead.size()) % cluster.size() == 0,
                     qPrintable(QStringLiteral("shift %1: cut at %2").arg(shift).arg(kept)));
        }
    }

    // Pieces shown in a row make one run.
    void aRunGoesOnAcrossPieces()
    {
        // The caller keeps the count between calls. Two halves fill the limit, so "bc" gets a
        // break in front and leaves 2; the space in " d" starts again and leaves 1. This needs an
        // even limit, since two halves of an odd one leave room for the "b".
        qsizetype run = 0;
        const QString half(kMaxUnbrokenRun / 2, QLatin1Char('a'));
        QCOMPARE(breakLongRuns(half, run), half);
        QCOMPARE(breakLongRuns(half, run), half);
        QCOMPARE(breakLongRuns(QStringLiteral("bc"), run), kBreak + QStringLiteral("bc"));
        QCOMPARE(run, 2);
        QCOMPARE(breakLongRuns(QStringLiteral(" d"), run), QStringLiteral(" d"));
        QCOMPARE(run, 1);
    }

    void aPlainTextIsBoundedAndBroken()
    {
        const QString shown = shownText(QString(1 << 20, QLatin1Char('w')));
        QVERIFY(shown.endsWith(kEllipsis));
        // Breaks come on top of the bound: without them, the full bound and the ellipsis remain.
        QCOMPARE(shown.size() - shown.count(kBreak), kMaxShownTextLength + 1);
        QVERIFY(!hasLongRun(shown));
    }
};

QTEST_APPLESS_MAIN(TestShownText)
#include "tst_shown_text.moc"
