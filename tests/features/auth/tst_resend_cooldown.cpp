/*
 * Checks the resend cooldown in two layers: the rounding function gets plain millisecond numbers,
 * and the object that holds the deadline runs on a manual clock, so a whole minute passes without
 * real waiting. Part of a second counts as a full one, so zero appears only once the deadline is
 * reached.
 */
#include "core/time/manual_clock.h"
#include "features/auth/resend_cooldown.h"

#include <QTest>

using namespace bf;

class TestResendCooldown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arithmetic_data()
    {
        QTest::addColumn<qint64>("leftMs");
        QTest::addColumn<int>("seconds");
        QTest::newRow("full minute") << qint64(60000) << 60;
        QTest::newRow("a millisecond over rounds up") << qint64(40001) << 41;
        QTest::newRow("just under a second") << qint64(999) << 1;
        QTest::newRow("one millisecond") << qint64(1) << 1;
        QTest::newRow("reached") << qint64(0) << 0;
        QTest::newRow("passed") << qint64(-5000) << 0;
    }
    void arithmetic()
    {
        QFETCH(qint64, leftMs);
        QFETCH(int, seconds);
        // The same offset goes into both arguments, so only their difference can decide the
        // result.
        QCOMPARE(cooldownSecondsLeft(1'000'000 + leftMs, 1'000'000), seconds);
    }

    void noDeadlineIsZero() { QCOMPARE(cooldownSecondsLeft(std::nullopt, 123), 0); }

    void sharedDeadlineRunsOnTheClock()
    {
        ManualClock clock;
        ResendCooldown cooldown(clock);
        QCOMPARE(cooldown.secondsLeft(), 0);
        const qint64 deadline = cooldown.start();
        QCOMPARE(deadline, clock.monotonicMs() + 60000);
        QCOMPARE(cooldown.secondsLeft(), 60);
        clock.advance(Millis(20000));
        QCOMPARE(cooldown.secondsLeft(), 40);
        // 20000 + 39500 leaves 500 ms of 60000, which still reads as 1.
        clock.advance(Millis(39500));
        QCOMPARE(cooldown.secondsLeft(), 1);
        clock.advance(Millis(500));
        QCOMPARE(cooldown.secondsLeft(), 0);
    }
};

QTEST_GUILESS_MAIN(TestResendCooldown)
#include "tst_resend_cooldown.moc"
