// Work run on the thread pool resumes its caller, whatever the caller's
// thread does with its posted events meanwhile, and a teardown ends it.
#include "core/async/off_thread.h"
#include "core/async/pending_work.h"
#include "core/time/manual_clock.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTest>
#include <QThreadPool>

#include <chrono>
#include <optional>
#include <semaphore>
#include <stdexcept>
#include <thread>

using namespace bf;

namespace {

QCoro::Task<> collect(QCoro::Task<int> task, std::optional<int> *value, bool *threw)
{
    try {
        *value = co_await std::move(task);
    } catch (const std::runtime_error &) {
        *threw = true;
    }
}

QCoro::Task<> sleepThenMark(Clock &clock, bool *woke)
{
    co_await clock.sleep(std::chrono::hours(1));
    *woke = true;
}

} // namespace

class TestOffThread : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resumesTheCaller_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::addColumn<bool>("flushDeletes");
        QTest::newRow("value") << false << false;
        QTest::newRow("error") << true << false;
        // QTest::qWait and nested loops deliver deferred deletions between
        // two rounds of posted events; the wake-up must survive that.
        QTest::newRow("value, deletions flushed between rounds") << false << true;
        QTest::newRow("error, deletions flushed between rounds") << true << true;
    }

    void resumesTheCaller()
    {
        QFETCH(bool, throws);
        QFETCH(bool, flushDeletes);
        std::optional<int> value;
        bool threw = false;
        auto task = collect(runOffThread([throws] {
                                if (throws)
                                    throw std::runtime_error("no");
                                return 7;
                            }),
                            &value, &threw);
        QThreadPool::globalInstance()->waitForDone();
        // One round: the pool's message is delivered, and what it posts waits for the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (flushDeletes)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY_WITH_TIMEOUT(value || threw, bf::test::kPatienceMs);
        QCOMPARE(threw, throws);
        if (!throws)
            QCOMPARE(*value, 7);
    }

    // A teardown's endPendingWork() resumes every caller of work still on the
    // pool, or done with its resumption not yet delivered, without the event
    // loop: nothing of it is left to land in a later loop.
    void endPendingWorkResumesTheCaller_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("done, resumption posted") << false;
        QTest::newRow("still running") << true;
    }

    void endPendingWorkResumesTheCaller()
    {
        QFETCH(bool, running);
        std::binary_semaphore go(running ? 0 : 1);
        std::optional<int> value;
        bool threw = false;
        auto task = collect(runOffThread([&go] {
                                go.acquire();
                                return 7;
                            }),
                            &value, &threw);
        std::thread releaser;
        if (running)
            releaser = std::thread([&go] { go.release(); });
        else
            QThreadPool::globalInstance()->waitForDone();
        endPendingWork();
        if (releaser.joinable())
            releaser.join();
        QVERIFY2(value.has_value(), "the caller was not resumed");
        QCOMPARE(*value, 7);
    }

    void endPendingWorkEndsASleep()
    {
        ManualClock clock;
        bool woke = false;
        auto task = sleepThenMark(clock, &woke);
        QVERIFY(!woke);
        endPendingWork();
        QVERIFY(woke);
        QCOMPARE(clock.activeTimerCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestOffThread)
#include "tst_off_thread.moc"
