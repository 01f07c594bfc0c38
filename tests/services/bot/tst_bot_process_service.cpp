// The bot process against the real fake bot: its environment and token, the
// launch forms and their failures, exits, stops and the tree kill.
#include "support/coro_test.h"
#include "support/fake_bot_harness.h"
#include "support/left_over_bot.h"
#include "support/log_capture.h"

#include "core/time/manual_clock.h"
#include "services/bot/bot_process_service.h"
#include "start/app_state.h"

#include "platform/process_tree.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <QCoroTask>

#ifndef Q_OS_WIN
#include <signal.h>
#endif

using namespace bf;
using namespace bf::test;

namespace {

// Keeps what the service emits in arrival order, so a test can compare a whole sequence such as
// {true, false} and not just the last state. The slots capture this while the service is their
// context object, so the connections last as long as the service. A recorder must therefore not be
// copied or moved while the service can still emit.
struct Streams {
    explicit Streams(BotProcessService &s)
    {
        QObject::connect(&s, &BotProcessService::runningStream, &s, [this](bool v) { running.append(v); });
        QObject::connect(&s, &BotProcessService::exitStream, &s, [this](int c) { exits.append(c); });
        QObject::connect(&s, &BotProcessService::logLines, &s, [this](const QString &l) { lines.append(l); });
        // Samples running() inside the emission itself, so the list tells what a listener of
        // stopRequests would see at that moment. Reading it after stop() returns could give a
        // later state.
        QObject::connect(&s, &BotProcessService::stopRequests, &s, [this, &s] { stopsSawRunning.append(s.running()); });
    }
    QList<bool> running;
    QList<int> exits;
    QStringList lines;
    QList<bool> stopsSawRunning;
};

// T is the alternative the test expects: holds<LaunchOk> is false for a refused, cancelled or
// failed launch alike.
template <typename T>
bool holds(const LaunchResult &r)
{
    // A launch that failed unexpectedly leaves its reason in the test output, where QVERIFY alone
    // would show only a false condition.
    if (auto *e = std::get_if<LaunchError>(&r))
        qWarning() << "launch failed:" << e->message;
    return std::holds_alternative<T>(r);
}

// A task's completion, observed without awaiting it.
template <typename T>
struct Pending {
    // A QCoro task runs eagerly, so the work has already gone up to its first suspension when this
    // constructor is entered. Tests rely on that to look at the state in between without running
    // the event loop.
    explicit Pending(QCoro::Task<T> &&task)
    {
        // The callback is bound to the context member, so destroying a Pending drops a completion
        // that has not come yet. The value is stored before done is set, so once done is true the
        // value can be dereferenced.
        QCoro::connect(std::move(task), &context, [this](auto &&v) {
            value = std::forward<decltype(v)>(v);
            done = true;
        });
    }
    QObject context;
    std::optional<T> value;
    bool done = false;
};
// The void form needs its own specialisation: there is no std::optional<void>, and the completion
// callback takes no argument.
template <>
struct Pending<void> {
    explicit Pending(QCoro::Task<> &&task)
    {
        QCoro::connect(std::move(task), &context, [this] { done = true; });
    }
    QObject context;
    bool done = false;
};

// The names a bot may get on top of the inherited ones. The environment test compares for
// equality, so a variable added to the channel has to be added here too.
const QSet<QString> kChannelVariables{"BF_LANG", "BF_WS_PORT", "BF_BOT_TOKEN", "BF_WS_TOKEN"};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Each test makes its own storage before its service, so the storage is
// destroyed after it. The same order holds for the manual clocks and for the lists that kill
// lambdas write to by reference.
class TstBotProcessService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void environmentIsTheAllowListAndTheChannelOnly();
    void pythonFormRunsMainWsPyInTheBotFolder();
    void secondLaunchIsRefused();
    void startFailures_data();
    void startFailures();
    void exits_data();
    void exits();
    void exitRightAfterTheStartIsAnExit();
    void launchAfterTwoStopsWaitsForTheKillInFlight();
    void aProcessThatCannotBeReapedDoesNotHoldTheStop();
    void windowCloseKillsTheTreeBeforeTheWindowGoes();
    void noProcessOfTheTreeOutlivesTheBot_data();
    void noProcessOfTheTreeOutlivesTheBot();
    void stopDuringStartCancelsAndKillsTheChild();
    void stopWaitsForAKillInFlightAndForcesItAfterFiveSeconds();
    void failedTreeKillKillsTheProcessDirectly_data();
    void failedTreeKillKillsTheProcessDirectly();
    void treeKillIsNotSentOnceTheBotHasEnded();
    void leftOverBotIsAdoptedAndStoppedWithItsTree_data();
    void leftOverBotIsAdoptedAndStoppedWithItsTree();
    void adoptedBotEndingIsOnlyAChangeOfRunning();
    void onlyTheBundledBotIsAdopted();
    void terminateWithoutProcess();
    void wsTokenSources();
    void storeFailuresAreOneLineEach();
    void outputLines();
};

// Compares the bot's own report of its environment with a computed set, then launches twice to
// show that the channel token lives for one run.
void TstBotProcessService::environmentIsTheAllowListAndTheChannelOnly()
{
    // Both are set in the test's own process, which is where the launcher environment comes from.
    // They must not show up in the child.
    qputenv("FOO_SECRET", "do-not-pass");
    qputenv("PYTHONPATH", "/nowhere");
    TestStorage store;
    FakeBotHarness bot;
    BotProcessService process(*store.storage);
    BotEnvironment env = bot.environment(QStringLiteral("de"), QStringLiteral("session-token"));
    env.insert(QStringLiteral("BF_WS_TOKEN"), QStringLiteral("from-the-caller")); // replaced by the spawn
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), env))));
    const auto start = bot.waitForReport("start");
    QVERIFY(start);

    // The inherited part is computed from the environment of the machine running the test, so the
    // expectation does not depend on which of the allowed variables happen to be set there.
    QSet<QString> expected{kChannelVariables};
    for (const QString &name : inheritedBotEnvironment(launcherEnvironment()).keys())
        expected.insert(name);
    QSet<QString> seen;
    for (const auto &name : start->at("env"))
        seen.insert(QString::fromStdString(name.get<std::string>()));
    // Equality works in both directions: a leaked variable and a missing one both fail. The two
    // checks below name the planted variables for a clearer failure.
    QCOMPARE(seen, expected);
    QVERIFY(!seen.contains(QStringLiteral("FOO_SECRET")));
    QVERIFY(!seen.contains(QStringLiteral("PYTHONPATH")));
    QCOMPARE(start->value("lang", ""), "de");
    QCOMPARE(start->value("ws_port", 0), bot.port());
    // The bot reports its tokens as hash prefixes, so the expected value is hashed the same way
    // before comparing.
    QCOMPARE(start->value("bot_token", ""), hashPrefix(QStringLiteral("session-token")));

    const auto token = test::await(process.wsToken());
    QVERIFY(token);
    // The \A and \z anchors cover the whole string. With $ in place of \z a token followed by a
    // newline would still match.
    QVERIFY(QRegularExpression(QStringLiteral("\\A[A-Za-z0-9_-]{43}\\z")).match(*token).hasMatch());
    QCOMPARE(start->value("ws_token", ""), hashPrefix(*token));
    // The same token is held in three places: in the child's environment, in the answer to the
    // channel and in the store. If one differed, the channel and the bot could not agree.
    QCOMPARE(store.storedWsToken(), token);

    test::await(process.stop());
    // A stop removes the stored token, so the next start has nothing left to reuse.
    QVERIFY(!store.storedWsToken());
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), env))));
    const auto again = test::await(process.wsToken());
    // The second launch gets the same environment from the caller, so a different token here shows
    // that the service makes a new one for each of the two runs.
    QVERIFY(again && *again != *token);
    // The final 1 passes over the first run's start report, which is still in the list. Without it
    // the old token's hash would be compared with the new token.
    QCOMPARE(bot.waitForReport("start", 10000, {}, 1)->value("ws_token", ""), hashPrefix(*again));
    test::await(process.stop());
    qunsetenv("FOO_SECRET");
    qunsetenv("PYTHONPATH");
}

// The fake bot stands in for the interpreter, so it can report the exact arguments and folder that
// an interpreter would be started with.
void TstBotProcessService::pythonFormRunsMainWsPyInTheBotFolder()
{
    TestStorage store;
    FakeBotHarness bot;
    BotProcessService process(*store.storage);
    const QString interpreter = FakeBotHarness::fakeBotProgram();
    QVERIFY(holds<LaunchOk>(test::await(process.launch(bot.botDir(), interpreter, bot.environment()))));
    const auto start = bot.waitForReport("start");
    QVERIFY(start);
    // The script name is passed without a folder, so it can be found only if the working folder is
    // the bot's. That is why the folder is checked as well.
    QVERIFY(start->at("argv") == Json::array({interpreter.toStdString(), "main_ws.py"}));
    QCOMPARE(QString::fromStdString(start->value("cwd", "")), bot.botDir());
    test::await(process.stop());
}

// A launch is refused in two different states: while an earlier one is still starting, and once
// its process runs.
void TstBotProcessService::secondLaunchIsRefused()
{
    TestStorage store;
    FakeBotHarness bot;
    BotProcessService process(*store.storage);
    const QString exe = bot.installBundledBot();
    // Held as a Pending, because awaiting it would finish the start and the state in between could
    // not be seen.
    Pending<LaunchResult> first(process.launchExe(exe, bot.botDir(), bot.environment()));
    QVERIFY(process.starting());
    QVERIFY(holds<LaunchAlreadyRunning>(test::await(process.launchExe(exe, bot.botDir(), bot.environment()))));
    QTRY_VERIFY(first.done);
    QVERIFY(holds<LaunchOk>(*first.value));
    QVERIFY(process.running() && !process.starting());
    QVERIFY(holds<LaunchAlreadyRunning>(test::await(process.launchExe(exe, bot.botDir(), bot.environment()))));
    // Waits until the bot has written its report. A stop that came sooner could leave none, and
    // the count below would be 0 for the wrong reason.
    QVERIFY(bot.waitForReport("start"));
    test::await(process.stop());
    // Counted after the stop: the two refused launches returned a result without starting a bot of
    // their own.
    QCOMPARE(bot.report("start").size(), 1);
}

void TstBotProcessService::startFailures_data()
{
    QTest::addColumn<QString>("program"); // relative to the launcher folder unless marked
    QTest::addColumn<QString>("workDir");

    QTest::newRow("missing program") << "bot/missing"
                                     << "bot";
    // The leading @ is a marker that the test turns into the bare relative path bot/bot. The other
    // programs are joined to the launcher folder.
    QTest::newRow("program path not absolute") << "@relative"
                                               << "bot";
    QTest::newRow("working folder missing") << "bot/bot"
                                            << "no-such-folder";
    QTest::newRow("not executable") << "bot/not-executable"
                                    << "bot";
}

// A start that fails must leave no trace: no change of running, no bot, and the stored token as it
// was.
void TstBotProcessService::startFailures()
{
    QFETCH(QString, program);
    QFETCH(QString, workDir);
    TestStorage store;
    // Stands for a token that an earlier run left behind. If the start replaced it before the
    // process was known to run, a bot still using it would become unreachable.
    store.secure.entries["bot_ws_token"] = "earlier-run";
    FakeBotHarness bot;
    bot.installBundledBot();
    // The file exists and holds a valid script, but a file newly written through QFile has no
    // execute permission. That row therefore differs from a good start in the permission alone.
    QFile plain(bot.botDir() + QStringLiteral("/not-executable"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\n");
    plain.close();
    const QString path = program == QLatin1String("@relative") ? QStringLiteral("bot/bot")
                                                               : bot.launcherDir() + QLatin1Char('/') + program;

    BotProcessService process(*store.storage);
    Streams streams(process);
    const LaunchResult result =
        test::await(process.launchExe(path, bot.launcherDir() + QLatin1Char('/') + workDir, bot.environment()));
    // Read with get_if and not through holds, which would print a warning for a failure that is
    // expected here.
    const auto *error = std::get_if<LaunchError>(&result);
    QVERIFY(error);
    QVERIFY(!error->message.isEmpty());
    QVERIFY(!process.running() && !process.starting());
    QCOMPARE(store.storedWsToken(), QStringLiteral("earlier-run"));
    // The absence of a signal cannot be polled for, so the event loop gets a short while to
    // deliver a late one before the lists are checked.
    QTest::qWait(50);
    QVERIFY(streams.running.isEmpty());
    QVERIFY(bot.report("start").isEmpty());
}

void TstBotProcessService::exits_data()
{
    QTest::addColumn<QString>("how");
    // The codes expected on exitStream. An empty list means that the end must show up as a change
    // of running alone.
    QTest::addColumn<QList<int>>("exitCodes");

#ifndef Q_OS_WIN
    // Death by a signal is reported in the shell's manner as 128 plus the signal number, so
    // SIGKILL gives 128 + 9 = 137.
    QTest::newRow("external SIGKILL") << "sigkill" << QList<int>{128 + SIGKILL};
#endif
    QTest::newRow("exit code 3") << "code3" << QList<int>{3};
    // Code 0 and a stop on request are not reported as exits, so a listener of exitStream hears of
    // unexpected ends only in the two rows above.
    QTest::newRow("clean exit 0") << "clean" << QList<int>{};
    QTest::newRow("terminated") << "terminate" << QList<int>{};
}

void TstBotProcessService::exits()
{
    QFETCH(QString, how);
    QFETCH(QList<int>, exitCodes);
    TestStorage store;
    FakeBotHarness bot;
    BotProcessService process(*store.storage);
    Streams streams(process);
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()))));
    const auto start = bot.waitForReport("start");
    QVERIFY(start);
    const qint64 pid = start->value("pid", qint64(0));
    // The pid the bot reports about itself equals the one the service holds, so no wrapper process
    // sits between them and the kill below hits the bot.
    QCOMPARE(process.processId(), pid);

    // The first way ends the bot from outside, the next two ask the bot to end itself, and the
    // last goes through the service. Only the last one is known to the service beforehand.
    if (how == QLatin1String("sigkill"))
        FakeBotHarness::killHard(pid);
    else if (how == QLatin1String("code3"))
        QVERIFY(bot.control(Json{{"do", "exit"}, {"code", 3}}));
    else if (how == QLatin1String("clean"))
        QVERIFY(bot.control(Json{{"do", "exit"}, {"code", 0}}));
    else
        test::await(process.terminate());

    QTRY_VERIFY_WITH_TIMEOUT(!process.running(), bf::test::kPatienceMs);
    QTRY_COMPARE(streams.running, (QList<bool>{true, false}));
    QTest::qWait(100); // nothing further arrives
    QCOMPARE(streams.exits, exitCodes);
    QCOMPARE(streams.running, (QList<bool>{true, false}));
    QVERIFY(!FakeBotHarness::pidAlive(pid));
    QVERIFY(!store.storedWsToken());
    // The token is gone from memory as well as from the store. A channel that still got it would
    // present the token of a dead bot.
    QCOMPARE(test::await(process.wsToken()), std::nullopt);
}

// Guards the case where the process is already over when its start is noticed: the launch must
// succeed and the exit must follow, rather than the two merging into a start failure.
void TstBotProcessService::exitRightAfterTheStartIsAnExit()
{
    TestStorage store;
    FakeBotHarness bot;
    const QString program = bot.botDir() + QStringLiteral("/exits-at-once");
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 3\n");
    script.close();
    // Unlike the plain file in startFailures, this script gets the owner's execute permission, so
    // it really starts.
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    BotProcessService process(*store.storage);
    Streams streams(process);
    // Kept pending and not awaited, because awaiting would run the event loop. The blocking sleep
    // that follows keeps the loop still until the script has ended.
    Pending<LaunchResult> launch(process.launchExe(program, bot.botDir(), bot.environment()));
    // The program starts and ends before the event loop looks again: its
    // start and its exit are seen in one go.
    QThread::msleep(300);
    QTRY_VERIFY_WITH_TIMEOUT(launch.done, bf::test::kPatienceMs);
    QVERIFY(holds<LaunchOk>(*launch.value));
    QTRY_COMPARE(streams.exits, QList<int>{3});
    // Both changes arrive, in order, even though the process was dead before the first could be
    // emitted.
    QCOMPARE(streams.running, (QList<bool>{true, false}));
    QVERIFY(!process.running() && !process.starting());
    QCOMPARE(process.processId(), 0);
    QVERIFY(!store.storedWsToken());
    QCOMPARE(test::await(process.wsToken()), std::nullopt);
}

// The second stop finds no process and could seem to leave the way free, but the first one's kill
// is still waiting. A launch must wait for that kill, or two bots would run side by side.
void TstBotProcessService::launchAfterTwoStopsWaitsForTheKillInFlight()
{
    TestStorage store;
    FakeBotHarness bot;
    ManualClock clock;
    // A tree kill that kills nothing: the first bot dies only by the forced
    // kill 5 s later.
    BotProcessService process(*store.storage, clock, [](qint64) -> QCoro::Task<bool> { co_return true; });
    const QString exe = bot.installBundledBot();
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(exe, bot.botDir(), bot.environment()))));
    const auto first = bot.waitForReport("start");
    QVERIFY(first);
    const qint64 firstPid = first->value("pid", qint64(0));

    // This stop takes the process and then waits on the manual clock, which stands still until the
    // test advances it.
    Pending<void> stop(process.stop());
    Pending<void> again(process.stop());
    QVERIFY(!process.running()); // the second stop found no process
    Pending<LaunchResult> launch(process.launchExe(exe, bot.botDir(), bot.environment()));
    // Real time passes here while the clock does not, so a launch that did not wait for the kill
    // would have started its bot by now.
    QTest::qWait(300);
    QVERIFY(!launch.done);
    QCOMPARE(bot.report("start").size(), 1);
    QVERIFY(FakeBotHarness::pidAlive(firstPid));

    // Reaches the forced kill. The first bot dies, and that releases both stops and the waiting
    // launch.
    clock.advance(Millis(5000));
    QTRY_VERIFY_WITH_TIMEOUT(launch.done, bf::test::kPatienceMs);
    QVERIFY(holds<LaunchOk>(*launch.value));
    QVERIFY(!FakeBotHarness::pidAlive(firstPid));
    QVERIFY(bot.waitForReport("start", 10000, {}, 1));
    QTRY_VERIFY(stop.done && again.done);
    // The first kill did not clear the new bot's token.
    const auto token = test::await(process.wsToken());
    QVERIFY(token);
    // The old kill also removes a token, so the order matters: had it cleared the store after the
    // new launch wrote to it, the running bot's token would be missing here.
    QCOMPARE(store.storedWsToken(), token);

    // The tree kill does nothing for the second bot either, so awaiting this stop directly would
    // never finish. The short wait lets the kill set its timer before the clock moves, because
    // time advanced earlier would not count for it.
    Pending<void> last(process.stop());
    QTest::qWait(50);
    clock.advance(Millis(5000));
    QTRY_VERIFY_WITH_TIMEOUT(last.done, bf::test::kPatienceMs);
}

// Both kills are replaced by ones without effect, so the stop can end only by giving up after two
// waits of 5000 ms, 10000 ms in all on the manual clock.
void TstBotProcessService::aProcessThatCannotBeReapedDoesNotHoldTheStop()
{
    TestStorage store;
    FakeBotHarness bot;
    ManualClock clock;
    // Neither kill ends it, as with a process the system cannot reap.
    BotProcessService process(
        *store.storage, clock, [](qint64) -> QCoro::Task<bool> { co_return true; }, [](QProcess &) {});
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()))));
    const auto start = bot.waitForReport("start");
    QVERIFY(start);
    const qint64 pid = start->value("pid", qint64(0));

    LogCapture log;
    Pending<void> stop(process.stop());
    // The timer is set some event loop steps after stop() is called. The clock may move only once
    // the timer exists, and the same goes for the pause between the two advances.
    QTest::qWait(50);
    clock.advance(Millis(5000)); // the wait after the tree kill
    QTest::qWait(100);
    // The first wait being over must not end the stop: the forced kill gets a wait of its own.
    QVERIFY(!stop.done);
    clock.advance(Millis(5000)); // the wait after the forced kill
    QTRY_VERIFY_WITH_TIMEOUT(stop.done, bf::test::kPatienceMs);
    QCOMPARE(log.count(QStringLiteral("quenvale.bot"),
                       QStringLiteral(
                           "Процесс бота не завершился после принудительного завершения, ожидание прекращено")),
             1);
    // The service lets go of the process although it is still alive, as the next check confirms.
    QVERIFY(!process.running());
    QVERIFY(FakeBotHarness::pidAlive(pid));
    // Once it does end, its process object goes.
    FakeBotHarness::killHard(pid);
    // The QProcess stays a child of the service until the process really ends, since destroying a
    // QProcess that still runs kills it and blocks while waiting for it.
    QTRY_VERIFY(process.findChildren<QProcess *>().isEmpty());
}

// Goes through AppState, with stop() as its shutdown step, to check the order: the window may be
// destroyed only after the bot is dead.
void TstBotProcessService::windowCloseKillsTheTreeBeforeTheWindowGoes()
{
    TestStorage store;
    FakeBotHarness bot;
    bot.writeScenario(Json{{"spawn_grandchild", true}});
    BotProcessService process(*store.storage);
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()))));
    const auto start = bot.waitForReport("start");
    const auto grandchild = bot.waitForReport("grandchild");
    QVERIFY(start && grandchild);
    const qint64 botPid = start->value("pid", qint64(0));
    const qint64 childPid = grandchild->value("pid", qint64(0));
    // The grandchild's process group id is the bot's pid, so the bot leads a group of its own and
    // a kill of that group reaches the grandchild too.
    QCOMPARE(grandchild->value("pgid", qint64(0)), botPid);
    QVERIFY(FakeBotHarness::pidAlive(botPid) && FakeBotHarness::pidAlive(childPid));

    FakeWindowControl window;
    // Starts as true, so the check below fails if the destroy callback never ran.
    bool botAliveAtDestroy = true;
    // Looks at the bot at the very moment of destruction. A check made after the wait could not
    // tell which of the two came first.
    window.onDestroy = [&] { botAliveAtDestroy = FakeBotHarness::pidAlive(botPid); };
    AppState app(&window, [&process] { return process.stop(); });
    app.initState();
    window.clickClose();
    QTRY_COMPARE_WITH_TIMEOUT(window.destroyCount, 1, bf::test::kPatienceMs);
    QVERIFY(!botAliveAtDestroy);
    // The grandchild may still wait to be reaped by whoever adopted it; it
    // must be dead, not merely orphaned.
    QTRY_VERIFY(!FakeBotHarness::pidAlive(childPid));
    QVERIFY(!process.running());
    QVERIFY(!store.storedWsToken());
}

void TstBotProcessService::noProcessOfTheTreeOutlivesTheBot_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("orphaned"); // the child ended first: its children are the launcher's
    QTest::newRow("exit code 7") << "exit" << false;
    QTest::newRow("exit code 7, helpers orphaned") << "exit" << true;
#ifndef Q_OS_WIN
    QTest::newRow("crash") << "crash" << false;
#endif
    QTest::newRow("hang kill") << "terminate" << false;
    QTest::newRow("stop") << "stop" << false;
    QTest::newRow("stop, helpers orphaned") << "stop" << true;
    QTest::newRow("window close") << "close" << false;
}

// A bot with a child, a grandchild in its group and one that left for a
// session of its own: whichever way the bot ends, none of them is left, and
// no orphan is left unreaped either.
void TstBotProcessService::noProcessOfTheTreeOutlivesTheBot()
{
    QFETCH(QString, how);
    QFETCH(bool, orphaned);
    TestStorage store;
    FakeBotHarness bot;
    // With orphan_tree set the direct child ends early, which breaks the parent chain from the bot
    // down to the two others.
    bot.writeScenario(Json{{"spawn_tree", true}, {"orphan_tree", orphaned}});
    BotProcessService process(*store.storage);
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()))));
    const auto start = bot.waitForReport("start");
    QVERIFY(start);
    QList<qint64> tree;
    // The order of the roles matters: the child comes first, so takeFirst() below removes exactly
    // that pid. Each wait filters by role, because the three reports share the name "tree".
    for (const char *role : {"child", "grandchild", "setsid grandchild"}) {
        const auto member =
            bot.waitForReport("tree", 10000, [role](const Json &line) { return line.value("role", "") == role; });
        QVERIFY2(member, role);
        tree.append(member->value("pid", qint64(0)));
    }
    // Waits for the child's death before the bot is ended, so that its children are certain to be
    // orphans by then. The dead child is taken off the list because the next check wants all
    // remaining members alive.
    if (orphaned) {
        const qint64 child = tree.takeFirst();
        QTRY_VERIFY_WITH_TIMEOUT(!FakeBotHarness::pidAlive(child), bf::test::kPatienceMs);
    }
    // A precondition: a member that had died by itself would make the checks at the end pass
    // without any kill.
    QVERIFY(std::all_of(tree.begin(), tree.end(), FakeBotHarness::pidAlive));

    FakeWindowControl window;
    AppState app(&window, [&process] { return process.stop(); });
    if (how == QLatin1String("exit")) {
        QVERIFY(bot.control(Json{{"do", "exit"}, {"code", 7}}));
    } else if (how == QLatin1String("crash")) {
        QVERIFY(bot.control(Json{{"do", "crash"}}));
    } else if (how == QLatin1String("terminate")) {
        test::await(process.terminate());
    } else if (how == QLatin1String("stop")) {
        test::await(process.stop());
    } else {
        app.initState();
        window.clickClose();
        QTRY_COMPARE_WITH_TIMEOUT(window.destroyCount, 1, bf::test::kPatienceMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!process.running(), bf::test::kPatienceMs);
    // Two checks for each pid, because a dead process keeps its /proc entry until somebody reaps
    // it. The first shows that it no longer runs, the second that no zombie is left.
    for (qint64 pid : tree) {
        QTRY_VERIFY2_WITH_TIMEOUT(!FakeBotHarness::pidAlive(pid), qPrintable(QString::number(pid)),
                                  bf::test::kPatienceMs);
#ifndef Q_OS_WIN
        // Reaped too: an orphan that this process inherited is no zombie of it.
        QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)),
                                  qPrintable(QString::number(pid)), 5000);
#endif
    }
}

// A stop that comes while the process is still starting must wait for the start to settle, kill
// what came of it, and turn the launch's result into a cancellation.
void TstBotProcessService::stopDuringStartCancelsAndKillsTheChild()
{
    TestStorage store;
    FakeBotHarness bot;
    QList<qint64> killed;
    // Records the pid and then passes it on to the real tree kill, so the test learns the child's
    // pid even though the launch never reports success.
    BotProcessService process(*store.storage, systemClock(), [&killed](qint64 pid) {
        killed.append(pid);
        return platform::killProcessTree(pid);
    });
    Streams streams(process);
    Pending<LaunchResult> launch(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()));
    QVERIFY(process.starting());
    const qint64 generation = process.generation();
    Pending<void> stop(process.stop());
    // The generation rises within the call to stop(), before the event loop runs again. Code that
    // noted the old number can tell at once that a stop came in between.
    QCOMPARE(process.generation(), generation + 1);
    QCOMPARE(streams.stopsSawRunning, QList<bool>{false});
    QVERIFY(!stop.done); // it waits for the start to settle
    QTRY_VERIFY_WITH_TIMEOUT(launch.done && stop.done, bf::test::kPatienceMs);
    QVERIFY(holds<LaunchCancelled>(*launch.value));
    // One kill for the one child: the stop and the cancelled launch do not each send their own.
    QCOMPARE(killed.size(), 1);
    QVERIFY(!FakeBotHarness::pidAlive(killed.first()));
    QVERIFY(!process.running() && !process.starting());
    QTest::qWait(100);
    // A single false and no true before it: listeners never hear that the cancelled bot was
    // running.
    QCOMPARE(streams.running, QList<bool>{false});
    QVERIFY(streams.exits.isEmpty());
    QVERIFY(!store.storedWsToken());
}

// A terminate and a stop overlap on one process. The stop must join the kill already under way and
// not return before the process is gone.
void TstBotProcessService::stopWaitsForAKillInFlightAndForcesItAfterFiveSeconds()
{
    TestStorage store;
    FakeBotHarness bot;
    ManualClock clock;
    // A tree kill that runs but kills nothing, as when taskkill fails.
    BotProcessService process(*store.storage, clock, [](qint64) -> QCoro::Task<bool> { co_return true; });
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()))));
    const auto start = bot.waitForReport("start");
    QVERIFY(start);
    const qint64 pid = start->value("pid", qint64(0));

    // The terminate starts the kill and the stop follows while it is pending. Both share one
    // timer, as the count of 1 below shows.
    Pending<void> terminate(process.terminate());
    Pending<void> stop(process.stop());
    // The kill's wait starts once the stored token is cleared.
    QTRY_COMPARE(clock.activeTimerCount(), 1);
    // Checks the edge of the wait: at 4999 ms the bot still lives and neither call is done, and 1
    // ms more makes 5000 and brings the forced kill.
    clock.advance(Millis(4999));
    QTest::qWait(100);
    QVERIFY(FakeBotHarness::pidAlive(pid));
    QVERIFY(!terminate.done && !stop.done);
    clock.advance(Millis(1));
    QTRY_VERIFY_WITH_TIMEOUT(terminate.done && stop.done, bf::test::kPatienceMs);
    QVERIFY(!FakeBotHarness::pidAlive(pid));
    QVERIFY(!process.running());
}

// The tree kill can fail by returning false or by throwing. Both must lead to the direct kill.
void TstBotProcessService::failedTreeKillKillsTheProcessDirectly_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("kill cannot be started") << false;
    QTest::newRow("kill raises") << true;
}

void TstBotProcessService::failedTreeKillKillsTheProcessDirectly()
{
    QFETCH(bool, throws);
    TestStorage store;
    FakeBotHarness bot;
    ManualClock clock; // never advanced: the direct kill needs no wait
    // The exception is thrown inside a coroutine, so it reaches the service when the task is
    // awaited, not when the function is called.
    BotProcessService process(*store.storage, clock, [throws](qint64) -> QCoro::Task<bool> {
        if (throws)
            throw std::runtime_error("no kill");
        co_return false;
    });
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()))));
    const auto start = bot.waitForReport("start");
    QVERIFY(start);
    Pending<void> stop(process.stop());
    // The stop finishes while the clock stands at its start, so the direct kill came without the
    // 5000 ms wait that follows a tree kill reported as sent.
    QTRY_VERIFY_WITH_TIMEOUT(stop.done, bf::test::kPatienceMs);
    QVERIFY(!FakeBotHarness::pidAlive(start->value("pid", qint64(0))));
}

// Both kills are replaced by ones that merely record the call, so if the bot ends here, it ended
// by itself.
void TstBotProcessService::treeKillIsNotSentOnceTheBotHasEnded()
{
    TestStorage store;
    FakeBotHarness bot;
    QList<qint64> treeKills;
    int directKills = 0;
    BotProcessService process(
        *store.storage, systemClock(),
        [&treeKills](qint64 pid) -> QCoro::Task<bool> {
            treeKills.append(pid);
            co_return true;
        },
        [&directKills](QProcess &) { ++directKills; });
    QVERIFY(bot.startBundled(process));
    // The bot ends by itself while the stop still waits for the token's removal:
    // its id may name another process by the time the removal is done.
    QVERIFY(bot.control(Json{{"do", "exit"}, {"code", 0}, {"after_ms", 200}}));
    // The bot exits about 200 ms after its command and the removal takes 600 ms, so the exit falls
    // inside the wait. The delay has to be set before terminate(), which starts the removal.
    store.secure.removeDelayMs = 600;
    Pending<void> terminate(process.terminate());
    QTRY_VERIFY_WITH_TIMEOUT(terminate.done, bf::test::kPatienceMs);
    // The service must check again after the removal that the process still runs. A check made
    // only before it would have sent a kill to a stale pid.
    QVERIFY(treeKills.isEmpty());
    QCOMPARE(directKills, 0);
    QVERIFY(!process.running());
    QVERIFY(!store.storedWsToken());
}

void TstBotProcessService::leftOverBotIsAdoptedAndStoppedWithItsTree_data()
{
    QTest::addColumn<bool>("script");
    QTest::newRow("fake bot") << false;
    QTest::newRow("script bot") << true;
}

// A bot that this service did not start is taken over and then behaves like a launched one: it has
// a pid and a token, blocks a second launch and is stopped together with its child.
void TstBotProcessService::leftOverBotIsAdoptedAndStoppedWithItsTree()
{
    QFETCH(bool, script);
    TestStorage store;
    FakeBotHarness bot;
    LeftOverBot earlier(bot, script);
    // Puts the bot's own token into the store, where the service looks for it on adoption. The
    // running process cannot be given a new one.
    store.secure.entries["bot_ws_token"] = earlier.token.toStdString();
    QVERIFY(earlier.running());

    BotProcessService process(*store.storage);
    Streams streams(process);
    QVERIFY(test::await(process.adoptLeftOverBot(earlier.program)));
    QVERIFY(process.running());
    QCOMPARE(process.processId(), earlier.pid);
    QTRY_COMPARE(streams.running, QList<bool>{true});
    // The channel presents the token stored for it; no second bot starts.
    QCOMPARE(test::await(process.wsToken()), earlier.token);
    QVERIFY(
        holds<LaunchAlreadyRunning>(test::await(process.launchExe(earlier.program, bot.botDir(), bot.environment()))));
    // With one bot already held, adopting again is refused, even for the same program.
    QVERIFY(!test::await(process.adoptLeftOverBot(earlier.program)));

    test::await(process.terminate());
    QTRY_VERIFY(!FakeBotHarness::pidAlive(earlier.pid));
    QTRY_VERIFY(!FakeBotHarness::pidAlive(earlier.childPid));
    QVERIFY(!process.running());
    QCOMPARE(process.processId(), 0);
    QTRY_COMPARE(streams.running, (QList<bool>{true, false}));
    // A stop on request gives no exit code here either, as in the "terminated" row for a launched
    // bot.
    QVERIFY(streams.exits.isEmpty());
    QVERIFY(!store.storedWsToken());
}

// The same SIGKILL that gives code 137 for a launched bot gives no code for an adopted one:
// listeners get the change of running and nothing on exitStream.
void TstBotProcessService::adoptedBotEndingIsOnlyAChangeOfRunning()
{
    TestStorage store;
    store.secure.entries["bot_ws_token"] = "earlier-run";
    FakeBotHarness bot;
    LeftOverBot earlier(bot, false);
    BotProcessService process(*store.storage);
    Streams streams(process);
    QVERIFY(test::await(process.adoptLeftOverBot(earlier.program)));
    ::kill(pid_t(earlier.pid), SIGKILL);
    QTRY_VERIFY(!process.running());
    QTRY_COMPARE(streams.running, (QList<bool>{true, false}));
    // Polled, because the removal from the store may finish after the change of running has been
    // emitted.
    QTRY_VERIFY(!store.storedWsToken());
    QVERIFY(streams.exits.isEmpty());
    // Its end was seen: nothing is signalled on a stop.
    test::await(process.stop());
    QCOMPARE(process.processId(), 0);
}

void TstBotProcessService::onlyTheBundledBotIsAdopted()
{
    TestStorage store;
    FakeBotHarness bot;
    QTemporaryDir elsewhere;
    // The same script run from another folder is another bot.
    LeftOverBot other(bot, true, elsewhere.filePath(QStringLiteral("bot")));
    QVERIFY(other.running());
    QVERIFY(QDir().mkpath(bot.botDir()));
    // Copies the same script to the expected place, so the program asked for exists and has
    // identical content. The path is all that tells the running bot apart from it.
    QVERIFY(QFile::copy(other.program, QDir(bot.botDir()).filePath(QStringLiteral("bot"))));
    BotProcessService process(*store.storage);
    QVERIFY(!test::await(process.adoptLeftOverBot(QDir(bot.botDir()).filePath(QStringLiteral("bot")))));
    QVERIFY(!process.running());
    // Being refused does the other bot no harm: it goes on running.
    QVERIFY(other.running());
}

// With no process, terminate() still emits false, but it keeps the token of an earlier run and
// leaves the generation at 0, whereas a stop raises it.
void TstBotProcessService::terminateWithoutProcess()
{
    TestStorage store;
    store.secure.entries["bot_ws_token"] = "earlier-run";
    BotProcessService process(*store.storage);
    Streams streams(process);
    test::await(process.terminate());
    QTRY_COMPARE(streams.running, QList<bool>{false});
    QCOMPARE(store.storedWsToken(), QStringLiteral("earlier-run"));
    QCOMPARE(process.generation(), 0);
}

// Follows the token through its sources: the secure store on first use, then memory, then the bot
// of this run, and nothing once that bot has ended.
void TstBotProcessService::wsTokenSources()
{
    TestStorage store;
    BotProcessService process(*store.storage);
    LogCapture log;
    // Makes the next access to the secure store fail. The caller gets no token and one log line
    // naming the kind of error, not an exception.
    store.secure.failNext = true;
    QCOMPARE(test::await(process.wsToken()), std::nullopt);
    QCOMPARE(log.count(QStringLiteral("quenvale.bot"),
                       QStringLiteral("Токен WebSocket из настроек не прочитан: runtime_error")),
             1);
    // A failed read is tried again on the next attempt.
    store.secure.entries["bot_ws_token"] = "earlier-run";
    QCOMPARE(test::await(process.wsToken()), QStringLiteral("earlier-run"));
    // Asked again (every connection attempt asks): the answer is not used up,
    // and the secure store is not asked again.
    QCOMPARE(test::await(process.wsToken()), QStringLiteral("earlier-run"));
    // The failed read counts as one and the successful one as the second. The third question was
    // answered from memory.
    QCOMPARE(store.secure.reads, 2);

    // This run's own bot and its end need no read either.
    FakeBotHarness bot;
    QVERIFY(bot.startBundled(process));
    const auto own = test::await(process.wsToken());
    QVERIFY(own && *own != QLatin1String("earlier-run"));
    test::await(process.terminate());
    // After its own bot has ended the service does not fall back to "earlier-run", although that
    // value was read before.
    QCOMPARE(test::await(process.wsToken()), std::nullopt);
    QCOMPARE(store.secure.reads, 2);
}

// A store that fails must not keep a bot from starting or stopping. It costs one log line for the
// failed write and one for the failed removal.
void TstBotProcessService::storeFailuresAreOneLineEach()
{
    TestStorage store;
    FakeBotHarness bot;
    BotProcessService process(*store.storage);
    LogCapture log;
    store.secure.failNext = true;
    const QString line = QStringLiteral("Токен WebSocket в настройках не обновлён: runtime_error");
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()))));
    QVERIFY(process.running());
    QCOMPARE(log.count(QStringLiteral("quenvale.bot"), line), 1);
    // The token of this run still reaches the channel from memory.
    QVERIFY(test::await(process.wsToken()));
    store.secure.failNext = true;
    test::await(process.stop());
    // The capture still holds the line from the launch, so the total is 2 and the stop added just
    // one.
    QCOMPARE(log.count(QStringLiteral("quenvale.bot"), line), 2);
    QVERIFY(!process.running());
    // No line carries the token itself.
    for (const auto &l : log.lines())
        QVERIFY(!l.message.contains(QRegularExpression(QStringLiteral("[A-Za-z0-9_-]{43}"))));
}

// Checks how raw output becomes lines: pieces are joined, control sequences removed and UTF-8
// decoded.
void TstBotProcessService::outputLines()
{
    TestStorage store;
    FakeBotHarness bot;
    BotProcessService process(*store.storage);
    Streams streams(process);
    QVERIFY(holds<LaunchOk>(test::await(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()))));
    QTRY_VERIFY_WITH_TIMEOUT(streams.lines.contains(QStringLiteral("fake bot started")), bf::test::kPatienceMs);
    // Lines from the error stream carry a [stderr] prefix, while those from standard output arrive
    // unmarked.
    QTRY_VERIFY(streams.lines.contains(QStringLiteral("[stderr] fake bot: no emulator attached")));
    // Sends a terminal title sequence, which must vanish, and then the bytes of "при" without a
    // line end. Nothing complete exists yet, so the rest has to be held back.
    QVERIFY(bot.control(Json{{"do", "print"}, {"stream", 1}, {"text", "\x1b]0;title\x07\xd0\xbf\xd1\x80\xd0\xb8"}}));
    // Begins with "вет", which completes "привет" at the \r\n, and the \r is not part of the line.
    // What follows loses its colour codes and becomes "red end", with no line end after it.
    QVERIFY(bot.control(
        Json{{"do", "print"}, {"stream", 1}, {"text", "\xd0\xb2\xd0\xb5\xd1\x82\r\n\x1b[1;31mred\x1b[0m end"}}));
    QVERIFY(bot.control(Json{{"do", "exit"}, {"code", 0}}));
    QTRY_VERIFY_WITH_TIMEOUT(!process.running(), bf::test::kPatienceMs);
    // The last line had no terminator and still arrives, once the pipe ends.
    QTRY_VERIFY(streams.lines.contains(QStringLiteral("red end")));
    QVERIFY(streams.lines.contains(QStringLiteral("привет")));
    QCOMPARE(streams.lines.last(), QStringLiteral("red end"));
}

// Runs with a QCoreApplication, so no display is needed, yet there is an event loop for the
// signals, the timers and the polling checks.
QTEST_GUILESS_MAIN(TstBotProcessService)
#include "tst_bot_process_service.moc"
