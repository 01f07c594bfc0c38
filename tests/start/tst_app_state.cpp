/*
 * Drives AppState through a fake window that counts destroy calls and holds the close listeners.
 * initState() registers the listener, a click then starts the stop coroutine, and the window is
 * destroyed once that coroutine ends, even by an exception. Destroying the state takes the
 * listener away again.
 */
#include "core/time/clock.h"
#include "start/app_state.h"
#include "support/fake_host.h"

#include <QTest>

using namespace bf;

// The close path: a click stops the bot, then destroys the window, once.
class TestAppState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeWaitsForTheStop()
    {
        test::FakeWindowControl window;
        int stops = 0;
        bool stopDone = false;
        AppState state(&window, [&]() -> QCoro::Task<> {
            ++stops;
            co_await systemClock().sleep(Millis(500));
            stopDone = true;
        });
        state.initState();
        window.clickClose();
        QTest::qWait(50);
        // This click lands about 50 ms into the 500 ms stop, so the first close is still under way
        // and must not start a second stop.
        window.clickClose(); // a second quick click
        QCOMPARE(window.destroyCount, 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.destroyCount, 1, bf::test::kPatienceMs);
        QVERIFY(stopDone);
        QCOMPARE(stops, 1);
        // Leaves time for a late second destroy to show up in the count.
        QTest::qWait(50);
        QCOMPARE(window.destroyCount, 1);
    }

    void closeBeforeTheRootIsBuiltDoesNothing()
    {
        test::FakeWindowControl window;
        window.setPreventClose(true);
        int stops = 0;
        AppState state(&window, [&]() -> QCoro::Task<> {
            ++stops;
            co_return;
        });
        window.clickClose(); // no listener yet
        QTest::qWait(20);
        QCOMPARE(stops, 0);
        QCOMPARE(window.destroyCount, 0);
    }

    void failingStopStillDestroys()
    {
        test::FakeWindowControl window;
        AppState state(&window, []() -> QCoro::Task<> {
            throw std::runtime_error("kill failed");
            // Never reached, but it makes the lambda a coroutine, so the exception travels in the
            // task instead of leaving the call itself.
            co_return;
        });
        state.initState();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kill failed")));
        window.clickClose();
        QTRY_COMPARE(window.destroyCount, 1);
    }

    void disposeStopsListening()
    {
        test::FakeWindowControl window;
        {
            // The inner scope ends the state before the window, so the listener list can still be
            // read afterwards.
            AppState state(&window, {});
            state.initState();
            QCOMPARE(window.listeners.size(), size_t(1));
        }
        QCOMPARE(window.listeners.size(), size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
