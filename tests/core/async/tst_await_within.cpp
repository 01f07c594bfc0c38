// The waits with a time-limit on the injected clock.
#include "core/async/await_within.h"
#include "core/async/ready_signal.h"
#include "core/time/manual_clock.h"

#include <QCoroTask>
#include <QTest>

#include <optional>
#include <stdexcept>

using namespace bf;

namespace {

// What a wait gave once it ended: its result, or that it threw.
struct Outcome {
    std::optional<bool> value;
    bool threw = false;
};

// Runs the wait on by itself and writes its end into `out`.
QCoro::Task<> collect(QCoro::Task<bool> task, Outcome *out)
{
    try {
        out->value = co_await std::move(task);
    } catch (const std::exception &) {
        out->threw = true;
    }
}

QCoro::Task<> setAfter(Clock &clock, Millis delay, ReadySignal &signal)
{
    co_await clock.sleep(delay);
    signal.set();
}

QCoro::Task<> throwAfter(Clock &clock, Millis delay)
{
    co_await clock.sleep(delay);
    throw std::runtime_error("failed");
}

} // namespace

class TestAwaitWithin : public QObject {
    Q_OBJECT

private slots:
    // When the signal comes (ms on the clock; -1: before the wait) against a limit of 1000 ms.
    void signalOrTimeOut_data()
    {
        QTest::addColumn<int>("setAtMs");
        QTest::addColumn<bool>("inTime");
        QTest::newRow("set before the wait") << -1 << true;
        QTest::newRow("set within the limit") << 999 << true;
        QTest::newRow("never set") << 5000 << false;
    }
    void signalOrTimeOut()
    {
        QFETCH(int, setAtMs);
        QFETCH(bool, inTime);
        ManualClock clock;
        ReadySignal over;
        if (setAtMs < 0)
            over.set();
        else
            setAfter(clock, Millis(setAtMs), over);
        Outcome outcome;
        collect(waitWithin(over, Millis(1000), clock), &outcome);
        clock.advance(Millis(999));
        QCOMPARE(outcome.value.has_value(), inTime);
        clock.advance(Millis(1));
        QCOMPARE(outcome.value, std::optional<bool>(inTime));
        // The time-out sets the signal too, so every other waiter goes on.
        QVERIFY(over.isSet());
        clock.advance(Millis(5000));
        QCOMPARE(clock.activeTimerCount(), 0);
    }

    void taskOrTimeOut()
    {
        ManualClock clock;
        Outcome late;
        collect(awaitWithin(clock.sleep(Millis(2000)), Millis(1000), clock), &late);
        Outcome failed;
        collect(awaitWithin(throwAfter(clock, Millis(500)), Millis(1000), clock), &failed);
        clock.advance(Millis(500));
        QVERIFY(failed.threw);
        QVERIFY(!late.value);
        clock.advance(Millis(500));
        QCOMPARE(late.value, std::optional<bool>(false));
        clock.advance(Millis(1000)); // the late task ends by itself, unheard
        QCOMPARE(clock.activeTimerCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAwaitWithin)
#include "tst_await_within.moc"
