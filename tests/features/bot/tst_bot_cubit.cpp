// The bot screen's live state: folding the bot's events and the channel status.
#include "features/bot/bot_cubit.h"
#include "features/bot/bot_use_case.h"

#include "core/time/manual_clock.h"
#include "l10n/app_localizations.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_service.h"

#include "features/bot/bot_screen_rules.h"
#include "support/bot_channel.h"
#include "support/fake_bot_harness.h"

#include <QSignalSpy>
#include <QtTest>

#include <ctime>

using namespace bf;

// Lets BotState be a column type in the test tables. The macro has to stand at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(bf::BotState)

namespace {

// The name is copied out of the frame's "event" member, or is empty when that is absent, and the
// whole object travels along as the data.
WsEvent event(const Json &data) { return WsEvent{QString::fromStdString(data.value("event", "")), data}; }

Json parse(const char *text) { return Json::parse(text); }

// Every field set, so that a fold shows what it keeps and what it clears.
const char *kBusyEvent = "{\"event\":\"state\",\"state\":\"MAIN_MENU\",\"running\":true,\"cycles\":7,\"errors\":2,"
                         "\"current_task\":\"arena\",\"task_round\":1,\"task_rounds\":3,\"waiting_task\":\"travel\","
                         "\"waiting_until\":100,\"stop_reason\":\"no_device\",\"host_trouble\":\"memory\","
                         "\"config_problem\":\"bad\",\"activity\":\"castle_walk\"}";

// What a fresh cubit holds after kBusyEvent, written out by hand; a change to one needs the same
// change in the other. The frame carries no channel status, yet connStatus is connected, because
// receiving a state event is itself proof of the channel.
BotState busyState()
{
    BotState s;
    s.state = CubitState::success();
    s.connStatus = WsStatus::connected;
    s.botFsmState = QStringLiteral("MAIN_MENU");
    s.botRunning = true;
    s.cycles = 7;
    s.errors = 2;
    s.currentTask = QStringLiteral("arena");
    s.taskRound = 1;
    s.taskRounds = 3;
    s.waitingTask = QStringLiteral("travel");
    s.waitingUntil = 100;
    s.stopReason = QStringLiteral("no_device");
    s.hostTrouble = QStringLiteral("memory");
    s.configProblem = QStringLiteral("bad");
    s.activity = QStringLiteral("castle_walk");
    return s;
}

// Only the members of a state event, none of the optional ones.
BotState cleared(BotState s)
{
    s.currentTask.reset();
    s.taskRound.reset();
    s.taskRounds.reset();
    s.waitingTask.reset();
    s.waitingUntil.reset();
    s.stopReason.reset();
    s.hostTrouble.reset();
    s.configProblem.reset();
    s.activity.reset();
    return s;
}

// The order of the members matters: each is built from those above it, the process from storage
// and clock, the channel from the process, the cubit from all of these. Destruction runs the other
// way, so the cubit goes before the services it listens to.
struct Rig {
    test::TestStorage storage;
    ManualClock clock;
    BotProcessService process{*storage.storage, clock};
    WsService ws{process, clock, QUrl(QStringLiteral("ws://127.0.0.1:1"))};
    BotCubit cubit{std::make_unique<BotUseCase>(ws), process, clock};

    // Emits the channel's own signal by hand, so no socket is needed and the tests can read the
    // cubit's state on the next line.
    void fold(const Json &data) { Q_EMIT ws.events(event(data)); }
    void log(const QString &msg)
    {
        fold(Json{{"event", "log"}, {"time", "10:00:00"}, {"level", "INFO"}, {"msg", msg.toStdString()}});
    }
};

} // namespace

class TestBotCubit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The exit entry's time is checked as text, so the zone is fixed for every machine;
        // tzset() makes the C library read the changed variable.
        qputenv("TZ", "UTC");
        tzset();
    }

    // Each row gives a second frame, folded on top of the busy state, and the state expected
    // afterwards. Starting from a state with every field set shows both what a frame keeps and
    // what it clears.
    void foldsStateEvents_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<BotState>("expected");

        const BotState busy = busyState();
        // A state event describes the optional fields completely: one that is left out is cleared,
        // while missing counters and the running flag keep their values, here 7, 2 and true.
        BotState s = cleared(busy);
        s.botFsmState = QStringLiteral("RUN_TASK");
        QTest::newRow("only state: counters kept, optionals cleared")
            << QByteArray("{\"event\":\"state\",\"state\":\"RUN_TASK\"}") << s;

        // An explicit null in these four members means the same as leaving them out. The optional
        // fields are absent from the frame, so they are still cleared.
        QTest::newRow("null members keep their fields")
            << QByteArray("{\"event\":\"state\",\"state\":null,\"running\":null,\"cycles\":null,\"errors\":null}")
            << cleared(busy);

        // One member of the wrong type in this group rejects the whole frame, so the expected
        // state is the untouched busy one. In the first row even the valid "IDLE" isn't applied,
        // because cycles is a string. A number with a fraction part is no integer either, which
        // refuses 3.0 as well as 1.5.
        for (const char *frame : {
                 "{\"event\":\"state\",\"state\":\"IDLE\",\"cycles\":\"9\"}",
                 "{\"event\":\"state\",\"state\":5}",
                 "{\"event\":\"state\",\"running\":\"yes\"}",
                 "{\"event\":\"state\",\"errors\":1.5}",
                 "{\"event\":\"state\",\"cycles\":3.0}",
                 "{\"event\":\"state\",\"current_task\":7}",
                 "{\"event\":\"state\",\"task_round\":\"2\"}",
                 "{\"event\":\"state\",\"task_rounds\":[3]}",
             })
            QTest::newRow(frame) << QByteArray(frame) << busy;

        // These three members are treated more gently: a wrong type empties just that field and
        // the rest of the frame still counts, so cycles goes from 7 to 8.
        s = busy;
        s.waitingUntil.reset();
        s.stopReason.reset();
        s.activity.reset();
        s.cycles = 8;
        QTest::newRow("lenient members of another type read as none")
            << QByteArray("{\"event\":\"state\",\"state\":\"MAIN_MENU\",\"running\":true,\"cycles\":8,\"errors\":2,"
                          "\"current_task\":\"arena\",\"task_round\":1,\"task_rounds\":3,\"waiting_task\":\"travel\","
                          "\"waiting_until\":\"soon\",\"stop_reason\":3,\"host_trouble\":\"memory\","
                          "\"config_problem\":\"bad\",\"activity\":false}")
            << s;
    }

    void foldsStateEvents()
    {
        QFETCH(QByteArray, frame);
        QFETCH(BotState, expected);
        Rig r;
        r.fold(parse(kBusyEvent));
        // A log entry is added between the two frames to show that a state event, accepted or
        // rejected, leaves the log alone.
        r.log(QStringLiteral("kept"));
        // Copied from the cubit and not built anew, since two entries with equal texts still
        // compare as different.
        expected.logs = r.cubit.state().logs;
        r.fold(parse(frame.constData()));
        QCOMPARE(r.cubit.state(), expected);
    }

    void stateEventProvesTheChannelAndRepeatsPublishNothing()
    {
        Rig r;
        QCOMPARE(r.cubit.state().connStatus, WsStatus::disconnected);
        // The spy starts before the first frame, so it counts that frame's publication too.
        QSignalSpy published(&r.cubit, &CubitBase::changed);
        r.fold(parse(kBusyEvent));
        QCOMPARE(r.cubit.state(), busyState());
        r.fold(parse(kBusyEvent));
        // The first frame changes the status and many fields yet publishes once; the identical
        // second one changes nothing and adds no signal.
        QCOMPARE(published.size(), 1);
    }

    void foldsLogEvents_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("msg");

        QTest::newRow("full") << QByteArray(
            "{\"event\":\"log\",\"time\":\"10:01:02\",\"level\":\"WARNING\",\"msg\":\"low\"}")
                              << true << "10:01:02"
                              << "WARNING"
                              << "low";
        // The defaults of a bare log event: empty time, level INFO, empty text. It still makes an
        // entry.
        QTest::newRow("no members") << QByteArray("{\"event\":\"log\"}") << true << ""
                                    << "INFO"
                                    << "";
        // For dropped frames the last three columns are only fillers; the test returns before
        // reading them.
        QTest::newRow("DEBUG dropped") << QByteArray("{\"event\":\"log\",\"level\":\"DEBUG\",\"msg\":\"x\"}") << false
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("TRACE dropped") << QByteArray("{\"event\":\"log\",\"level\":\"TRACE\",\"msg\":\"x\"}") << false
                                       << ""
                                       << ""
                                       << "";
        // The level filter compares exact upper-case names, so "debug" passes and is stored as it
        // came.
        QTest::newRow("lower-case debug kept")
            << QByteArray("{\"event\":\"log\",\"level\":\"debug\",\"msg\":\"x\"}") << true << ""
            << "debug"
            << "x";
        // A present member of the wrong type drops the entry, whereas a missing one takes its
        // default.
        QTest::newRow("msg of another type") << QByteArray("{\"event\":\"log\",\"msg\":5}") << false << ""
                                             << ""
                                             << "";
        QTest::newRow("time of another type")
            << QByteArray("{\"event\":\"log\",\"time\":1,\"msg\":\"x\"}") << false << ""
            << ""
            << "";
    }

    void foldsLogEvents()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, added);
        Rig r;
        r.fold(parse(frame.constData()));
        const LogList &logs = r.cubit.state().logs;
        QCOMPARE(logs.size(), added ? 1 : 0);
        if (!added)
            return;
        QTEST(logs.first().time(), "time");
        QTEST(logs.first().level(), "level");
        QTEST(logs.first().msg(), "msg");
        // An exit code belongs to entries made when the process ends, not to lines the bot logs
        // itself.
        QVERIFY(!logs.first().exitCode());
    }

    void logKeepsTheNewestThousand()
    {
        Rig r;
        // 1005 entries against a limit of 1000 push out the five oldest, 0 to 4, so index 0 holds
        // "5" and index 999 holds "1004".
        for (int i = 0; i < 1005; ++i)
            r.log(QString::number(i));
        const LogList &logs = r.cubit.state().logs;
        QCOMPARE(logs.size(), 1000);
        QCOMPARE(logs.first().msg(), QStringLiteral("5"));
        QCOMPARE(logs.last().msg(), QStringLiteral("1004"));
        // Walks the whole list, since the right ends alone wouldn't show a gap or a swapped pair
        // in the middle.
        for (qsizetype i = 0; i < logs.size(); ++i)
            QCOMPARE(logs.at(i).msg(), QString::number(i + 5));
    }

    void stoppedKeepsTheStopReason()
    {
        Rig r;
        r.fold(parse(kBusyEvent));
        r.log(QStringLiteral("kept"));
        BotState expected = busyState();
        expected.logs = r.cubit.state().logs;
        r.fold(parse("{\"event\":\"stopped\"}"));
        // The bot returns to IDLE and everything about the current task, the waiting and the host
        // is cleared. The fields not listed here stay: the counters, the config problem, the log
        // and the stop reason, which explains why the run ended.
        expected.botFsmState = QStringLiteral("IDLE");
        expected.botRunning = false;
        expected.currentTask.reset();
        expected.taskRound.reset();
        expected.taskRounds.reset();
        expected.waitingTask.reset();
        expected.waitingUntil.reset();
        expected.hostTrouble.reset();
        expected.activity.reset();
        QCOMPARE(r.cubit.state(), expected);
    }

    void channelLossKeepsCountersTaskAndLog()
    {
        Rig r;
        r.fold(parse(kBusyEvent));
        r.log(QStringLiteral("kept"));
        BotState expected = busyState();
        expected.logs = r.cubit.state().logs;

        // While the channel is reconnecting, only the status changes; the bot still counts as
        // running.
        Q_EMIT r.ws.statusStream(WsStatus::connecting);
        expected.connStatus = WsStatus::connecting;
        QCOMPARE(r.cubit.state(), expected);

        // A lost channel clears more than a stop does, the stop reason and config problem
        // included, but it keeps the last FSM state, the task with its rounds and the counters.
        Q_EMIT r.ws.statusStream(WsStatus::disconnected);
        expected.connStatus = WsStatus::disconnected;
        expected.botRunning = false;
        expected.waitingTask.reset();
        expected.waitingUntil.reset();
        expected.stopReason.reset();
        expected.hostTrouble.reset();
        expected.configProblem.reset();
        expected.activity.reset();
        QCOMPARE(r.cubit.state(), expected);
        QCOMPARE(r.cubit.state().logs.size(), 1);
        QCOMPARE(r.cubit.state().currentTask, QStringLiteral("arena"));
    }

    void exitAfterClearLeavesOnlyTheExitEntry()
    {
        Rig r;
        r.log(QStringLiteral("a"));
        r.log(QStringLiteral("b"));
        r.cubit.clearLogs();
        QVERIFY(r.cubit.state().logs.isEmpty());
        // The process reports its exit by a signal of its own, separate from the channel, and the
        // cubit turns it into an ERROR entry stamped from the manual clock.
        Q_EMIT r.process.exitStream(1);
        const LogList &logs = r.cubit.state().logs;
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs.first().time(), QStringLiteral("12:00:00"));
        QCOMPARE(logs.first().level(), QStringLiteral("ERROR"));
        QCOMPARE(logs.first().exitCode(), 1);
        const auto en = lookupAppLocalizations(AppLocale{QStringLiteral("en"), {}, {}});
        // The entry carries only the code; the sentence is built from it when shown, in the
        // language of the catalogue passed in.
        QCOMPARE(logMessage(*en, logs.first()), QStringLiteral("The bot exited unexpectedly (code 1)"));
    }

    // A screen opened on a channel that is already up (a new sign-in with the
    // bot still running) starts connected, though the bot sends nothing new.
    void startsFromTheChannelsCurrentStatus()
    {
        test::BotChannel c;
        QVERIFY(c.up());
        QTest::qWait(50); // the status and the bot's first state are delivered
        // Built after the wait, so the cubit missed the earlier signals and can learn of the
        // connection only by asking for the current status.
        BotCubit cubit(std::make_unique<BotUseCase>(c.ws), c.process);
        // Apart from the status, everything keeps its default: the bot's first state, delivered
        // earlier, isn't replayed to a late cubit.
        BotState expected;
        expected.connStatus = WsStatus::connected;
        QCOMPARE(cubit.state(), expected);
        QVERIFY(botScreen::startEnabled(cubit.state()));
    }

    void closedCubitFoldsNothing()
    {
        Rig r;
        // Closing cuts both sources, the channel's events and the process's exit, so the state
        // stays at its defaults.
        r.cubit.close();
        r.fold(parse(kBusyEvent));
        Q_EMIT r.process.exitStream(3);
        QCOMPARE(r.cubit.state(), BotState{});
    }

    // An earlier state's log is a value: later folds and a second branch leave it as it was.
    void logListVersionsAreIndependent()
    {
        LogList base;
        // Each append returns a new list, cut to the newest 3 entries: after 0 to 4 it holds 2, 3,
        // 4.
        for (int i = 0; i < 5; ++i)
            base = base.appended(LogEntry({}, QStringLiteral("INFO"), QString::number(i)), 3);
        QCOMPARE(base.size(), 3);
        QCOMPARE(base.first().msg(), QStringLiteral("2"));

        LogList longer = base;
        for (int i = 5; i < 20; ++i)
            longer = longer.appended(LogEntry({}, QStringLiteral("INFO"), QString::number(i)), 3);
        // Appended to base after longer has grown from the same list. The branch drops "2" and
        // gets 3, 4, b, with nothing of longer's entries in it.
        const LogList branch = base.appended(LogEntry({}, QStringLiteral("WARNING"), QStringLiteral("b")), 3);

        QStringList seen;
        for (const LogList *list : std::initializer_list<const LogList *>{&base, &longer, &branch})
            for (qsizetype i = 0; i < list->size(); ++i)
                seen << list->at(i).msg();
        QCOMPARE(seen, QStringList({"2", "3", "4", "17", "18", "19", "3", "4", "b"}));
        // Identity follows an entry from one version to the next: "3" moves from index 1 to 0, and
        // "2", which the limit pushed out, is no longer found.
        QCOMPARE(branch.indexOf(base.at(1).identity()), 0);
        QCOMPARE(branch.indexOf(base.at(0).identity()), -1);
        // Equal texts, different entries.
        QVERIFY(!(LogList({LogEntry({}, {}, {})}) == LogList({LogEntry({}, {}, {})})));
    }
};

QTEST_GUILESS_MAIN(TestBotCubit)
#include "tst_bot_cubit.moc"
