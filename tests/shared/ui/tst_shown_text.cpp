// How a screen lays out a text from outside: up to a bound, long runs
// wrapping anywhere.
#include "shared/ui/shown_text.h"

#include <QtTest>

using namespace bf;

namespace {
const QString kEllipsis = QString(QChar(0x2026));
const QString kBreak = QString(QChar(0x200B));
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
        QTest::newRow("1 MB of one word")
            << QString(1 << 20, QLatin1Char('w')) << QString(kMaxShownTextLength, QLatin1Char('w')) + kEllipsis;
        // An emoji across the cut goes whole: no lone half of a surrogate pair.
        const QString before(kMaxShownTextLength - 1, QLatin1Char('a'));
        QTest::newRow("pair across the cut")
            << before + QStringLiteral(u"\U0001F600") + QStringLiteral("tail") << before + kEllipsis;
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
        QTest::newRow("words") << QStringLiteral("Lorem ipsum ").repeated(100)
                               << QStringLiteral("Lorem ipsum ").repeated(100);
        QTest::newRow("a run at the limit") << run + QLatin1Char(' ') + run << run + QLatin1Char(' ') + run;
        QTest::newRow("one past") << run + QLatin1Char('x') << run + kBreak + QLatin1Char('x');
        QTest::newRow("three runs long") << run.repeated(3) << run + kBreak + run + kBreak + run;
        QTest::newRow("a zero-width space breaks") << run + kBreak + run << run + kBreak + run;
        // Never inside a character: the pair and the accented letter stay whole.
        const QString emoji = QStringLiteral(u"\U0001F600");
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
        QCOMPARE(hasLongRun(text), shown != text);
    }

    // Pieces shown in a row make one run.
    void aRunGoesOnAcrossPieces()
    {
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
        QCOMPARE(shown.size() - shown.count(kBreak), kMaxShownTextLength + 1);
        QVERIFY(!hasLongRun(shown));
    }
};

QTEST_APPLESS_MAIN(TestShownText)
#include "tst_shown_text.moc"
