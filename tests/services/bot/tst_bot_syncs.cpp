// The token and language syncs over a real channel to the fake bot, with the
// session from the real session service against the fake backend.
#include "support/bot_channel.h"
#include "support/coro_test.h"
#include "support/fixed_machine_id.h"
#include "support/log_capture.h"

#include "core/language/localization_cubit.h"
#include "core/time/manual_clock.h"
#include "services/account/auth_service.h"
#include "services/account/hardware_id_service.h"
#include "services/account/secure_token_store.h"
#include "services/bot/bot_language_sync.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/bot_token_sync.h"
#include "services/bot/ws_service.h"

#include "fake_backend.h"

#include <QProcess>
#include <QTcpServer>
#include <QTest>

using namespace bf;
using namespace bf::test;
using namespace std::chrono_literals;

namespace {

// A bot running with a channel whose reconnects move with a manual clock.
struct Channel : BotChannel {
    Channel() : BotChannel(Time::manual) {}

    // Drops the connection and lets the one-second back-off run out.
    bool reconnect()
    {
        // Each step gives false on failure, so a caller's QVERIFY stops the test there.
        if (!bot.control(Json{{"do", "drop"}}))
            return false;
        // The loss has to be seen before the clock moves: the back-off is measured from the
        // disconnect, and a second added earlier would not count towards it. The manual clock
        // would then leave the channel waiting.
        if (!QTest::qWaitFor([&] { return ws.status() == WsStatus::disconnected; }, bf::test::kPatienceMs))
            return false;
        clock.advance(1s);
        return QTest::qWaitFor([&] { return ws.status() == WsStatus::connected; }, bf::test::kPatienceMs);
    }
    // The commands of one name the bot has received, as its report keeps them.
    QList<Json> received(const std::string &cmd) const
    {
        QList<Json> out;
        // The report is read anew and covers the whole run, so counts add up across reconnects:
        // one token before a drop and one after it give 2.
        for (const Json &line : bot.report("frame")) {
            // A report line holds its frame either as an object or as raw text. Raw text that does
            // not parse becomes a null value, which the object test below passes over.
            const Json frame = line.contains("frame")
                ? line["frame"]
                : parseJson(QByteArray::fromStdString(line.value("raw", ""))).value_or(Json());
            if (frame.is_object() && frame.value("cmd", "") == cmd)
                out.append(frame);
        }
        return out;
    }
};

} // namespace

class TstBotSyncs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tokenOnEveryConnectAndChangeNeverAfterSignOut();
    void languageOnConnectAndChange();
    void anotherProgramOnThePortHearsNoToken_data();
    void anotherProgramOnThePortHearsNoToken();
};

// Follows the total of set_token frames through the session's life: 0 before the login, 1 after
// it, 2 after a reconnect, 3 after another account's login, and still 3 after the logout and one
// more reconnect.
void TstBotSyncs::tokenOnEveryConnectAndChangeNeverAfterSignOut()
{
    Channel c;
    SecureTokenStore tokens(&c.store.secure);
    HardwareIdService hardwareId(*c.store.storage, std::make_unique<FixedMachineId>());
    AuthApi api(BackendClientOptions{2000ms, 2000ms});
    fake::FakeBackend backend;
    QVERIFY(backend.listen());
    AuthService auth(api, hardwareId, tokens, *c.store.storage, c.clock,
                     AuthServiceOptions{[url = backend.baseUrl()] { return url; }});

    BotTokenSync sync(c.ws, auth);
    // Started while the channel is down and nobody is signed in, so the later connect and login
    // both reach the sync as changes.
    sync.start();
    sync.start(); // no second subscription
    QVERIFY(c.up());
    // A frame that must not come can only be given time to arrive; the same fixed wait stands
    // before the other checks that nothing was sent.
    QTest::qWait(200);
    QVERIFY(c.received("set_token").isEmpty()); // no session yet

    // Waits for an exact total. A doubled send that takes the count past n makes the wait run out
    // instead of passing.
    auto sent = [&](int n) {
        return QTest::qWaitFor([&] { return c.received("set_token").size() == n; }, bf::test::kPatienceMs);
    };
    const AuthSession first =
        test::await(auth.login(fake::FakeAccounts::kConfirmed, fake::FakeAccounts::kDemoPassword));
    QVERIFY(sent(1));
    // The bot's report shows the token as a hash prefix, so the expected value is hashed in the
    // same way.
    QCOMPARE(c.received("set_token").last().value("token", ""), hashPrefix(first.botToken));

    // Session changes that keep the token send nothing more.
    Q_EMIT auth.sessionStream(auth.session());
    Q_EMIT auth.sessionStream(auth.session());
    QTest::qWait(200);
    QCOMPARE(c.received("set_token").size(), 1);

    // A new connection gets the same token again.
    QVERIFY(c.reconnect());
    QVERIFY(sent(2));
    QCOMPARE(c.received("set_token").last().value("token", ""), hashPrefix(first.botToken));

    const AuthSession second =
        test::await(auth.login(fake::FakeAccounts::kUnconfirmed, fake::FakeAccounts::kDemoPassword));
    // A token equal to the first would count as no change, and the third send awaited below would
    // never come.
    QVERIFY(second.botToken != first.botToken);
    QVERIFY(sent(3));
    QCOMPARE(c.received("set_token").last().value("token", ""), hashPrefix(second.botToken));

    test::await(auth.logout());
    QVERIFY(!auth.session());
    // The connect is what would resend a remembered token, so the logout is checked across a new
    // connection.
    QVERIFY(c.reconnect());
    QTest::qWait(200);
    QCOMPARE(c.received("set_token").size(), 3);
}

void TstBotSyncs::languageOnConnectAndChange()
{
    Channel c;
    LocalizationCubit localization(*c.store.storage);
    // Set before the sync starts: "de" must come from the connect itself, with no change event to
    // trigger it.
    test::await(localization.setLocale(AppLocale{QStringLiteral("de"), {}, {}}));
    BotLanguageSync sync(c.ws, localization);
    sync.start();
    // A second subscription would show up below as "de" sent twice.
    sync.start();
    QVERIFY(c.up());
    auto langs = [&] {
        QStringList out;
        for (const Json &f : c.received("set_language"))
            out.append(QString::fromStdString(f.value("lang", "")));
        return out;
    };
    QTRY_COMPARE(langs(), QStringList{"de"});
    // The raw text pins the member order and the compact form, which a comparison of parsed
    // objects would let slip.
    QCOMPARE(QString::fromStdString(c.bot.report("frame").last().value("raw", "")),
             QStringLiteral(R"({"cmd":"set_language","lang":"de"})"));

    // The locale names a territory but no script; on the wire Taiwan's Chinese becomes the script
    // form "zh-Hant".
    test::await(localization.setLocale(AppLocale{QStringLiteral("zh"), QString(), QStringLiteral("TW")}));
    QTRY_COMPARE(langs(), (QStringList{"de", "zh-Hant"}));

    // While the channel is down a change is dropped; the next connect sends it.
    QVERIFY(c.bot.control(Json{{"do", "drop"}}));
    QTRY_COMPARE_WITH_TIMEOUT(c.ws.status(), WsStatus::disconnected, bf::test::kPatienceMs);
    test::await(localization.setLocale(AppLocale{QStringLiteral("ja"), {}, {}}));
    QTest::qWait(200);
    QCOMPARE(langs(), (QStringList{"de", "zh-Hant"}));
    c.clock.advance(1s);
    QTRY_COMPARE_WITH_TIMEOUT(langs(), (QStringList{"de", "zh-Hant", "ja"}), bf::test::kPatienceMs);
}

void TstBotSyncs::anotherProgramOnThePortHearsNoToken_data()
{
    QTest::addColumn<bool>("ownProcess");
    // A bot program not started by this launcher from another file than the
    // installation's bundled bot (here: the built fake bot itself).
    QTest::newRow("another program") << false;
    QTest::newRow("a listener in the launcher's own process") << true;
}

// Signs in and connects while something else holds the bot's port. The channel has to give up
// before it opens a connection, so neither the handshake nor the token sync gets to send anything.
void TstBotSyncs::anotherProgramOnThePortHearsNoToken()
{
    QFETCH(bool, ownProcess);
    TestStorage store;
    const std::string channelToken = "token-of-an-earlier-run";
    // Stored before the services exist, so the channel has a token it could offer to whoever
    // listens.
    store.secure.entries["bot_ws_token"] = channelToken;
    FakeBotHarness bot;
    const QString bundled = bot.installBundledBot();

    QProcess foreign;
    QTcpServer own;
    int ownConnections = 0;
    if (ownProcess) {
        QVERIFY(own.listen(QHostAddress::LocalHost, quint16(bot.port())));
        // Counts bare TCP connections, so even one that ends before the WebSocket handshake would
        // be noticed.
        connect(&own, &QTcpServer::newConnection, this, [&] { ++ownConnections; });
    } else {
        QProcessEnvironment env;
        env.insert(QStringLiteral("BF_WS_PORT"), QString::number(bot.port()));
        // The foreign bot gets the very token the launcher has stored. A handshake would therefore
        // match, and only the program's file tells it from the bundled bot.
        env.insert(QStringLiteral("BF_WS_TOKEN"), QString::fromStdString(channelToken));
        foreign.setProcessEnvironment(env);
        foreign.setWorkingDirectory(bot.botDir());
        foreign.start(FakeBotHarness::fakeBotProgram(), {});
        // Without this wait the first attempt could find the port still free and fail for another
        // reason.
        QVERIFY(bot.waitForReport("listening"));
    }

    ManualClock clock;
    BotProcessService process(*store.storage, clock);
    WsService ws(process, clock, bot.url(), WsServiceOptions{bundled});
    SecureTokenStore tokens(&store.secure);
    HardwareIdService hardwareId(*store.storage, std::make_unique<FixedMachineId>());
    AuthApi api(BackendClientOptions{2000ms, 2000ms});
    fake::FakeBackend backend;
    QVERIFY(backend.listen());
    AuthService auth(api, hardwareId, tokens, *store.storage, clock,
                     AuthServiceOptions{[url = backend.baseUrl()] { return url; }});
    // Signed in before the sync starts, so there is a bot token to send and its absence at the end
    // means something.
    test::await(auth.login(fake::FakeAccounts::kConfirmed, fake::FakeAccounts::kDemoPassword));
    BotTokenSync sync(ws, auth);
    sync.start();

    LogCapture log;
    const QString line = QStringLiteral("WS: порт %1 занят не ботом лаунчера, соединение не открыто").arg(bot.port());
    QList<WsStatus> statuses;
    // Connected before ws.connect(), or the first "connecting" could be missed.
    connect(&ws, &WsService::statusStream, this, [&](WsStatus st) { statuses.append(st); });
    ws.connect();
    QTRY_COMPARE(statuses, (QList<WsStatus>{WsStatus::connecting, WsStatus::disconnected}));
    QCOMPARE(log.count(QStringLiteral("quenvale.ws"), line), 1);
    // The back-off goes on, one line per attempt.
    clock.advance(1s);
    // Each attempt adds two statuses, connecting and disconnected, so two attempts make 4.
    QTRY_COMPARE(statuses.size(), 4);
    QCOMPARE(statuses.last(), WsStatus::disconnected);
    QCOMPARE(log.count(QStringLiteral("quenvale.ws"), line), 2);

    // The clock stands still here, so no third attempt falls due; the wait is for late traffic
    // from the first two.
    QTest::qWait(100);
    QCOMPARE(ws.status(), WsStatus::disconnected);
    // Nothing reached the listener: no handshake with the channel token, no set_token.
    QCOMPARE(ownConnections, 0);
    QVERIFY(bot.report("handshake").isEmpty());
    QVERIFY(bot.report("frame").isEmpty());
}

QTEST_GUILESS_MAIN(TstBotSyncs)
#include "tst_bot_syncs.moc"
