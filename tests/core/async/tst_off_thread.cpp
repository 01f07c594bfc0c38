// Work run on the thread pool resumes its caller, whatever the caller's
// thread does with its posted events meanwhile.
#include "core/async/off_thread.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTest>
#include <QThreadPool>

#include <optional>
#include <stdexcept>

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
};

QTEST_GUILESS_MAIN(TestOffThread)
#include "tst_off_thread.moc"
