// The bot supervision against the real fake bot, with the long timers on the
// manual clock: launches, crashes and restarts, the hang watch, the port probe,
// the token renewal before a launch, and one run on real time.
#include "core/async/pending_work.h"
#include "features/bot/bot_notices.h"
#include "features/bot/bot_process_cubit.h"
#include "features/bot/bot_use_case.h"

#include "core/async/value_notifier.h"
#include "core/constants.h"
#include "core/language/localization_cubit.h"
#include "core/time/manual_clock.h"
#include "l10n/app_localizations.h"
#include "services/account/auth_service.h"
#include "services/account/hardware_id_service.h"
#include "services/account/secure_token_store.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_service.h"

#include "fake_backend.h"
#include "support/coro_test.h"
#include "support/fake_bot_harness.h"
#include "support/fixed_machine_id.h"
#include "support/left_over_bot.h"
#include "support/log_capture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace bf;
using namespace bf::test;
using namespace std::chrono_literals;

// The data-driven tests pass these two types through addColumn and QFETCH, which need them known
// to Qt's metatype system. launchTargets uses the optional to tell a preference that was never
// stored from one stored empty.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(bf::BotRestartPhase)

namespace {

const AppLocalizations &en()
{
    // Looked up on the first call and kept until the program ends, so the returned reference stays
    // valid across tests.
    static const auto catalogue = lookupAppLocalizations(AppLocale{QStringLiteral("en"), {}, {}});
    return *catalogue;
}

// One launcher's worth of services around one fake bot, built afresh in each test. Members are
// initialised in the order written and depend on the ones above them: the store needs the bot's
// folder, the channel needs the process service, the session needs the store and the clock. Keep
// that order when adding a member.
struct Rig {
    FakeBotHarness bot;
    TestStorage store{StorageServiceOptions{bot.launcherDir()}};
    ManualClock clock;
    // Kills and the channel's back-off run on real time; the supervision's
    // long rules on the manual clock.
    BotProcessService process{*store.storage};
    WsService ws{process, systemClock(), bot.url()};
    SecureTokenStore tokens{&store.secure};
    HardwareIdService hardwareId{*store.storage, std::make_unique<FixedMachineId>()};
    AuthApi api{BackendClientOptions{2000ms, 2000ms}};
    // Where the session's requests go; a test points it at its fake backend.
    QString backendUrl = backendBaseUrl();
    // The address is handed over as a callable that reads backendUrl when it is called, so a test
    // can set the member after the Rig exists. It captures this, so a Rig must stay where it was
    // built.
    AuthService auth{api, hardwareId, tokens, *store.storage, clock, AuthServiceOptions{[this] { return backendUrl; }}};
    LocalizationCubit localization{*store.storage};
    BoolNotifier swap;
    std::unique_ptr<BotProcessCubit> cubit;
    // Grows with every event the channel emits. launch() and crash() empty it, so a wait for "not
    // empty" after them is about events that came later, not about an earlier bot's.
    QSignalSpy events{&ws, &WsService::events};
    QList<QString> errors;

    // Without an argument the supervision follows the manual clock and moves only when a test
    // advances it. restartOnRealTime passes the system clock instead; the auth service stays on
    // the manual one either way.
    explicit Rig(Clock *supervisionClock = nullptr)
    {
        // Built in the body, once every member exists, because the handler connected below writes
        // to errors, which is declared after cubit.
        cubit = std::make_unique<BotProcessCubit>(process, *store.storage, auth, localization, ws, &swap,
                                                  supervisionClock ? *supervisionClock : clock,
                                                  BotProcessCubitOptions{bot.launcherDir(), bot.port()});
        // The screen shows each error once and clears it.
        QObject::connect(cubit.get(), &CubitBase::changed, cubit.get(), [this] {
            // The text is copied before clearError(), while the state still holds it. Clearing
            // makes the next failure count as a new entry even when its text is the same, which
            // unstartableBotGivesUpAndCancelStartsOver relies on when it expects one entry per
            // attempt.
            if (const auto &e = cubit->state().error()) {
                errors << *e;
                cubit->clearError();
            }
        });
    }

    ~Rig()
    {
        // The cubit is closed first, so the stop that follows is not supervised. Closing leaves
        // the bot running, hence the explicit stop, and the remaining work is ended while all
        // members are still alive. closingNeverStopsTheBot has already closed the cubit by then,
        // so close() has to bear a second call.
        cubit->close();
        test::await(process.stop());
        endPendingWork();
    }

    const BotProcessState &state() const { return cubit->state(); }
    std::optional<BotRestartPhase> phase() const
    {
        // No value means that no restart is recorded, and an empty optional compares unequal to
        // every phase. A QCOMPARE against a phase therefore also fails when there is no restart at
        // all.
        const auto &r = state().restart();
        return r ? std::optional(r->phase()) : std::nullopt;
    }
    QString notice() const
    {
        const auto n = restartNotice(en(), state().restart());
        return n ? n->text : QString();
    }

    bool waitPhase(BotRestartPhase phase, int ms = 10000) const
    {
        // Waits in real time with the event loop running, so process signals and coroutines make
        // progress, but the manual clock stands still. A phase that depends on a supervision timer
        // is reached only if the clock was advanced before. The parameter hides the method of the
        // same name, hence this->.
        if (QTest::qWaitFor([&] { return this->phase() == phase; }, ms))
            return true;
        qWarning("restart phase %d not reached, it is %d", int(phase), this->phase() ? int(*this->phase()) : -1);
        return false;
    }

    // Launched, connected, and the bot's first state event seen.
    bool launch()
    {
        // Events of an earlier bot would satisfy the wait below at once, for example in a test
        // that launches a second time after a crash.
        events.clear();
        test::await(cubit->launch());
        // A bot slow to listen under load meets the channel's back-off (1, 2,
        // 4, 8 s): 20 s covers a bot that listens up to 7 s late.
        if (process.running() && QTest::qWaitFor([&] { return !events.isEmpty(); }, bf::test::kPatienceMs))
            return true;
        // Tells the failures apart: the process is not running, it runs but never reported that it
        // listens, or it listens and the channel did not get through.
        qWarning("launch: running %d, listening %d, channel %d", process.running(),
                 int(!bot.report("listening").isEmpty()), int(ws.status()));
        return false;
    }
    // The bundled bot installed and launched as above.
    bool launchBundled()
    {
        if (bot.installBundledBot().isEmpty()) {
            qWarning("the fake bot could not be installed");
            return false;
        }
        return launch();
    }
    // A state event (or any event) from the bot, and the supervision has seen it.
    bool send(const Json &event)
    {
        // Taken before the command goes out, so an event that comes back quickly is still counted
        // as new. Any event ends the wait, not only the one asked for.
        const qsizetype before = events.size();
        if (!bot.control(Json{{"do", "send"}, {"event", event}}))
            return false;
        return QTest::qWaitFor([&] { return events.size() > before; }, bf::test::kPatienceMs);
    }
    // The bot's task loop runs (the Start button).
    bool startWork()
    {
        // Looks through all events since the list was last emptied, so it returns at once if a
        // "running": true was already among them. Returning only after such an event means the
        // supervision has been told that the bot works before a test crashes it.
        BotUseCase(ws).start();
        return QTest::qWaitFor(
            [&] {
            for (const auto &args : std::as_const(events))
                if (args.at(0).value<WsEvent>().data.value("running", false))
                    return true;
            return false;
            },
            5000);
    }
    bool crash(int code = 1)
    {
        // The bot's reports add up over its restarts, so the exit is recognised by a higher count
        // than before, not by the presence of one. Both conditions are needed: the bot has written
        // its exit, and the process service has noticed that it is gone. With code 0 the same
        // steps give a clean exit.
        const qsizetype exits = bot.report("exit").size();
        events.clear();
        return bot.control(Json{{"do", "exit"}, {"code", code}})
            && QTest::qWaitFor([&] { return bot.report("exit").size() > exits && !process.running(); },
                               bf::test::kPatienceMs);
    }
    // A crash, and the supervision waiting to restart the bot.
    bool crashIntoWait() { return crash() && waitPhase(BotRestartPhase::waiting); }
    // The pending restart's wait runs out on the clock and the bot is started again.
    bool restartAfter(Millis wait)
    {
        // Call this only while a restart is waiting. Advancing makes the timer due; the start
        // itself then needs the event loop, which runs inside waitPhase().
        clock.advance(wait);
        return waitPhase(BotRestartPhase::restarted);
    }
    // The bot's starts so far, once `time` has passed on the clock.
    int startsAfter(Millis time)
    {
        // The 200 ms of real time give an unwanted start the chance to show up. Without them the
        // count would be read before a new process could report itself.
        clock.advance(time);
        QTest::qWait(200);
        return starts();
    }
    // The bot still runs after a moment, with no restart under way.
    bool keepsRunning()
    {
        // Checks that something does not happen, so it has to let real time pass first: a kill or
        // restart set off by the last clock step would not be visible immediately.
        QTest::qWait(100);
        return process.running() && !state().restart();
    }
    int startCommands() const
    {
        // Counts over all starts of the bot and matches the raw text exactly, so a frame with
        // another key or different spacing is not counted. Tests compare it with an earlier count
        // or with a total that includes the work before the crash.
        int n = 0;
        for (const Json &frame : bot.report("frame"))
            if (frame.value("raw", "") == "{\"cmd\":\"start\"}")
                ++n;
        return n;
    }
    // Includes the first launch: one launch and three restarts make 4.
    int starts() const { return int(bot.report("start").size()); }
};

} // namespace

// Each private slot is one test, and a slot with the suffix _data supplies the rows for the test
// of the same name. Every test builds its own Rig, so no bot, storage or clock carries over. Where
// nothing should happen, a test waits a short real time before it looks.
class TestBotProcessCubit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void launchStartsTheBundledBotOnce()
    {
        Rig r;
        QVERIFY(!r.bot.installBundledBot().isEmpty());
        QVERIFY(!r.state().isRunning());
        QList<bool> launching;
        QObject::connect(r.cubit.get(), &CubitBase::changed, r.cubit.get(),
                         [&] { launching << r.state().launching(); });
        // Pressed twice before the first press is done.
        auto second = [&]() -> QCoro::Task<> { co_await r.cubit->launch(); };
        // A QCoro task starts at once and runs to its first suspension, so this launch is already
        // under way when the next line asks for another. The lambda is a named local because the
        // coroutine uses its captures after the call has returned; a temporary would be gone by
        // then.
        auto pending = second();
        test::await(r.cubit->launch()); // refused: the first one is in flight
        QTRY_VERIFY(r.process.running());
        QTRY_COMPARE(r.ws.status(), WsStatus::connected);
        QVERIFY(r.state().isRunning());
        QVERIFY(!r.state().launching());
        QCOMPARE(launching.first(), true);
        QTest::qWait(200);
        QCOMPARE(r.starts(), 1);
        const auto start = r.bot.waitForReport("start");
        QCOMPARE(QString::fromStdString(start->value("cwd", "")), r.bot.botDir());
        // The bundled bot gets no arguments, only its own program name. The development bot in
        // launchTargets is recognised by the script name at the end of its arguments.
        QVERIFY(start->at("argv").size() == 1);
    }

    void launchTargets_data()
    {
        // The folder value is only a marker: "bot" stands for the harness's real bot folder, an
        // empty string is stored as empty, and no value leaves the preference unset. An empty
        // error means the launch must succeed, and "missing" accepts any error text other than
        // bot_dir_not_set.
        QTest::addColumn<std::optional<QString>>("botDir");
        QTest::addColumn<bool>("python");
        QTest::addColumn<QString>("error");
        QTest::newRow("no bot anywhere") << std::optional<QString>() << false << "bot_dir_not_set";
        QTest::newRow("empty stored folder") << std::optional<QString>(QString()) << true << "bot_dir_not_set";
        QTest::newRow("development folder") << std::optional<QString>("bot") << true << "";
        QTest::newRow("development folder without its interpreter")
            << std::optional<QString>("bot") << false << "missing";
    }

    void launchTargets()
    {
        QFETCH(std::optional<QString>, botDir);
        QFETCH(bool, python);
        QFETCH(QString, error);
        Rig r;
        auto &prefs = r.store.storage->prefs();
        if (botDir)
            prefs.setString(QStringLiteral("bot_dir"), botDir->isEmpty() ? QString() : r.bot.botDir());
        if (python)
            prefs.setString(QStringLiteral("python_exe"), FakeBotHarness::fakeBotProgram());
        test::await(r.cubit->launch());
        QVERIFY(!r.state().launching());
        if (error.isEmpty()) {
            QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join(", ")));
            const auto start = r.bot.waitForReport("start");
            QVERIFY(start);
            QCOMPARE(QString::fromStdString(start->value("cwd", "")), r.bot.botDir());
            QCOMPARE(start->at("argv").back(), Json("main_ws.py"));
            return;
        }
        // Exactly one error must have been shown, and the failed launch must leave neither a
        // process nor a start report behind.
        QCOMPARE(r.errors.size(), 1);
        if (error == QLatin1String("missing"))
            QVERIFY(!r.errors.first().isEmpty() && r.errors.first() != QLatin1String("bot_dir_not_set"));
        else
            QCOMPARE(r.errors.first(), error);
        QVERIFY(!r.process.running());
        QCOMPARE(r.starts(), 0);
    }

    void workingBotCrashesFourTimes()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        QVERIFY(r.startWork());
        // Seconds before the first, second and third restart. They add up to 85 s on the clock,
        // far below the 600 s of steady events that would refill the budget, so the attempts keep
        // counting up.
        const int delays[] = {5, 20, 60};
        for (int attempt = 1; attempt <= 3; ++attempt) {
            const int commands = r.startCommands();
            QVERIFY(r.crashIntoWait());
            QCOMPARE(r.state().restart()->attempt(), attempt);
            QCOMPARE(r.state().restart()->delay(), Millis(delays[attempt - 1] * 1000));
            QCOMPARE(r.notice(), en().botRestartWaiting(delays[attempt - 1], attempt, 3));
            // Stops 1 ms short of the delay to pin it exactly. On the second attempt the clock
            // moves 19,999 ms and the phase must still be waiting; the last millisecond brings the
            // restart.
            r.clock.advance(Millis(delays[attempt - 1] * 1000 - 1));
            QTest::qWait(100);
            QCOMPARE(r.phase(), BotRestartPhase::waiting);
            QVERIFY(r.restartAfter(1ms));
            QCOMPARE(r.notice(), en().botRestarted(attempt, 3));
            // The bot was working: its first idle report brings one "start".
            QTRY_COMPARE(r.startCommands(), commands + 1);
            QVERIFY(QTest::qWaitFor([&] { return r.ws.status() == WsStatus::connected; }, bf::test::kPatienceMs));
            // crash() emptied the list, so two events mean the restarted bot's first report and at
            // least one after it. The next crash then does not hit a bot that has only just
            // connected.
            QVERIFY(QTest::qWaitFor([&] { return r.events.size() >= 2; }, bf::test::kPatienceMs));
        }
        // Plain crash() and not crashIntoWait(): the three attempts are used up, so no waiting
        // phase follows this one.
        QVERIFY(r.crash());
        QVERIFY(r.waitPhase(BotRestartPhase::gaveUp));
        QCOMPARE(r.notice(), en().botRestartGaveUp(en().btnLaunchServer()));
        QCOMPARE(r.clock.activeTimerCount(), 0);
        QCOMPARE(r.starts(), 4);
    }

    void idleBotIsRestartedWithoutStart()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        QVERIFY(r.crashIntoWait());
        QVERIFY(r.restartAfter(5s));
        QVERIFY(QTest::qWaitFor([&] { return r.ws.status() == WsStatus::connected && !r.events.isEmpty(); },
                                bf::test::kPatienceMs));
        QTest::qWait(200);
        QCOMPARE(r.startCommands(), 0);
    }

    void steadyEventsRefillTheBudget()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        QVERIFY(r.crashIntoWait());
        // Drops whatever the old bot may still have sent after crash() emptied the list, so the
        // wait below sees the restarted bot's first event.
        r.events.clear();
        QVERIFY(r.restartAfter(5s));
        QCOMPARE(r.cubit->policy().attempts(), 1);
        // The first event of the restarted bot starts the 600 s.
        QVERIFY(QTest::qWaitFor([&] { return !r.events.isEmpty(); }, bf::test::kPatienceMs));
        // Ten steps of 60 s make the 600 s. After the ninth event, at 540 s, the attempt still
        // counts; after the tenth it is forgotten. The events also keep each silence at 60 s, well
        // under the 180 s after which the bot would be killed as hung.
        for (int minute = 1; minute <= 10; ++minute) {
            r.clock.advance(60s);
            QVERIFY(r.send(Json{{"event", "state"}, {"running", false}}));
            QCOMPARE(r.cubit->policy().attempts(), minute < 10 ? 1 : 0);
        }
        QVERIFY(r.crashIntoWait());
        QCOMPARE(r.state().restart()->attempt(), 1);
        QCOMPARE(r.state().restart()->delay(), Millis(5s));
    }

    void silentBotIsKilledAndRestarted()
    {
        Rig r;
        r.bot.installBundledBot();
        // The scenario has to be in place before the start. The cubit is launched directly because
        // Rig::launch() waits for an event, which a silent bot does not deliver.
        r.bot.writeScenario(Json{{"hang", "silent"}});
        test::await(r.cubit->launch());
        QVERIFY(r.process.running());
        const auto start = r.bot.waitForReport("start");
        const qint64 pid = start->value("pid", qint64(0));
        // The limit is 180 s of silence: at 165 s the bot must still run, and the next 15 s reach
        // the limit and get it killed.
        r.clock.advance(165s);
        QTest::qWait(100);
        QVERIFY(r.process.running());
        r.clock.advance(15s);
        QVERIFY(r.waitPhase(BotRestartPhase::waiting));
        QVERIFY(r.state().restart()->hung());
        QCOMPARE(r.notice(), QStringLiteral("The bot is not responding — restarting in 5 s (attempt 1 of 3)"));
        QVERIFY(!FakeBotHarness::pidAlive(pid));
        QVERIFY(r.bot.report("exit").isEmpty()); // killed, it did not exit by itself
    }

    void botWithAnEventEvery170sIsNeverKilled()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        for (int i = 0; i < 4; ++i) {
            // 170 s is just under the limit of 180 s, and each heartbeat starts the count again.
            // Five such gaps make 850 s in all, so a count that ran on from the launch would have
            // killed the bot.
            r.clock.advance(170s);
            QVERIFY(r.send(Json{{"event", "heartbeat"}}));
        }
        r.clock.advance(170s);
        QVERIFY(r.keepsRunning());
    }

    void sleepGapIsNotAHang()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        // The silence before the sleep must be dropped along with the jump: 150 + 15 + 150 s is
        // already 315 s without the 3600 s. Counted from the first tick after waking, only 150 s
        // have passed, so the bot lives; the final 30 s make it 180 s.
        r.clock.advance(150s);
        r.clock.jump(3600s);  // the machine slept
        r.clock.advance(15s); // the first tick after waking
        r.clock.advance(150s);
        QVERIFY(r.keepsRunning());
        // Silence after waking still counts: 180 s after the first tick.
        r.clock.advance(30s);
        QVERIFY(r.waitPhase(BotRestartPhase::waiting));
    }

    void blockingStopReasons_data()
    {
        QTest::addColumn<bool>("working");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<BotRestartPhase>("phase");
        // The same reason gives different results: no_tasks stops the restart of an idle bot but
        // not of one that was working. no_device does not stop it even for an idle bot.
        QTest::newRow("idle, no tasks") << false << "no_tasks" << BotRestartPhase::skipped;
        QTest::newRow("idle, outdated") << false << "update_required" << BotRestartPhase::skipped;
        QTest::newRow("working, no tasks") << true << "no_tasks" << BotRestartPhase::waiting;
        QTest::newRow("idle, no device") << false << "no_device" << BotRestartPhase::waiting;
    }

    void blockingStopReasons()
    {
        QFETCH(bool, working);
        QFETCH(QString, reason);
        QFETCH(BotRestartPhase, phase);
        Rig r;
        QVERIFY(r.launchBundled());
        // send() returns only once the event has arrived, so the running flag and the reason are
        // known before the crash that is judged by them.
        QVERIFY(r.send(Json{{"event", "state"}, {"running", working}, {"stop_reason", reason.toStdString()}}));
        QVERIFY(r.crash());
        QVERIFY(r.waitPhase(phase));
        if (phase == BotRestartPhase::skipped) {
            QCOMPARE(r.state().restart()->stopReason(), reason);
            QCOMPARE(r.notice(), en().botRestartSkipped(stopReasonNotice(en(), reason)->text, en().btnLaunchServer()));
            QCOMPARE(r.clock.activeTimerCount(), 0);
        }
    }

    void cleanExitIsNotRestarted()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        QVERIFY(r.startWork());
        // Exit code 0 counts as a deliberate end, even though the bot was working when it left.
        QVERIFY(r.crash(0));
        QTest::qWait(200);
        QVERIFY(!r.state().isRunning());
        QVERIFY(!r.state().restart());
        QCOMPARE(r.clock.activeTimerCount(), 0);
    }

    void portTakenDuringTheWaitGivesElsewhere()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        QVERIFY(r.crashIntoWait());
        // The port can be taken only after the bot has released it, so the listener opens during
        // the wait. The probe finds it when the 5 s run out.
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, quint16(r.bot.port())));
        r.clock.advance(5s);
        QVERIFY(r.waitPhase(BotRestartPhase::elsewhere));
        QCOMPARE(r.notice(), en().botRestartElsewhere());
        // Twice the longest restart delay of 60 s, to show that this phase is final and no later
        // attempt is queued.
        r.clock.advance(120s);
        QTest::qWait(100);
        QCOMPARE(r.phase(), BotRestartPhase::elsewhere);
        QCOMPARE(r.starts(), 1);
    }

    void unstartableBotGivesUpAndCancelStartsOver()
    {
        Rig r;
        const QString exe = r.bot.installBundledBot();
        QVERIFY(r.launch());
        QVERIFY(r.crash());
        // Without the execute permission each restart fails to start a process. The file itself
        // stays in place, so the bot can be made startable again further down.
        QVERIFY(QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner));
        const int delays[] = {5, 20, 60};
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // A failed start uses up an attempt like a crash does: 5 s bring the first error and
            // attempt 2, 20 s more the second error and attempt 3, and 60 s more the third error
            // and the end.
            r.clock.advance(Millis(delays[attempt - 1] * 1000));
            QTRY_COMPARE(r.errors.size(), attempt);
            if (attempt < 3) {
                QVERIFY(r.waitPhase(BotRestartPhase::waiting));
                QCOMPARE(r.state().restart()->attempt(), attempt + 1);
                QVERIFY(r.state().restart()->launchFailed());
            }
        }
        QVERIFY(r.waitPhase(BotRestartPhase::gaveUp));
        QCOMPARE(r.notice(), en().botRestartGaveUpLaunch(en().btnLaunchServer()));
        QVERIFY(!r.errors.first().isEmpty());

        // Cancelling clears the restart and the attempts used. The crash after the new launch is
        // therefore attempt 1 again.
        test::await(r.cubit->terminate());
        QVERIFY(!r.state().restart());
        QVERIFY(QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(r.launch());
        QVERIFY(r.crashIntoWait());
        QCOMPARE(r.state().restart()->attempt(), 1);
    }

    void stopCancelsAPendingRestart_data()
    {
        QTest::addColumn<bool>("byUser");
        QTest::newRow("user stop") << true;
        QTest::newRow("external stop") << false; // the window closes, the user signs out
    }

    void stopCancelsAPendingRestart()
    {
        QFETCH(bool, byUser);
        Rig r;
        QVERIFY(r.launchBundled());
        QVERIFY(r.crashIntoWait());
        // The second row goes past the cubit and stops the process service directly. The
        // supervision has to notice that by itself and drop the wait, with the same result as the
        // Stop button.
        test::await(byUser ? r.cubit->terminate() : r.process.stop());
        QVERIFY(!r.state().restart());
        QCOMPARE(r.cubit->policy().attempts(), 0);
        QCOMPARE(r.startsAfter(60s), 1);
    }

    void restartWaitsOutABotFolderSwap()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        QVERIFY(r.crash());
        // The swap begins during the wait. The first 5 s use up the restart delay and the other 10
        // s pass with the swap still on: no start, and the phase stays waiting. Once the swap is
        // over, another 5 s are enough for the restart.
        r.swap.set(true);
        r.clock.advance(5s);
        r.clock.advance(5s);
        r.clock.advance(5s);
        QTest::qWait(200);
        QCOMPARE(r.starts(), 1);
        QCOMPARE(r.phase(), BotRestartPhase::waiting);
        r.swap.set(false);
        QVERIFY(r.restartAfter(5s));
        QTRY_COMPARE(r.starts(), 2);
    }

    void launchWaitsForTheSwapAtMost120s()
    {
        Rig r;
        r.bot.installBundledBot();
        r.swap.set(true);
        // The launch is started without being awaited, because it waits on the manual clock, which
        // only this test moves. The swap is never switched off, so the start at 120 s comes from
        // the time limit alone.
        auto launch = [&]() -> QCoro::Task<> { co_await r.cubit->launch(); };
        auto pending = launch();
        r.clock.advance(119s);
        QTest::qWait(100);
        QCOMPARE(r.starts(), 0);
        QVERIFY(r.state().launching());
        r.clock.advance(1s);
        QTRY_VERIFY(r.process.running());
        QTRY_VERIFY(!r.state().launching());
    }

    // A bot that an earlier launcher left running: the screen's state shows it
    // running, the channel reaches it with the token stored for it, and the
    // Stop button ends its tree; nothing is restarted after it.
    void leftOverBotIsShownRunningAndStopBotStopsIt_data()
    {
        QTest::addColumn<bool>("script");
        QTest::newRow("fake bot") << false;
        QTest::newRow("script bot") << true;
    }
    void leftOverBotIsShownRunningAndStopBotStopsIt()
    {
        QFETCH(bool, script);
        Rig r;
        LeftOverBot earlier(r.bot, script);
        // Stored before the bot is adopted and the channel connects, so that the handshake can
        // present the token the earlier bot was started with. The handshake report checked below
        // is the bot's own word that it accepted it.
        r.store.secure.entries["bot_ws_token"] = earlier.token.toStdString();
        QVERIFY(earlier.running());
        QVERIFY(!r.state().isRunning());
        QVERIFY(test::await(r.process.adoptLeftOverBot(earlier.program)));
        QTRY_VERIFY(r.state().isRunning());
        if (!script) {
            r.ws.connect();
            QTRY_COMPARE_WITH_TIMEOUT(r.ws.status(), WsStatus::connected, bf::test::kPatienceMs);
            QVERIFY(
                r.bot.waitForReport("handshake", 5000, [](const Json &line) { return line.value("accepted", false); }));
        }
        test::await(r.cubit->terminate());
        // The parent and its child are checked separately, since ending only the parent would
        // leave the child running.
        QTRY_VERIFY(!FakeBotHarness::pidAlive(earlier.pid));
        QTRY_VERIFY(!FakeBotHarness::pidAlive(earlier.childPid));
        QTRY_VERIFY(!r.state().isRunning());
        QTest::qWait(100);
        QVERIFY(!r.state().restart());
    }

    void closingNeverStopsTheBot()
    {
        Rig r;
        QVERIFY(r.launchBundled());
        r.cubit->close();
        QTest::qWait(100);
        QVERIFY(r.process.running());
        // With the cubit closed nobody watches the bot any more, so even a crash with an error
        // code must not bring up a restart.
        QVERIFY(r.crash());
        QTest::qWait(100);
        QVERIFY(!r.state().restart());
    }

    void tokenRenewalBeforeLaunch_data()
    {
        QTest::addColumn<int>("status");   // 0: the check stalls
        QTest::addColumn<QString>("line"); // the console line's end; empty for none
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("renewed") << 200 << "" << true;
        QTest::newRow("stalls past 5 s") << 0 << "TimeoutException" << true;
        QTest::newRow("server trouble") << 503 << "AuthErrorKind.network" << true;
        QTest::newRow("revoked signs out") << 401 << "" << false;
    }

    void tokenRenewalBeforeLaunch()
    {
        QFETCH(int, status);
        QFETCH(QString, line);
        QFETCH(bool, signedIn);
        // Declared before the Rig, so it is destroyed after it and captures the log for the Rig's
        // whole life.
        LogCapture console;
        Rig r;
        fake::FakeBackend backend;
        QVERIFY(backend.listen());
        r.backendUrl = backend.baseUrl();
        const AuthSession session =
            test::await(r.auth.login(fake::FakeAccounts::kConfirmed, fake::FakeAccounts::kDemoPassword));
        r.bot.installBundledBot();
        fake::RouteScript script;
        if (status == 0)
            script.fault = fake::Fault::stall;
        else if (status != 200)
            script.status = status;
        // The fault applies to one request only and is set after the login, so it meets the token
        // check that the launch makes.
        if (status != 200)
            backend.scriptOnce(fake::routes::check, script);

        auto launch = [&]() -> QCoro::Task<> { co_await r.cubit->launch(); };
        auto pending = launch();
        // Waits until the check has reached the backend. In the stalling row the clock may move
        // only after that, so that the 5 s run out on a request already in flight; the launch then
        // goes ahead with the token it has.
        QTRY_COMPARE(backend.requestsTo(fake::routes::check).size(), 1);
        if (status == 0) {
            QTest::qWait(100);
            QCOMPARE(r.starts(), 0);
            r.clock.advance(5s);
        }
        QTRY_VERIFY(r.process.running());
        QCOMPARE(r.auth.session().has_value(), signedIn);
        const auto start = r.bot.waitForReport("start");
        QVERIFY(start);
        // The bot reports a hash of its token and not the token itself, so the session's token is
        // hashed for the comparison. After a 401 the bot still starts, but without a token.
        if (signedIn)
            QCOMPARE(start->value("bot_token", ""), hashPrefix(r.auth.session()->botToken));
        else
            QVERIFY(!start->contains("bot_token"));
        const QString prefix = QStringLiteral("Продление bot_token перед запуском не удалось: ");
        // The renewed and the revoked row must log no failure at all. The other two must log
        // exactly one line, and the check after it makes sure that this line also names the
        // expected cause.
        QCOMPARE(console.countContaining(QStringLiteral("quenvale.bot"), prefix), line.isEmpty() ? 0 : 1);
        if (!line.isEmpty())
            QCOMPARE(console.countContaining(QStringLiteral("quenvale.bot"), prefix + line), 1);
        Q_UNUSED(session);
    }

    void restartOnRealTime()
    {
        Rig r(&systemClock());
        QVERIFY(r.launchBundled());
        QVERIFY(r.startWork());
        QVERIFY(r.crash());
        QVERIFY(r.waitPhase(BotRestartPhase::waiting, 2000));
        // The first delay of 5 s passes for real here, so the 10 s leave about as much again for
        // the start itself.
        QVERIFY(r.waitPhase(BotRestartPhase::restarted, 10000));
        // One command from startWork() and one sent to the restarted bot.
        QTRY_COMPARE_WITH_TIMEOUT(r.startCommands(), 2, bf::test::kPatienceMs);
        QVERIFY(r.process.running());
    }
};

// The tests need an event loop but no windows, so a core application is enough. The include below
// brings in the generated code for the Q_OBJECT class, which is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestBotProcessCubit)
#include "tst_bot_process_cubit.moc"
