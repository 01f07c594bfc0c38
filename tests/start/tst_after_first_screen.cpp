// Work held back until the first screen is drawn: it runs once, never inside
// the call that schedules it, and the limit stands in for a window that never draws.
#include "core/async/ready_signal.h"
#include "start/after_first_screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

class TestAfterFirstScreen : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheScreenOrTheLimit_data()
    {
        QTest::addColumn<bool>("drawnBefore");
        QTest::addColumn<bool>("drawnAfter");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<bool>("runsBeforeTheLimit");
        QTest::newRow("drawn already") << true << false << 60000 << true;
        QTest::newRow("drawn later") << false << true << 60000 << true;
        QTest::newRow("never drawn: the limit") << false << false << 50 << false;
        QTest::newRow("drawn, then the limit passes too") << false << true << 50 << true;
    }
    void runsOnceAfterTheScreenOrTheLimit()
    {
        QFETCH(bool, drawnBefore);
        QFETCH(bool, drawnAfter);
        QFETCH(int, limitMs);
        QFETCH(bool, runsBeforeTheLimit);
        ReadySignal drawn;
        if (drawnBefore)
            drawn.set();
        int runs = 0;
        QElapsedTimer clock;
        clock.start();
        qint64 ranAt = -1;
        runAfterFirstScreen(
            drawn,
            [&] {
            ++runs;
            ranAt = clock.elapsed();
            },
            std::chrono::milliseconds(limitMs));
        QCOMPARE(runs, 0); // never from inside the call
        if (drawnAfter) {
            drawn.set();
            QCOMPARE(runs, 0); // queued, as the frame's signal may come from another thread
        }
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, bf::test::kPatienceMs);
        if (runsBeforeTheLimit)
            QVERIFY2(ranAt < 5000, "ran only at the limit");
        else
            QVERIFY(ranAt >= limitMs - 5);
        // Neither a later signal nor the limit runs it again.
        drawn.set();
        QTest::qWait(limitMs < 1000 ? limitMs + 50 : 50);
        QCOMPARE(runs, 1);
    }
};

QTEST_GUILESS_MAIN(TestAfterFirstScreen)
#include "tst_after_first_screen.moc"
