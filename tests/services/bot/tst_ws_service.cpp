// The bot channel against the real fake bot: handshake token, commands on the
// wire, events, garbage frames, back-off and reconnects.
#include "support/bot_channel.h"
#include "support/coro_test.h"
#include "support/log_capture.h"

#include "features/bot/bot_use_case.h"
#include "services/bot/bot_command.h"
#include "services/bot/bot_process_service.h"

#include "platform/process_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QThread>
#include <QWebSocket>
#include <unistd.h>

#include <QCoroTask>

#include <algorithm>

using namespace bf;
using namespace bf::test;

namespace {

// Collects what the channel publishes, for as long as the recorder lives (the
// channel outlives it while the bot is stopped).
struct Recorder {
    explicit Recorder(WsService &ws)
    {
        QObject::connect(&ws, &WsService::statusStream, &context, [this](WsStatus s) { statuses.append(s); });
        QObject::connect(&ws, &WsService::events, &context, [this](const WsEvent &e) { events.append(e); });
    }
    QList<WsStatus> statuses;
    QList<WsEvent> events;
    QObject context;

    bool hasEvent(const QString &name) const
    {
        for (const WsEvent &e : events)
            if (e.event == name)
                return true;
        return false;
    }
};

} // namespace

class TstWsService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseWsFrame_data();
    void parseWsFrame();
    void isLogFrame_data();
    void isLogFrame();
    void aFloodThatTheLoopCannotFollowKeepsTheNewestLines();
    void connectsWithTheChannelTokenAndSpeaksCommands_data();
    void connectsWithTheChannelTokenAndSpeaksCommands();
    void sendIsRefusedUnlessConnected();
    void idleBotGivesSignsOfLife();
    void garbageFramesKeepTheConnection();
    void oversizedFrameClosesTheChannel();
    void backOffAgainstARefusingBot();
    void droppedConnectionReconnectsAfterOneSecond();
    void restartedLauncherUsesTheStoredToken();
    void developmentScriptBotLeftRunningIsAdopted();
    void errorOnAnOpenChannelSendsTheNormalClose();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
};

void TstWsService::parseWsFrame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("event"); // empty: no event

    QTest::newRow("event") << R"({"event":"state","running":true})"
                           << "state";
    QTest::newRow("unknown name is still an event") << R"({"event":"whatever"})"
                                                    << "whatever";
    QTest::newRow("array") << "[1,2,3]"
                           << "";
    QTest::newRow("object without event") << R"({"cmd":"start"})"
                                          << "";
    QTest::newRow("event is a number") << R"({"event":42})"
                                       << "";
    QTest::newRow("event is null") << R"({"event":null})"
                                   << "";
    QTest::newRow("not json") << "not json"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("trailing garbage") << R"({"event":"state"} x)"
                                      << "";
    QTest::newRow("string") << R"("event")"
                            << "";
}

void TstWsService::parseWsFrame()
{
    QFETCH(QString, text);
    QFETCH(QString, event);
    const auto parsed = bf::parseWsFrame(QStringView(text));
    if (event.isEmpty()) {
        QVERIFY(!parsed);
        return;
    }
    QVERIFY(parsed);
    QCOMPARE(parsed->event, event);
    // The whole object, "event" included, in the bot's member order.
    QCOMPARE(QString::fromUtf8(dumpJson(parsed->data)), text);
}

void TstWsService::isLogFrame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("log");

    QTest::newRow("log") << R"({"event":"log","time":"10:00:00","level":"INFO","msg":"x"})" << true;
    QTest::newRow("spaced") << " {\n \"msg\" : \"a, b}\" , \"event\" :\t\"log\" } " << true;
    QTest::newRow("nested values") << R"({"msg":{"a":[1,{"b":"]}"}],"c":null},"event":"log","n":-1.5e3})" << true;
    QTest::newRow("escapes in another value") << R"({"msg":"say \"event\":\"state\" \\","event":"log"})" << true;
    QTest::newRow("state") << R"({"event":"state","running":true})" << false;
    QTest::newRow("log inside a value") << R"({"msg":{"event":"log"},"event":"state"})" << false;
    QTest::newRow("log as a text") << R"({"msg":"\"event\":\"log\"","event":"state"})" << false;
    // What the scan cannot tell is decoded: the decoder's answer stands.
    QTest::newRow("escaped value") << R"({"event":"l\u006fg"})" << false;
    QTest::newRow("escaped name") << R"({"ev\u0065nt":"log"})" << false;
    QTest::newRow("two events") << R"({"event":"log","event":"state"})" << false;
    QTest::newRow("trailing text") << R"({"event":"log"} x)" << false;
    QTest::newRow("unclosed") << R"({"event":"log","msg":"x")" << false;
    QTest::newRow("array") << R"(["event","log"])" << false;
    QTest::newRow("empty object") << "{}" << false;
    QTest::newRow("empty") << "" << false;
}

void TstWsService::isLogFrame()
{
    QFETCH(QString, text);
    QFETCH(bool, log);
    QCOMPARE(bf::isLogFrame(text), log);
    // Never a log line that the decoder reads as another event.
    if (log) {
        const auto parsed = bf::parseWsFrame(QStringView(text));
        QVERIFY(parsed);
        QCOMPARE(parsed->event, QStringLiteral("log"));
    }
}

// Lines that arrive faster than the loop reads them come in large batches; a
// line with as many shown lines after it in its batch as the log keeps is
// never decoded or published, and every other event still is, in order.
void TstWsService::aFloodThatTheLoopCannotFollowKeepsTheNewestLines()
{
    BotChannel c;
    Recorder rec(c.ws);
    QVERIFY(c.up());
    QTRY_VERIFY(rec.hasEvent(QStringLiteral("state")));
    rec.events.clear();

    constexpr int kLines = 20000;
    QVERIFY(c.bot.control(Json{{"do", "log_flood"}, {"rate", kLines * 20}, {"duration_ms", 50}}));
    QThread::msleep(3000); // the loop falls behind: the whole flood waits to be read
    QVERIFY(c.bot.control(Json{{"do", "send"}, {"event", Json{{"event", "custom"}, {"n", 1}}}}));
    QTRY_VERIFY_WITH_TIMEOUT(rec.hasEvent(QStringLiteral("custom")), bf::test::kPatienceMs);
    QCOMPARE(rec.events.last().event, QStringLiteral("custom"));

    // The flood's line n reads "... #n"; its DEBUG lines (n % 10 == 6) are not shown.
    QList<int> published;
    for (const WsEvent &e : std::as_const(rec.events))
        if (e.event == QLatin1String("log"))
            published.append(QString::fromStdString(e.data.value("msg", "")).section(u'#', -1).toInt());
    QVERIFY2(published.size() < kLines, qPrintable(QStringLiteral("%1 lines published").arg(published.size())));
    QCOMPARE(c.ws.linesSkipped(), qint64(kLines - published.size()));
    QVERIFY(std::is_sorted(published.begin(), published.end()));
    QList<int> shown;
    for (int n : std::as_const(published))
        if (n % 10 != 6)
            shown.append(n);
    QList<int> newest;
    for (int n = kLines - 1; newest.size() < int(WsService::kLogLinesKept); --n)
        if (n % 10 != 6)
            newest.prepend(n);
    QVERIFY(shown.size() >= newest.size());
    QCOMPARE(shown.mid(shown.size() - newest.size()), newest);
}

void TstWsService::connectsWithTheChannelTokenAndSpeaksCommands_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("answer"); // event the fake bot answers with, empty for none

    QTest::newRow("start") << 0 << R"({"cmd":"start"})"
                           << "state";
    QTest::newRow("stop") << 1 << R"({"cmd":"stop"})"
                          << "stopped";
    QTest::newRow("get_config") << 2 << R"({"cmd":"get_config"})"
                                << "config";
    QTest::newRow("set_config tasks keeps 1.0 and ints")
        << 3 << R"({"cmd":"set_config","tasks":{"arena":{"power_ceiling":1.0,"repeats":3}}})"
        << "config";
    QTest::newRow("set_config section") << 4 << R"({"cmd":"set_config","ads":{"enabled":true}})"
                                        << "config";
    QTest::newRow("set_config task_order") << 5 << R"({"cmd":"set_config","task_order":["tower","arena"]})"
                                           << "config";
}

void TstWsService::connectsWithTheChannelTokenAndSpeaksCommands()
{
    QFETCH(int, which);
    QFETCH(QString, wire);
    QFETCH(QString, answer);

    BotChannel c;
    Recorder rec(c.ws);
    QVERIFY(c.up());
    // The handshake carried this run's channel token, and the bot took it.
    const auto start = c.bot.waitForReport("start");
    QVERIFY(start);
    const auto handshake = c.bot.waitForReport("handshake");
    QVERIFY(handshake);
    QCOMPARE(handshake->value("accepted", false), true);
    QCOMPARE(handshake->value("token", ""), start->value("ws_token", "?"));
    QTRY_VERIFY(rec.hasEvent(QStringLiteral("state")));
    rec.events.clear();

    BotUseCase useCase(c.ws);
    bool sent = false;
    switch (which) {
    case 0:
        sent = useCase.start();
        break;
    case 1:
        sent = useCase.stop();
        break;
    case 2:
        sent = useCase.getConfig();
        break;
    case 3:
        sent = useCase.setTasksConfig(Json::parse(R"({"arena":{"power_ceiling":1.0,"repeats":3}})"));
        break;
    case 4:
        sent = useCase.setSection(QStringLiteral("ads"), Json::parse(R"({"enabled":true})"));
        break;
    case 5:
        sent = useCase.setTaskOrder({QStringLiteral("tower"), QStringLiteral("arena")});
        break;
    }
    QVERIFY(sent);
    const auto frame = c.bot.waitForReport("frame");
    QVERIFY(frame);
    QCOMPARE(QString::fromStdString(frame->value("raw", "")), wire);
    QTRY_VERIFY_WITH_TIMEOUT(rec.hasEvent(answer), bf::test::kPatienceMs);
}

void TstWsService::sendIsRefusedUnlessConnected()
{
    BotChannel c; // never up: nothing listens on its port
    BotUseCase useCase(c.ws);
    QVERIFY(!useCase.start()); // disconnected
    c.ws.connect();
    QCOMPARE(c.ws.status(), WsStatus::connecting);
    QVERIFY(!useCase.getConfig()); // connecting
    QTRY_COMPARE(c.ws.status(), WsStatus::disconnected);
    QVERIFY(!c.ws.send(botCommand("start")));
}

// Without a task the bot still reports its state now and then, or the
// supervision's hang watch would restart an idle bot.
void TstWsService::idleBotGivesSignsOfLife()
{
    BotChannel c;
    c.bot.writeScenario(Json{{"alive_ms", 100}});
    Recorder rec(c.ws);
    QVERIFY(c.up());
    QTRY_VERIFY(rec.hasEvent(QStringLiteral("state")));
    rec.events.clear();
    QTRY_VERIFY_WITH_TIMEOUT(rec.events.size() >= 3, bf::test::kPatienceMs);
    for (const WsEvent &e : std::as_const(rec.events)) {
        QCOMPARE(e.event, QStringLiteral("state"));
        QCOMPARE(e.data.value("state", ""), "IDLE");
    }
    QVERIFY(c.bot.report("frame").isEmpty());
}

void TstWsService::garbageFramesKeepTheConnection()
{
    BotChannel c;
    Recorder rec(c.ws);
    QVERIFY(c.up());
    QTRY_VERIFY(rec.hasEvent(QStringLiteral("state")));
    rec.events.clear();
    rec.statuses.clear();

    LogCapture log;
    const QStringList garbage{QStringLiteral("[1,2]"), QStringLiteral(R"({"no_event":1})"),
                              QStringLiteral(R"({"event":42})"), QStringLiteral("not json")};
    for (const QString &text : garbage)
        QVERIFY(c.bot.control(Json{{"do", "send"}, {"text", text.toStdString()}}));
    QVERIFY(c.bot.control(Json{{"do", "send"}, {"binary", "\x01\x02"}}));
    QVERIFY(c.bot.control(Json{{"do", "send"}, {"event", Json{{"event", "custom"}, {"n", 1}}}}));

    QTRY_VERIFY_WITH_TIMEOUT(rec.hasEvent(QStringLiteral("custom")), bf::test::kPatienceMs);
    QCOMPARE(rec.events.size(), 1);
    QCOMPARE(rec.events.first().data.value("n", 0), 1);
    // One line per unreadable text frame, none for the binary one.
    QCOMPARE(log.count(QStringLiteral("quenvale.ws"), QStringLiteral("WS: пропущен нераспознанный кадр")),
             int(garbage.size()));
    QCOMPARE(c.ws.status(), WsStatus::connected);
    QVERIFY(!rec.statuses.contains(WsStatus::disconnected));
}

void TstWsService::oversizedFrameClosesTheChannel()
{
    BotChannel c;
    Recorder rec(c.ws);
    QVERIFY(c.up());
    QTRY_VERIFY(rec.hasEvent(QStringLiteral("state")));
    rec.events.clear();
    rec.statuses.clear();

    // A valid event, one byte past the limit once framed.
    const std::string head = R"({"event":"big","x":")", tail = R"("})";
    const std::string big = head + std::string(WsService::kMaxFrameBytes + 1 - head.size() - tail.size(), 'x') + tail;
    QVERIFY(c.bot.control(Json{{"do", "send"}, {"text", big}}));
    QTRY_VERIFY_WITH_TIMEOUT(rec.statuses.contains(WsStatus::disconnected), bf::test::kPatienceMs);
    // The channel comes back, and what the bot sends then arrives.
    QTRY_COMPARE_WITH_TIMEOUT(c.ws.status(), WsStatus::connected, bf::test::kPatienceMs);
    QVERIFY(c.bot.control(Json{{"do", "send"}, {"event", Json{{"event", "custom"}}}}));
    QTRY_VERIFY_WITH_TIMEOUT(rec.hasEvent(QStringLiteral("custom")), bf::test::kPatienceMs);
    QVERIFY(!rec.hasEvent(QStringLiteral("big")));
}

void TstWsService::backOffAgainstARefusingBot()
{
    BotChannel c(BotChannel::Time::manual);
    c.bot.writeScenario(Json{{"reject_handshake", true}});
    QVERIFY(c.bot.startBundled(c.process));
    Recorder rec(c.ws);
    int handshakes = 0;
    auto attempts = [&] { return int(rec.statuses.count(WsStatus::connecting)); };
    auto refused = [&] {
        // The bot saw one more handshake and the launcher has given up on it.
        if (!c.bot.waitForReport("handshake", 10000, {}, handshakes))
            return false;
        ++handshakes;
        return QTest::qWaitFor([&] { return c.ws.status() == WsStatus::disconnected; }, bf::test::kPatienceMs);
    };
    // Moves the clock to one millisecond before `seconds` and checks that no
    // attempt starts, then to the full wait and checks that one does.
    auto waitsExactly = [&](int seconds) {
        const int before = attempts();
        c.clock.advance(Millis(seconds * 1000 - 1));
        QTest::qWait(50);
        if (attempts() != before)
            return false;
        c.clock.advance(Millis(1));
        return QTest::qWaitFor([&] { return attempts() == before + 1; }, bf::test::kPatienceMs);
    };

    c.ws.connect();
    QVERIFY(refused());
    const QList<int> waits{1, 2, 4, 8, 16, 30, 30};
    for (int i = 0; i < waits.size(); ++i) {
        QVERIFY2(waitsExactly(waits[i]), qPrintable(QStringLiteral("wait %1 of %2 s").arg(i).arg(waits[i])));
        QVERIFY(refused());
    }
    // One handshake per attempt: no attempt was counted twice or doubled.
    QCOMPARE(handshakes, waits.size() + 1);
    QCOMPARE(attempts(), waits.size() + 1);

    // reconnectNow while waiting: at once, and the series starts again at 1 s.
    c.ws.reconnectNow();
    QVERIFY(refused());
    QVERIFY(waitsExactly(1));
    QVERIFY(refused());
    QVERIFY(waitsExactly(2));
    QVERIFY(refused());
    for (const Json &h : c.bot.report("handshake"))
        QCOMPARE(h.value("reason", ""), "scenario");

    // An attempt that hangs in its handshake: reconnectNow and connect start
    // no second one and leave the series where it was (the next wait is 4 s).
    QVERIFY(c.bot.control(Json{{"do", "set"}, {"scenario", Json{{"hang", "handshake"}}}}));
    QVERIFY(waitsExactly(4));
    QVERIFY(c.bot.waitForReport("handshake", 10000, {}, handshakes));
    ++handshakes;
    QCOMPARE(c.ws.status(), WsStatus::connecting);
    c.ws.reconnectNow();
    c.ws.connect();
    QTest::qWait(200);
    QCOMPARE(attempts(), waits.size() + 5);
    QCOMPARE(c.bot.report("handshake").size(), handshakes);
    QVERIFY(c.bot.control(Json{{"do", "set"}, {"scenario", Json{{"hang", ""}}}}));
    QVERIFY(c.bot.control(Json{{"do", "drop"}}));
    QTRY_COMPARE_WITH_TIMEOUT(c.ws.status(), WsStatus::disconnected, bf::test::kPatienceMs);
    QVERIFY(waitsExactly(8));
    QVERIFY(refused());
}

void TstWsService::droppedConnectionReconnectsAfterOneSecond()
{
    BotChannel c(BotChannel::Time::manual);
    Recorder rec(c.ws);
    QVERIFY(c.up());
    QVERIFY(c.bot.control(Json{{"do", "drop"}}));
    QTRY_COMPARE_WITH_TIMEOUT(c.ws.status(), WsStatus::disconnected, bf::test::kPatienceMs);
    c.clock.advance(Millis(999));
    QTest::qWait(50);
    QCOMPARE(c.ws.status(), WsStatus::disconnected);
    c.clock.advance(Millis(1));
    QTRY_COMPARE_WITH_TIMEOUT(c.ws.status(), WsStatus::connected, bf::test::kPatienceMs);
    QTRY_COMPARE(rec.statuses,
                 (QList<WsStatus>{WsStatus::connecting, WsStatus::connected, WsStatus::disconnected,
                                  WsStatus::connecting, WsStatus::connected}));
}

void TstWsService::restartedLauncherUsesTheStoredToken()
{
    TestStorage store;
    FakeBotHarness bot;
    // The first launcher run starts the bot and ends without stopping it.
    auto firstRun = std::make_unique<BotProcessService>(*store.storage);
    QVERIFY(bot.startBundled(*firstRun));
    const auto stored = store.storedWsToken();
    QVERIFY(stored);

    // The next run did not start it, yet reaches it with the stored token.
    BotProcessService secondRun(*store.storage);
    QCOMPARE(test::await(secondRun.wsToken()), stored);
    // Known by its program: the installation's bundled bot.
    WsService ws(secondRun, systemClock(), bot.url(),
                 WsServiceOptions{QDir(bot.botDir()).filePath(QStringLiteral("bot"))});
    ws.connect();
    QTRY_COMPARE_WITH_TIMEOUT(ws.status(), WsStatus::connected, bf::test::kPatienceMs);
    const auto handshake = bot.waitForReport("handshake");
    QVERIFY(handshake);
    QCOMPARE(handshake->value("accepted", false), true);
    QCOMPARE(handshake->value("token", ""), hashPrefix(*stored));

    // Once the bot has ended, its token is gone from the store.
    QVERIFY(bot.control(Json{{"do", "exit"}, {"code", 0}}));
    QTRY_VERIFY_WITH_TIMEOUT(!firstRun->running(), bf::test::kPatienceMs);
    QTRY_VERIFY(!store.storedWsToken());
    QCOMPARE(test::await(secondRun.wsToken()), std::nullopt);
}

// A development script bot (an interpreter running main_ws.py in the bot
// folder, here with the fake bot as its worker) that an earlier launcher left
// running: the next launcher takes it over, reaches it with the stored token
// and stops it with its tree.
void TstWsService::developmentScriptBotLeftRunningIsAdopted()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // Unique: the tree of a bot is also known by its token.
    const QString token = QStringLiteral("earlier-run-%1").arg(QCoreApplication::applicationPid());
    TestStorage store;
    store.secure.entries["bot_ws_token"] = token.toStdString();
    FakeBotHarness bot;
    bot.writeScenario(Json{{"spawn_grandchild", true}});
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("BOT_BF"));
    QVERIFY(QDir().mkpath(folder));
    QFile script(QDir(folder).filePath(QStringLiteral("main_ws.py")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("import subprocess, time\n"
                                "subprocess.Popen(['%1'], cwd='%2')\n"
                                "time.sleep(120)\n")
                     .arg(FakeBotHarness::fakeBotProgram(), bot.botDir())
                     .toUtf8());
    script.close();

    // As a launcher without a keeper starts it: the interpreter with
    // "main_ws.py" in the folder, the leader of its own group.
    QProcess earlier;
    QProcessEnvironment env;
    const BotEnvironment channel = bot.environment();
    for (auto it = channel.cbegin(); it != channel.cend(); ++it)
        env.insert(it.key(), it.value());
    env.insert(QStringLiteral("BF_WS_TOKEN"), token);
    earlier.setProcessEnvironment(env);
    earlier.setWorkingDirectory(folder);
    earlier.setChildProcessModifier([] { ::setpgid(0, 0); });
    earlier.start(python, {QStringLiteral("main_ws.py")});
    QVERIFY(earlier.waitForStarted());
    const auto start = bot.waitForReport("start");
    const auto grandchild = bot.waitForReport("grandchild");
    QVERIFY(start && grandchild && bot.waitForReport("listening"));
    const QList<qint64> tree{earlier.processId(), start->value("pid", qint64(0)), grandchild->value("pid", qint64(0))};

    BotProcessService process(*store.storage);
    const QString bundled = QDir(bot.botDir()).filePath(QStringLiteral("bot")); // none installed
    QVERIFY(test::await(process.adoptLeftOverBot(bundled, folder)));
    QCOMPARE(process.processId(), earlier.processId());
    WsService ws(process, systemClock(), bot.url(), WsServiceOptions{bundled});
    ws.connect();
    QTRY_COMPARE_WITH_TIMEOUT(ws.status(), WsStatus::connected, bf::test::kPatienceMs);
    const auto handshake = bot.waitForReport("handshake");
    QVERIFY(handshake);
    QCOMPARE(handshake->value("accepted", false), true);
    QCOMPARE(handshake->value("token", ""), hashPrefix(token));

    test::await(process.stop());
    QVERIFY(!process.running());
    for (qint64 pid : tree)
        QTRY_VERIFY2_WITH_TIMEOUT(!FakeBotHarness::pidAlive(pid), qPrintable(QString::number(pid)),
                                  bf::test::kPatienceMs);
}

void TstWsService::errorOnAnOpenChannelSendsTheNormalClose()
{
    BotChannel c(BotChannel::Time::manual);
    QVERIFY(c.up());
    auto *socket = c.ws.findChild<QWebSocket *>();
    QVERIFY(socket && socket->state() == QAbstractSocket::ConnectedState);
    // A failure that leaves the connection itself open, as a failed write does.
    Q_EMIT socket->error(QAbstractSocket::NetworkError);
    QCOMPARE(c.ws.status(), WsStatus::disconnected);
    const auto closed = c.bot.waitForReport("disconnected");
    QVERIFY(closed);
    QCOMPARE(closed->value("close_frame", false), true);
    QCOMPARE(closed->value("close_code", 0), int(QWebSocketProtocol::CloseCodeNormal));
}

void TstWsService::settingsRoundTrip_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("rejected"); // the config event's "rejected", empty for none
    QTest::addColumn<bool>("applied");     // the change shows in the answer
    QTest::addColumn<bool>("written");     // and in config.json

    QTest::newRow("merged and written") << "{}"
                                        << "" << true << true;
    QTest::newRow("refused key") << R"({"refuse_keys":["emotions"]})"
                                 << R"({"emotions":"refused by the scenario"})" << false << false;
    QTest::newRow("config.json not written")
        << R"({"config_write_fails":true})"
        << R"({"config.json":"config.json could not be written"})" << true << false;
    QTest::newRow("slow answer") << R"({"config_delay_ms":300})"
                                 << "" << true << true;
}

void TstWsService::settingsRoundTrip()
{
    QFETCH(QString, scenario);
    QFETCH(QString, rejected);
    QFETCH(bool, applied);
    QFETCH(bool, written);
    BotChannel c;
    c.bot.writeScenario(*parseJson(scenario.toUtf8()));
    Recorder rec(c.ws);
    QVERIFY(c.up());

    BotUseCase useCase(c.ws);
    QVERIFY(useCase.setSection(QStringLiteral("emotions"), Json{{"walk_delay_min", 30}}));
    QTRY_VERIFY_WITH_TIMEOUT(rec.hasEvent(QStringLiteral("config")), bf::test::kPatienceMs);
    const WsEvent &config = *std::find_if(rec.events.cbegin(), rec.events.cend(),
                                          [](const WsEvent &e) { return e.event == QLatin1String("config"); });
    QCOMPARE(config.data.contains("rejected"), !rejected.isEmpty());
    if (!rejected.isEmpty())
        QCOMPARE(QString::fromUtf8(dumpJson(config.data["rejected"])), rejected);
    QCOMPARE(config.data["emotions"].value("walk_delay_min", 0) == 30, applied);
    QVERIFY(config.data["tasks"].contains("arena")); // the whole configuration comes back

    QFile file(c.bot.botDir() + QStringLiteral("/config.json"));
    const auto onDisk = file.open(QIODevice::ReadOnly) ? parseJsonObject(file.readAll()) : std::nullopt;
    QCOMPARE(onDisk && (*onDisk)["emotions"].value("walk_delay_min", 0) == 30, written);
}

QTEST_GUILESS_MAIN(TstWsService)
#include "tst_ws_service.moc"
