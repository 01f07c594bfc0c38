// The settings save protocol against the running fake bot: loading on connect,
// the frames on the wire, the one confirmation wait, rejections, older bots.
#include "support/fake_bot_harness.h"
#include "support/tasks_wire.h"

#include "core/time/manual_clock.h"
#include "features/arena/cubits/arena_config_cubit.h"
#include "features/bot/bot_use_case.h"
#include "features/tasks/cubits/tasks_config_cubit.h"
#include "features/tasks/rejected_settings_message.h"
#include "features/tasks/saver.h"
#include "features/tasks/unreadable_settings_message.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/ws_service.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <QCoroTask>

using namespace bf;
using namespace bf::test;

namespace {

Json J(const char *text) { return Json::parse(text); }

// One launched fake bot and the channel to it. The channel reconnects on the
// real clock; the state holders under test get a manual one.
class LiveBot {
public:
    // The process service works on the storage in store, and the channel takes both that process
    // and the harness's address, so the members have to be built in the order they are declared
    // below. The constructor launches nothing and connects nothing; up() does both, and a test of
    // the disconnected state simply leaves it out.
    LiveBot() : process(*store.storage), ws(process, systemClock(), bot.url()) {}
    // A destructor's body runs before the members go, so the channel, the harness and the storage
    // still exist while the process stops. The stop is a coroutine; waitFor runs it to its end
    // here instead of leaving it pending on a service about to be destroyed.
    ~LiveBot() { QCoro::waitFor(process.stop()); }

    // Launches with the scenario (and a config.json of the bot's own, when given) and connects.
    bool up(const Json &scenario = Json::object(), const std::optional<Json> &configFile = std::nullopt)
    {
        // The scenario and the optional config.json go to disk before the launch, so that both are
        // in place when the bot starts. Changes to a running bot go through bot.control() instead.
        // A false result means that some step failed, and the caller must not go on to use the
        // channel.
        bot.writeScenario(scenario);
        if (configFile) {
            QFile file(QDir(bot.botDir()).filePath(QStringLiteral("config.json")));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write(dumpJson(*configFile));
        }
        // A finished launch does not yet mean an open socket. The bot's own "listening" report is
        // awaited as well, and the connection is asked for after it, so the first attempt meets a
        // listener and does not have to go through the reconnect delay.
        const LaunchResult launched =
            QCoro::waitFor(process.launchExe(bot.installBundledBot(), bot.botDir(), bot.environment()));
        if (!std::holds_alternative<LaunchOk>(launched) || !bot.waitForReport("listening"))
            return false;
        ws.connect();
        if (!QTest::qWaitFor([&] { return ws.status() == WsStatus::connected; }, bf::test::kPatienceMs))
            return false;
        // Let the channel deliver its queued status values before a state holder subscribes.
        QTest::qWait(50);
        return true;
    }

    // The state holder gets a use case of its own over the shared channel, and the caller owns the
    // result. Channel and clock are passed by reference, so both must outlive the returned cubit.
    std::unique_ptr<TasksConfigCubit> cubit(Clock &clock)
    {
        return std::make_unique<TasksConfigCubit>(std::make_unique<BotUseCase>(ws), clock);
    }

    // The raw settings frames the bot received, in order.
    QStringList frames() const
    {
        // The filter looks for "config" anywhere in the raw text, so get_config and set_config
        // both pass. With a connected state holder, index 0 is therefore the request made on
        // connect, and the first save stands at index 1.
        QStringList out;
        for (const Json &line : bot.report("frame"))
            if (line.contains("raw") && line["raw"].get<std::string>().find("config") != std::string::npos)
                out.append(QString::fromStdString(line["raw"].get<std::string>()));
        return out;
    }
    bool waitForFrames(int count) const
    {
        // The count covers the whole history since the launch, the first get_config included: one
        // save is awaited with 2, two saves with 3. More frames than asked for also satisfy it, so
        // tests that need an exact frame look it up by index afterwards.
        return QTest::qWaitFor([&] { return frames().size() >= count; }, bf::test::kPatienceMs);
    }
    // Silence stops the answers, not the work: the bot still reports the frames it receives and
    // still applies the changes, which appear in the next configuration it sends. The result tells
    // whether the control command went through.
    bool silent(bool on) const { return bot.control(Json{{"do", "set"}, {"scenario", Json{{"config_silent", on}}}}); }

    // Members are built from top to bottom and destroyed from bottom to top: the channel goes
    // first, then the process service it refers to, then the harness and the storage. Reordering
    // these lines would hand a constructor a member that is not built yet.
    TestStorage store;
    FakeBotHarness bot;
    BotProcessService process;
    WsService ws;
};

// Every new notice a listener of the state would see.
struct NoticeLog {
    // Recording starts at construction, so a log made later misses what came before. The
    // connection's lambda holds the address of this object, so the log has to stay where it is
    // while the cubit emits; Session keeps it behind a pointer for its whole life.
    explicit NoticeLog(TasksConfigCubit &cubit) : m_cubit(cubit)
    {
        QObject::connect(&cubit, &CubitBase::changed, &cubit, [this] {
            const auto &next = m_cubit.state().notice;
            // A state change often carries the previous notice along, for instance when the
            // connection drops. Comparing with the last one seen keeps such repeats out of the
            // list. The last value is updated on each change, also when there is no notice, so the
            // comparison is between neighbouring states.
            if (isNewNotice(m_last, next))
                seen.append(*next);
            m_last = next;
        });
    }
    QList<SaveNotice> seen;

private:
    TasksConfigCubit &m_cubit;
    std::optional<SaveNotice> m_last;
};

bool hasConfig(const TasksConfigCubit &c)
{
    // The wait runs the event loop, through which the bot's answer arrives. It uses real time, so
    // it works although the state holder's own clock stands still.
    return QTest::qWaitFor([&] { return c.state().config.has_value(); }, bf::test::kPatienceMs);
}

// A launched bot with a state holder on a manual clock that has its first configuration.
struct Session {
    bool start(const Json &scenario = Json::object(), const std::optional<Json> &configFile = std::nullopt)
    {
        // The order matters: the channel is up before the state holder is made, so the holder
        // finds a connection and asks for the configuration. The log is attached before that
        // answer is awaited, so a notice raised by the first load would be recorded too.
        if (!live.up(scenario, configFile))
            return false;
        cubit = live.cubit(clock);
        log = std::make_unique<NoticeLog>(*cubit);
        return hasConfig(*cubit);
    }
    // Valid after start() has returned true, since the optional is read without a check. The
    // result refers to the state itself; a test that compares before and after takes a copy first.
    const TasksConfig &config() const { return *cubit->state().config; }
    QList<SaveNotice> &notices() { return log->seen; }
    // A change as a row's saver makes it: sent, then awaited under the task's key.
    bool save(const QString &task, const char *fields)
    {
        // Sending and awaiting are two separate calls on the state holder. The expectation is
        // registered after a successful send, so a failed save leaves no pending name and starts
        // no timer.
        if (!cubit->saveTask(task, J(fields)))
            return false;
        cubit->expectSaveReply(task);
        return true;
    }

    // The state holder refers to the channel in live and to the clock, and the log refers to the
    // state holder. Destruction runs upwards from the last line, so whatever is referred to goes
    // after the object that uses it.
    LiveBot live;
    ManualClock clock;
    std::unique_ptr<TasksConfigCubit> cubit;
    std::unique_ptr<NoticeLog> log;
};

// The error snack bars a saver asked for: text and duration.
struct RecordingSnackBars {
    QList<std::pair<QString, int>> shown;
    // The returned function writes into this object through its address, so the recorder must be
    // declared before the savers that use it and stay in place as long as they do.
    Saver::ErrorSnackBar sink()
    {
        return [this](const QString &text, int durationMs) { shown.append({text, durationMs}); };
    }
};

// The records of every task and section at their defaults, as a full bot sends them.
Json defaultWire()
{
    // Reading a sparse event and writing it back fills in the defaults of tasks that are not
    // named. The named fields still have to be there: without min_apples, send_times or
    // payment_fallback the reader takes the bot for an older one, and without the empty ads,
    // emotions and session objects those sections would be absent instead of at their defaults.
    return configEventOf(*tasksConfigFromEvent(J(R"({"tasks":{
        "cathedral":{"payment_fallback":false},"invasion":{"min_apples":500},
        "treasure_hunt":{"break_all":false},"travel":{"send_times":[]}},
        "ads":{},"emotions":{},"session":{}})")));
}

} // namespace

// The tests share nothing but the language. Each test function builds its own Session or LiveBot,
// so no bot, clock or notice id carries over and their order does not matter.
class TstTasksConfigCubit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { LocalizationScope::instance().setLocale(AppLocale{QStringLiteral("en"), {}, {}}); }
    void loadsTheWholeConfigurationOnConnect();
    void sendsExactFrames_data();
    void sendsExactFrames();
    void twoSavesThreeSecondsApartGiveOneSavedNotice();
    void silenceGivesUnconfirmedFiveSecondsAfterTheLastSave();
    void sendWhileDisconnectedFailsAtOnce();
    void disconnectDuringTheWaitIsNotConfirmed();
    void rejections_data();
    void rejections();
    void unsolicitedConfigEvents();
    void reorderAnswerGivesNoSavedNotice();
    void noticeIdsIncrease();
    void olderBots();
    void unreadableValuesFromTheBotsFile();
    void arenaConfigCubitReadsTheLegacyForm();

private:
    // The English catalogue (the test case sets the language).
    static const AppLocalizations &english() { return AppLocalizations::of(); }
};

void TstTasksConfigCubit::loadsTheWholeConfigurationOnConnect()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.cubit->state().connected);
    // Exactly one frame has gone out: the state holder asks once for the configuration when it
    // finds the channel connected, and sends nothing else by itself.
    QCOMPARE(s.live.frames(), QStringList{R"({"cmd":"get_config"})"});

    // The fake bot speaks the full wire shape: everything reads without issues.
    const TasksConfig &config = s.config();
    QVERIFY2(config.issues.isEmpty(),
             qPrintable(unreadableSettingsMessage(english(), config.issues).value_or(QString())));
    // Both sides go through the same writer and are compared as text, so a failure prints the two
    // JSON documents and the differing field can be read from the output.
    QCOMPARE(QString::fromUtf8(dumpJson(configEventOf(config))), QString::fromUtf8(dumpJson(defaultWire())));
    QVERIFY(config.isCyclic(QStringLiteral("travel")));
    QVERIFY(!config.isCyclic(QStringLiteral("arena")));
    QVERIFY(config.invasion.available && config.treasureHunt.available && config.travel.available);
    QVERIFY(config.cathedral.paymentFallbackSent);
    QVERIFY(!s.cubit->state().notice);
}

void TstTasksConfigCubit::sendsExactFrames_data()
{
    // Each row gives the method to call, its argument as JSON text and the whole expected frame.
    // The comparison is on text, so key order and number form count: a ceiling of 1.0 must go out
    // as 1.0 and not as 1.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("wire");
    QTest::newRow("one task") << "task" << QByteArray(R"({"power_ceiling":1.0})")
                              << R"({"cmd":"set_config","tasks":{"arena":{"power_ceiling":1.0}}})";
    QTest::newRow("several tasks")
        << "tasks" << QByteArray(R"({"arena":{"watch_ad":true},"portal":{"watch_ad":true}})")
        << R"({"cmd":"set_config","tasks":{"arena":{"watch_ad":true},"portal":{"watch_ad":true}}})";
    QTest::newRow("section")
        << "section" << QByteArray(R"({"skip_icons":["smile_dead","smile_food"],"walk_delay_min":30})")
        << R"({"cmd":"set_config","emotions":{"skip_icons":["smile_dead","smile_food"],"walk_delay_min":30}})";
    // The order row has no payload, because the test itself builds the argument by reversing
    // taskKeys(). The expected text therefore ends with arena, the first key, and begins with
    // travel, the last.
    QTest::newRow("order")
        << "order" << QByteArray()
        << R"({"cmd":"set_config","task_order":["travel","treasure_hunt","invasion","lighthouse","colosseum",)"
           R"("tower","portal","titanic_excavation","cathedral","dungeon","gem_bay","arena"]})";
}

void TstTasksConfigCubit::sendsExactFrames()
{
    QFETCH(QString, op);
    QFETCH(QByteArray, payload);
    QFETCH(QString, wire);
    Session s;
    QVERIFY(s.start());
    const TasksConfig before = s.config();

    const QStringList reversed(taskKeys().rbegin(), taskKeys().rend());
    bool sent = false;
    if (op == QLatin1String("task"))
        sent = s.cubit->saveTask(QStringLiteral("arena"), Json::parse(payload.constData()));
    else if (op == QLatin1String("tasks"))
        sent = s.cubit->saveTasks(Json::parse(payload.constData()));
    else if (op == QLatin1String("section"))
        sent = s.cubit->saveSection(QStringLiteral("emotions"), Json::parse(payload.constData()));
    else
        sent = s.cubit->saveOrder(reversed);
    QVERIFY(sent);
    // Sending changes no state and awaits nothing by itself.
    QCOMPARE(s.config(), before);
    // The save methods just send. A pending name comes from expectSaveReply(), which this test
    // leaves out on purpose of the check: the frame goes out while the list of awaited names stays
    // empty.
    QVERIFY(s.cubit->pendingNames().isEmpty());
    QVERIFY(s.live.waitForFrames(2));
    QCOMPARE(s.live.frames().at(1), wire);

    // The bot's answer carries the change applied.
    QTRY_VERIFY_WITH_TIMEOUT(!(s.config() == before), bf::test::kPatienceMs);
    const TasksConfig &after = s.config();
    if (op == QLatin1String("task"))
        QCOMPARE(after.arena.powerCeiling, 1.0);
    else if (op == QLatin1String("tasks"))
        QVERIFY(after.arena.watchAd && after.portal.watchAd);
    else if (op == QLatin1String("section"))
        QCOMPARE(after.emotions->walkDelayMin, 30);
    else
        QCOMPARE(after.order, reversed);
    QVERIFY(after.issues.isEmpty());
    // The answer has arrived and changed the configuration, yet no saved notice follows, because
    // no name was awaited. Confirmation depends on expectSaveReply(), not on the arrival of an
    // answer alone.
    QVERIFY(!s.cubit->state().notice);
}

void TstTasksConfigCubit::twoSavesThreeSecondsApartGiveOneSavedNotice()
{
    Session s;
    QVERIFY(s.start());
    RecordingSnackBars bars;
    Saver arena(s.cubit.get(), QStringLiteral("arena"), bars.sink(), english().settingsNotSaved());
    Saver ads(s.cubit.get(), QStringLiteral("ads"), bars.sink(), english().settingsNotSaved());

    // The first change stays unanswered...
    QVERIFY(s.live.silent(true));
    QVERIFY(arena.task(J(R"({"repeats":2})")));
    // The frame must have reached the bot before the silence is lifted. Otherwise the bot could
    // handle it afterwards and answer it, and the first change would be confirmed on its own.
    QVERIFY(s.live.waitForFrames(2));
    QVERIFY(s.live.silent(false));
    s.clock.advance(Millis(3000));
    QVERIFY(s.notices().isEmpty());

    // ...and the answer to the second, sent under another task's key for the
    // ads card, confirms both names at once.
    QVERIFY(ads.task(J(R"({"watch_ad":true})"), QStringLiteral("tower")));
    // The pending list holds the savers' names and not the tasks in the frames: the ads saver
    // wrote to tower but waits as "ads". Names stand in the order in which they were first
    // awaited.
    QCOMPARE(s.cubit->pendingNames(), (QStringList{"arena", "ads"}));
    QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 1, bf::test::kPatienceMs);
    QCOMPARE(s.notices()[0], (SaveNotice{1, SaveNoticeKind::saved, {}, {"arena", "ads"}}));
    // No answer came for the first change, but the bot did apply it. Its answer to the second
    // carries the whole configuration, so repeats is 2 there as well, which is why one answer can
    // confirm both names.
    QCOMPARE(s.config().arena.repeats, 2);
    QVERIFY(s.config().tower.watchAd);
    QVERIFY(s.cubit->pendingNames().isEmpty());
    QCOMPARE(s.live.frames().at(2), QStringLiteral(R"({"cmd":"set_config","tasks":{"tower":{"watch_ad":true}}})"));

    // The wait is over: no late unconfirmed notice.
    s.clock.advance(Millis(10000));
    QCOMPARE(s.notices().size(), 1);
    QVERIFY(bars.shown.isEmpty());
}

void TstTasksConfigCubit::silenceGivesUnconfirmedFiveSecondsAfterTheLastSave()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.live.silent(true));

    QVERIFY(s.save(QStringLiteral("arena"), R"({"repeats":2})"));
    s.clock.advance(Millis(3000));
    QVERIFY(s.cubit->saveSection(QStringLiteral("session"), J(R"({"reenter":false})")));
    s.cubit->expectSaveReply(QStringLiteral("session"));
    QVERIFY(s.live.waitForFrames(3));

    // The second save restarts the one wait. It was made at 3000 ms, so the limit is 3000 + 5000 =
    // 8000 ms. This step reaches 7999 ms, well past the 5000 ms that would have ended a wait
    // counted from the first save, and still nothing is reported.
    s.clock.advance(Millis(4999));
    QVERIFY(s.notices().isEmpty());
    s.clock.advance(Millis(1));
    // No waiting is needed here: advancing the manual clock runs the due timer within the call.
    // The notice carries no names, the pending list is emptied with it, and no timer is left
    // behind.
    QCOMPARE(s.notices().size(), 1);
    QCOMPARE(s.notices()[0], (SaveNotice{1, SaveNoticeKind::unconfirmed, {}, {}}));
    QVERIFY(s.cubit->pendingNames().isEmpty());
    QCOMPARE(s.clock.activeTimerCount(), 0);
}

void TstTasksConfigCubit::sendWhileDisconnectedFailsAtOnce()
{
    LiveBot live; // never launched: nothing listens
    ManualClock clock;
    auto cubit = live.cubit(clock);
    NoticeLog log(*cubit);
    QVERIFY(!cubit->state().connected);
    RecordingSnackBars bars;
    Saver saver(cubit.get(), QStringLiteral("emotions"), bars.sink(), english().settingsNotSaved());

    // A failed send returns false at once, registers nothing and starts no timer, so no notice can
    // follow later. The saver reports it through its snack bar. The direct saveOrder() below fails
    // the same way but shows nothing, so exactly one bar is recorded.
    QVERIFY(!saver.section(QStringLiteral("emotions"), J(R"({"walk":true})")));
    QVERIFY(!cubit->saveOrder(taskKeys()));
    QVERIFY(cubit->pendingNames().isEmpty());
    QCOMPARE(clock.activeTimerCount(), 0);
    QCOMPARE(bars.shown, (QList<std::pair<QString, int>>{{"Bot is not running — settings were not saved", 4000}}));
    clock.advance(Millis(10000));
    QVERIFY(log.seen.isEmpty());

    // Without a state holder a saver does nothing at all.
    Saver orphan(nullptr, QStringLiteral("arena"), bars.sink(), english().settingsNotSaved());
    QVERIFY(!orphan.task(J(R"({"enabled":true})")));
    QCOMPARE(bars.shown.size(), 1);
}

void TstTasksConfigCubit::disconnectDuringTheWaitIsNotConfirmed()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.live.silent(true));
    QVERIFY(s.save(QStringLiteral("arena"), R"({"repeats":2})"));
    QVERIFY(s.live.waitForFrames(2));
    s.clock.advance(Millis(2000));

    // The drop ends the wait at once with the not-confirmed notice, never later.
    QVERIFY(s.live.bot.control(Json{{"do", "drop"}}));
    // The drop is seen in real time, while the manual clock still stands 2000 ms into the wait.
    // The notice checked below can therefore come only from the disconnection and not from the
    // 5000 ms limit.
    QTRY_VERIFY_WITH_TIMEOUT(!s.cubit->state().connected, bf::test::kPatienceMs);
    QVERIFY(s.cubit->pendingNames().isEmpty());
    QCOMPARE(s.notices().size(), 1);
    QCOMPARE(s.notices()[0], (SaveNotice{1, SaveNoticeKind::unconfirmed, {}, {}}));
    s.clock.advance(Millis(10000));
    QCOMPARE(s.notices().size(), 1);

    // The reconnect (after 1 s on the channel's clock) asks for the configuration again.
    QVERIFY(s.live.silent(false));
    // Answers were switched on again before this point, so the reload on reconnect is answered.
    // The bot kept running and had applied the silent change, hence repeats is 2 in the reloaded
    // configuration. That reload confirms nothing any more, and the notice count stays at one.
    QTRY_VERIFY_WITH_TIMEOUT(s.cubit->state().connected, bf::test::kPatienceMs);
    QVERIFY(s.live.waitForFrames(3));
    QCOMPARE(s.live.frames().at(2), QStringLiteral(R"({"cmd":"get_config"})"));
    QTRY_COMPARE_WITH_TIMEOUT(s.config().arena.repeats, 2, bf::test::kPatienceMs);
    QCOMPARE(s.notices().size(), 1);
}

void TstTasksConfigCubit::rejections_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("applied"); // the change reached the bot's configuration

    // The helper keeps the columns in one order for all rows. The messages are the full text a
    // user sees, built by rejectedSettingsMessage() from the reasons in the bot's answer.
    auto row = [](const char *name, const char *op, const char *payload, bool writeFails, const QString &message,
                  bool applied) {
        QTest::newRow(name) << QString::fromLatin1(op) << QByteArray(payload) << writeFails << message << applied;
    };
    const QString head = QStringLiteral("The bot rejected the settings:\n");
    // A failed write is worded differently from a refusal, since the change is in force until the
    // bot restarts. It comes without the "rejected" heading when it stands alone, and below the
    // refused fields when both occur.
    const QString notWritten =
        QStringLiteral("Settings applied but not written to config.json (config.json could not be written)"
                       " — the previous settings will return after the bot restarts");
    row("unknown field", "tasks", R"({"arena":{"speed":3}})", false, head + "Arena — unknown field: speed", false);
    row("wrong type", "tasks", R"({"dungeon":{"repeats":"3"}})", false,
        head + "Dungeon — wrong type: repeats must be a whole number", false);
    // One bad value refuses the whole record: the test expects the configuration to be unchanged
    // although enabled in the same object is valid. The emotions row below does the same with walk
    // beside a delay of 0, just under the lowest allowed value of 1.
    row("unknown enum value", "tasks", R"({"cathedral":{"enabled":true,"difficulty":"insane"}})", false,
        head + "Dark Cathedral — unknown value for difficulty: insane", false);
    row("out of range", "emotions", R"({"walk":true,"walk_delay_min":0})", false,
        head + "Emotions — out of range: walk_delay_min must be from 1 to 720", false);
    row("partner wait not offered", "tasks", R"({"dungeon":{"partner_left_wait_sec":45}})", false,
        head + "Dungeon — out of range: partner_left_wait_sec", false);
    row("cyclic as text", "tasks", R"({"portal":{"cyclic":"yes"}})", false,
        head + "Portal — wrong type: cyclic must be true or false", false);
    row("unknown task", "tasks", R"({"castle":{"enabled":true}})", false, head + "castle — unknown task", false);
    row("tasks not an object", "tasks", R"([1])", false, head + "Task settings — tasks must be an object", false);
    // The list has the full length of twelve, but arena stands in it twice and treasure_hunt is
    // missing. The repeat is what the bot reports, not the gap.
    row("order with repeats", "order",
        R"(["arena","arena","gem_bay","dungeon","cathedral","titanic_excavation","portal","tower","colosseum","lighthouse","invasion","travel"])",
        false, head + "Task order — task_order names a task twice", false);
    row("order incomplete", "order", R"(["tower","arena"])", false,
        head + "Task order — task_order must name every task", false);
    // This list is also incomplete, yet the unknown name is the reason given.
    row("order with unknown task", "order", R"(["castle"])", false,
        head + "Task order — task_order names an unknown task", false);
    row("config.json not written", "tasks", R"({"tower":{"enabled":true}})", true, notWritten, true);
    // Both things go wrong in one save: 1000 is above the limit of 720, and the file cannot be
    // written. The message lists the refused section first and then the sentence about the file,
    // and the configuration stays as it was.
    row("refusal with write failure", "emotions", R"({"walk_delay_min":1000})", true,
        head + "Emotions — out of range: walk_delay_min must be from 1 to 720\n" + notWritten, false);
}

void TstTasksConfigCubit::rejections()
{
    QFETCH(QString, op);
    QFETCH(QByteArray, payload);
    QFETCH(bool, writeFails);
    QFETCH(QString, message);
    QFETCH(bool, applied);

    Session s;
    QVERIFY(s.start(Json{{"config_write_fails", writeFails}}));
    const TasksConfig before = s.config();

    const Json change = Json::parse(payload.constData());
    bool sent = false;
    if (op == QLatin1String("order")) {
        QStringList order;
        for (const Json &key : change)
            order.append(jsonToQString(key));
        // The order is saved without awaiting a reply and is still expected to produce a rejected
        // notice. The other two branches do await one, so the test covers refusals with and
        // without a pending name.
        sent = s.cubit->saveOrder(order);
    } else if (op == QLatin1String("tasks")) {
        sent = s.cubit->saveTasks(change);
        // The name awaited here need not be the task in the payload. A rejection ends the wait as
        // a whole, so the pending list is empty afterwards whatever name was given.
        s.cubit->expectSaveReply(QStringLiteral("arena"));
    } else {
        sent = s.cubit->saveSection(op, change);
        s.cubit->expectSaveReply(op);
    }
    QVERIFY(sent);
    QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 1, bf::test::kPatienceMs);
    const SaveNotice notice = s.notices()[0];
    QCOMPARE(notice.kind, SaveNoticeKind::rejected);
    QVERIFY(notice.names.isEmpty());
    QCOMPARE(rejectedSettingsMessage(english(), notice.rejected), message);
    // The state takes the configuration the same event carries.
    QCOMPARE(s.config() == before, !applied);
    QVERIFY(s.cubit->pendingNames().isEmpty());
    s.clock.advance(Millis(10000));
    // Going past the 5000 ms limit shows that the rejection also stopped the timer: no unconfirmed
    // notice follows it.
    QCOMPARE(s.notices().size(), 1);
}

void TstTasksConfigCubit::unsolicitedConfigEvents()
{
    Session s;
    QVERIFY(s.start());

    // A change made on the bot's side replaces the configuration, with no notice.
    QVERIFY(s.live.bot.control(J(R"({"do":"config_event","change":{"tasks":{"tower":{"enabled":true}}}})")));
    QTRY_VERIFY_WITH_TIMEOUT(s.config().tower.enabled, bf::test::kPatienceMs);
    QVERIFY(s.notices().isEmpty());

    // A refusal comes as a notice even when nothing was awaited; a reason that
    // is a number is shown as its text.
    QVERIFY(s.live.bot.control(J(R"({"do":"config_event","rejected":{"arena":42,"tasks":"bad"}})")));
    QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 1, bf::test::kPatienceMs);
    QCOMPARE(s.notices()[0].kind, SaveNoticeKind::rejected);
    QCOMPARE(rejectedSettingsMessage(english(), s.notices()[0].rejected),
             QStringLiteral("The bot rejected the settings:\nArena — 42\nTask settings — bad"));

    // An event without a readable task map keeps the configuration but may still bring a notice.
    const TasksConfig kept = s.config();
    QVERIFY(s.live.bot.control(
        J(R"({"do":"send","event":{"event":"config","tasks":7,"rejected":{"config.json":"disk full"}}})")));
    QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 2, bf::test::kPatienceMs);
    QCOMPARE(s.config(), kept);
    QCOMPARE(
        rejectedSettingsMessage(english(), s.notices()[1].rejected),
        QStringLiteral(
            "Settings applied but not written to config.json (disk full) — the previous settings will return after the bot restarts"));
}

void TstTasksConfigCubit::reorderAnswerGivesNoSavedNotice()
{
    Session s;
    QVERIFY(s.start());
    QStringList order = taskKeys();
    // Moves the last of the twelve keys, travel, to the front, so the order differs from the
    // default and the bot's answer can be told from the first load.
    order.move(11, 0);
    QVERIFY(s.cubit->saveOrder(order));
    QTRY_COMPARE_WITH_TIMEOUT(s.config().order, order, bf::test::kPatienceMs);
    s.clock.advance(Millis(10000));
    QVERIFY(s.notices().isEmpty());
    QVERIFY(!s.cubit->state().notice);
}

void TstTasksConfigCubit::noticeIdsIncrease()
{
    Session s;
    QVERIFY(s.start());
    const QString arena = QStringLiteral("arena");

    QVERIFY(s.save(arena, R"({"repeats":2})"));
    QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 1, bf::test::kPatienceMs);
    QVERIFY(s.save(arena, R"({"repeats":3})")); // the same kind again is a new notice
    QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 2, bf::test::kPatienceMs);
    QVERIFY(s.live.silent(true));
    QVERIFY(s.save(arena, R"({"repeats":4})"));
    // Four frames are the request on connect and the three saves of 2, 3 and 4 repeats. The last
    // must have arrived before the clock moves and the silence ends, or the bot might answer it
    // and give a saved notice instead.
    QVERIFY(s.live.waitForFrames(4));
    s.clock.advance(Millis(5000));
    QCOMPARE(s.notices().size(), 3);
    QVERIFY(s.live.silent(false));
    QVERIFY(s.save(arena, R"({"speed":4})"));
    QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 4, bf::test::kPatienceMs);

    QList<SaveNoticeKind> kinds;
    QList<int> ids;
    for (const SaveNotice &n : s.notices()) {
        kinds.append(n.kind);
        ids.append(n.id);
    }
    QCOMPARE(kinds,
             (QList<SaveNoticeKind>{SaveNoticeKind::saved, SaveNoticeKind::saved, SaveNoticeKind::unconfirmed,
                                    SaveNoticeKind::rejected}));
    QCOMPARE(ids, (QList<int>{1, 2, 3, 4}));

    // A connection change carries the notice on unchanged: no new notice.
    QVERIFY(s.live.bot.control(Json{{"do", "drop"}}));
    QTRY_VERIFY_WITH_TIMEOUT(!s.cubit->state().connected, bf::test::kPatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(s.cubit->state().connected, bf::test::kPatienceMs);
    QCOMPARE(s.notices().size(), 4);
    // After the drop and the reload the state still holds notice 4. A listener that compares ids
    // therefore does not show it a second time.
    QCOMPARE(s.cubit->state().notice->id, 4);
}

void TstTasksConfigCubit::olderBots()
{
    {
        // The oldest form: a top-level arena and nothing else.
        Session s;
        // The bot's settings arrive in the old form, but the save below uses the normal tasks
        // frame. Its answer, again in the old form, brings the 900 apples.
        QVERIFY(s.start(Json{{"legacy_config", true}}));
        QVERIFY(s.cubit->saveTask(QStringLiteral("arena"), J(R"({"min_apples":900})")));
        QTRY_COMPARE_WITH_TIMEOUT(s.config().arena.minApples, 900, bf::test::kPatienceMs);
        const TasksConfig &c = s.config();
        QVERIFY(c.issues.isEmpty());
        QVERIFY(!c.ads && !c.emotions && !c.session);
        // Tasks the bot does not mention stand at the launcher's defaults, whereas missing
        // sections stay empty optionals. A missing part is not an issue, so nothing is reported as
        // unreadable.
        QCOMPARE(c.dungeon, DungeonConfig());
        QCOMPARE(c.order, taskKeys());
        QVERIFY(!c.isCyclic(QStringLiteral("arena")));
    }
    {
        // A bot without some sections and fields.
        Session s;
        QVERIFY(s.start(J(R"({"omit_sections":["emotions","session"],
                              "omit_fields":{"invasion":["min_apples"],"travel":["send_times","cyclic"],
                                             "cathedral":["payment_fallback"]}})")));
        const TasksConfig &c = s.config();
        QVERIFY(c.issues.isEmpty());
        QVERIFY(c.ads && !c.emotions && !c.session);
        // Availability follows from the fields that were sent: invasion without min_apples and
        // travel without send_times count as unknown to this bot. Cyclic is missing for travel
        // too, and there the default is on.
        QVERIFY(!c.invasion.available);
        QVERIFY(!c.travel.available);
        QVERIFY(c.isCyclic(QStringLiteral("travel")));
        QVERIFY(!c.cathedral.paymentFallbackSent);
        QVERIFY(c.treasureHunt.available);

        // Such a bot refuses what it does not know.
        QVERIFY(s.cubit->saveTask(QStringLiteral("invasion"), J(R"({"min_apples":100})")));
        QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 1, bf::test::kPatienceMs);
        QCOMPARE(rejectedSettingsMessage(english(), s.notices()[0].rejected),
                 QStringLiteral("The bot rejected the settings:\nInvasion — unknown field: min_apples"));
        // The send succeeds although the state has no session section: the state holder does not
        // check a change against what the bot offers. The refusal comes from the bot and arrives
        // as a notice, without any expectSaveReply().
        QVERIFY(s.cubit->saveSection(QStringLiteral("session"), J(R"({"reenter":false})")));
        QTRY_COMPARE_WITH_TIMEOUT(s.notices().size(), 2, bf::test::kPatienceMs);
        QCOMPARE(s.notices()[1].rejected, (RejectedReasons{{"session", "unknown setting"}}));
    }
}

void TstTasksConfigCubit::unreadableValuesFromTheBotsFile()
{
    Session s;
    QVERIFY(s.start(Json::object(), J(R"({"tasks":{"arena":{"enabled":"yes","min_apples":12.7},"gem_bay":5,
                                          "travel":{"cyclic":"daily"}},
                                          "emotions":{"skip_icons":["smile_money"]}})")));
    const TasksConfig &c = s.config();
    // Each kind of bad value is handled by its own rule. Text in a switch reads as off, and 12.7
    // is cut to 12 but still reported. An icon name that is not known gives way to the default
    // list. Gem Bay is a number instead of an object, so the message names the task without
    // fields.
    QVERIFY(!c.arena.enabled);
    QCOMPARE(c.arena.minApples, 12);
    QCOMPARE(c.emotions->skipIcons, QStringList{"smile_res"});
    QCOMPARE(
        *unreadableSettingsMessage(english(), c.issues),
        QStringLiteral(
            "The bot sent values the launcher cannot read: Arena (enabled, min_apples), Gem Bay, Travel (cyclic), "
            "Emotions (skip_icons). Defaults are shown instead and switches are off — check these settings and save them again"));
}

void TstTasksConfigCubit::arenaConfigCubitReadsTheLegacyForm()
{
    LiveBot live;
    QVERIFY(live.up(J(R"({"legacy_config":true})")));
    ArenaConfigCubit cubit(std::make_unique<BotUseCase>(live.ws));
    QVERIFY(cubit.state().connected);
    QTRY_VERIFY_WITH_TIMEOUT(cubit.state().config.has_value(), bf::test::kPatienceMs);
    QCOMPARE(*cubit.state().config, ArenaConfig());
    QVERIFY(!cubit.state().justSaved);
    cubit.close();
    QVERIFY(live.bot.control(J(R"({"do":"config_event","change":{"tasks":{"arena":{"repeats":5}}}})")));
    // A closed cubit must ignore the event, and an absence cannot be awaited. The fixed pause
    // gives the event time to arrive; repeats is then still the default 1 and not the 5 the bot
    // sent.
    QTest::qWait(300);
    QCOMPARE(cubit.state().config->repeats, 1);
}

QTEST_GUILESS_MAIN(TstTasksConfigCubit)
#include "tst_tasks_config_cubit.moc"
