// The session service against the loopback fake backend, with the manual clock
// standing in for the 900 s and 60 s renewal periods.
#include "core/storage/preferences_store.h"
#include "core/storage/storage_service.h"
#include "core/time/manual_clock.h"
#include "services/account/auth_service.h"
#include "services/account/hardware_id_service.h"
#include "services/account/secure_token_store.h"

#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/fake_host.h"
#include "support/fixed_machine_id.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

// Lets the kind be a QTest column in which an empty value means no error.
Q_DECLARE_METATYPE(std::optional<AuthErrorKind>)

namespace {

// The entry under which the session service keeps its token; the tests read and plant it directly.
const std::string kTokenKey = "bot_token";
const QString kGuid = test::FixedMachineId::guid();

// A complete session service with its stores, clock and server, new for each row. Members are
// built from top to bottom, and service is built from those above it, so it has to stay below
// them. The lambdas capture this, so a Rig must not be copied or moved; the tests hold it by
// pointer.
struct Rig {
    QTemporaryDir dir;
    test::FakeSecureStore secure;
    std::shared_ptr<PreferencesStore> prefs = std::make_shared<PreferencesStore>(dir.filePath("preferences.json"));
    StorageService storage{prefs, &secure};
    SecureTokenStore tokens{&secure};
    HardwareIdService hardwareId{storage, std::make_unique<test::FixedMachineId>()};
    // A stalled answer is given up after a short real time; the manual clock has no influence on
    // this limit.
    AuthApi api{BackendClientOptions{2000ms, 300ms}};
    ManualClock clock;
    FakeBackend backend;
    // Where the service sends its requests: the fake backend once it listens.
    QString backendUrl;
    // The lambda reads backendUrl at each call, so a test can change the address after the service
    // is built.
    AuthService service{api, hardwareId, tokens, storage, clock, AuthServiceOptions{[this] { return backendUrl; }}};
    // What the service announced, in order; an empty entry stands for a sign-out.
    QList<std::optional<AuthSession>> published;

    Rig()
    {
        // The address can be asked for only after listen, which picks the port. Whether it worked
        // is checked in init, as a constructor cannot end a test.
        backend.listen();
        backendUrl = backend.baseUrl();
        QObject::connect(&service, &AuthService::sessionStream,
                         [this](const std::optional<AuthSession> &s) { published.append(s); });
    }

    // Tells a missing entry (nullopt) from a blank one (an empty string): logout leaves the blank
    // when the entry cannot be deleted.
    std::optional<QString> storedToken() const
    {
        const auto value = secure.value(kTokenKey);
        if (!value)
            return std::nullopt;
        return QString::fromStdString(*value);
    }
    // Writes to the map itself, so it neither fails through failNext nor uses it up.
    void storeToken(const QString &token) { secure.entries[kTokenKey] = token.toStdString(); }
    // Issued for the hardware id that the service will send, which HardwareIdService derives from
    // the same fixed machine id.
    QString validToken(const QString &email) { return backend.accounts().issueToken(email, hardwareIdFor(kGuid)); }
    // The stored flag has the opposite sense of AuthSession::emailVerified: true means not
    // confirmed.
    void storeAccount(const QString &email, bool unverified)
    {
        prefs->setString(QStringLiteral("account_email"), email);
        prefs->setBool(QStringLiteral("account_email_unverified"), unverified);
    }
    // Counts every check that reached the fake, also those it answered with an error.
    int checks() const { return backend.requestsTo(routes::check).size(); }
    void restore() { test::await(service.restore()); }
    AuthSession login(const QString &email) { return test::await(service.login(email, FakeAccounts::kDemoPassword)); }
    // Each call scripts one request, and calls add up: two in a row fail the next two requests,
    // after which the fake answers by itself again.
    void fail(const QString &route, int status)
    {
        RouteScript script;
        script.status = status;
        backend.scriptOnce(route, script);
    }
};

// Globals, because a Qt message handler is a plain function that cannot capture the test object.
QStringList g_console;
QtMessageHandler g_previous = nullptr;

void captureConsole(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The message is kept for the tests and then passed on, so the test log stays complete.
    g_console.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class TestAuthService : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Rig> r;

private Q_SLOTS:
    void initTestCase() { g_previous = qInstallMessageHandler(captureConsole); }

    void init()
    {
        // Cleared before the Rig is built, so that messages from its construction are checked as
        // well.
        g_console.clear();
        r = std::make_unique<Rig>();
        QVERIFY(r->backend.port() != 0);
    }

    void cleanup()
    {
        // A renewal started by a timer tick is awaited by nobody. It has to end before the Rig it
        // works on is destroyed, and before the console lines are read, or its last message would
        // be missed.
        QTRY_VERIFY(!r->service.isRenewing());
        // Neither the password nor any token reaches a console line.
        for (const QString &line : std::as_const(g_console)) {
            QVERIFY2(!line.contains(FakeAccounts::kDemoPassword), qPrintable(line));
            // Tokens issued by the fake begin with qv_, those written by hand in these tests with
            // tok_. A new test has to use one of the two prefixes, or its token escapes this
            // check.
            QVERIFY2(!line.contains(QLatin1String("qv_")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("tok_")), qPrintable(line));
        }
        r.reset();
    }

    void restoreWithoutToken_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("no entry") << false;
        // The state that a logout leaves when it could blank the entry but not delete it.
        QTest::newRow("empty entry") << true;
    }
    void restoreWithoutToken()
    {
        QFETCH(bool, stored);
        if (stored)
            r->storeToken(QString());
        r->restore();
        // ready tells that the start-up attempt is over, not that somebody is signed in.
        QVERIFY(r->service.ready().isSet());
        QVERIFY(!r->service.session());
        // The session was empty before and stays so, hence there is no change to announce.
        QVERIFY(r->published.isEmpty());
        QTest::qWait(20);
        QCOMPARE(r->backend.requests().size(), 0);
        QVERIFY(!r->prefs->getString(QStringLiteral("hardware_id"))); // no device id read
    }

    void restoreUnreadableStore()
    {
        // Makes the next operation of the store throw, which is here the read of the token.
        r->secure.failNext = true;
        r->restore();
        QVERIFY(r->service.ready().isSet());
        QVERIFY(!r->service.session());
        QCOMPARE(r->backend.requests().size(), 0);
        // The log line names the type of the exception and not its text, which keeps stored data
        // out of the log.
        QVERIFY(g_console.contains(QStringLiteral("Не удалось прочитать bot_token: runtime_error")));
    }

    void restoreOnlineWithRotatedToken()
    {
        const QString stored = r->validToken(FakeAccounts::kConfirmed);
        r->storeToken(stored);
        // Each successful check now answers with a new token in place of the one it was asked
        // about.
        r->backend.accounts().setRotateOnCheck(true);
        r->restore();

        QVERIFY(r->service.ready().isSet());
        QVERIFY(r->service.session());
        const AuthSession s = *r->service.session();
        QVERIFY(s.botToken != stored);
        QVERIFY(s.botToken.startsWith(QLatin1String("qv_")));
        QCOMPARE(s.email, FakeAccounts::kConfirmed);
        QCOMPARE(s.deviceId, QStringLiteral("101"));
        QVERIFY(s.emailVerified);
        QVERIFY(!s.offline);
        // The new token must reach the store: after a restart with the old one the session could
        // be lost.
        QCOMPARE(r->storedToken(), std::optional(s.botToken));
        QCOMPARE(r->prefs->getString(QStringLiteral("account_email")), std::optional(FakeAccounts::kConfirmed));
        QCOMPARE(r->prefs->getBool(QStringLiteral("account_email_unverified")), std::optional(false));
        QCOMPARE(r->service.renewalPeriod(), std::optional(AuthService::kOnlineRenewal));
        // One announcement, made after the check; the stored token is not published first as an
        // offline session.
        QCOMPARE(r->published.size(), 1);

        const fake::FakeRequest check = r->backend.requestsTo(routes::check).first();
        // The check was still made with the old token, the new one came in its answer.
        QCOMPARE(check.header("Authorization").value_or(""), "Bearer " + stored.toUtf8());
        QCOMPARE(check.header("X-Hardware-Id").value_or(""), hardwareIdFor(kGuid).toUtf8());
        // Restoring also sets the process-wide hardware id, from which the check takes its header.
        QCOMPARE(currentHardwareId(), std::optional(hardwareIdFor(kGuid)));
    }

    // An answer that leaves members out keeps what is known: no token write,
    // the stored e-mail and the stored confirmation flag.
    void restoreAnswerWithoutMembers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("empty token, null device") << QByteArray(R"({"bot_token":"","device_id":null,"email":""})");
    }
    void restoreAnswerWithoutMembers()
    {
        QFETCH(QByteArray, body);
        r->storeToken(QStringLiteral("tok_stored"));
        // false means confirmed, so emailVerified is expected to be true below although the answer
        // says nothing about it.
        r->storeAccount(QStringLiteral("kept@quenvale.example"), false);
        RouteScript script;
        script.status = 200;
        script.body = fake::Json::parse(body.toStdString());
        r->backend.scriptOnce(routes::check, script);
        r->restore();

        QVERIFY(r->service.session());
        const AuthSession s = *r->service.session();
        QCOMPARE(s.botToken, QStringLiteral("tok_stored"));
        QCOMPARE(s.email, QStringLiteral("kept@quenvale.example"));
        // The device id is not kept between runs, so without one in the answer it is empty.
        QCOMPARE(s.deviceId, QString());
        QVERIFY(s.emailVerified);
        QVERIFY(!s.offline);
        QCOMPARE(r->storedToken(), std::optional(QStringLiteral("tok_stored")));
        QCOMPARE(r->prefs->getBool(QStringLiteral("account_email_unverified")), std::optional(false));
    }

    void restoreRevokedToken_data()
    {
        QTest::addColumn<bool>("unverified");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("unconfirmed account") << true << QByteArray("invalid_token");
        QTest::newRow("confirmed account") << false << QByteArray("invalid_token");
        // The check gives invalidCredentials for every 401, so this code has the same effect as
        // invalid_token.
        QTest::newRow("account_disabled reads as revoked") << true << QByteArray("account_disabled");
    }
    void restoreRevokedToken()
    {
        QFETCH(bool, unverified);
        QFETCH(QByteArray, code);
        r->storeToken(QStringLiteral("tok_revoked"));
        r->storeAccount(FakeAccounts::kUnconfirmed, unverified);
        RouteScript script;
        script.status = 401;
        script.body = fake::Json{{"error", {{"code", code.toStdString()}}}};
        r->backend.scriptOnce(routes::check, script);
        r->restore();

        QVERIFY(r->service.ready().isSet());
        QVERIFY(!r->service.session());
        // No session existed in this run, so not even a sign-out is announced.
        QVERIFY(r->published.isEmpty());
        // The address is offered for a new sign-in only if the account was stored as unconfirmed.
        // It has to be read before the stored account is erased, which the next lines check.
        QCOMPARE(r->service.reloginEmail(), unverified ? std::optional(FakeAccounts::kUnconfirmed) : std::nullopt);
        QVERIFY(!r->storedToken());
        QVERIFY(!r->prefs->getString(QStringLiteral("account_email")));
        QVERIFY(!r->prefs->getBool(QStringLiteral("account_email_unverified")));
        QVERIFY(!r->service.renewalPeriod());
    }

    // Each row is a failure that says nothing certain about the token, so the session goes on with
    // what is stored.
    void restoreOffline_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("unverified");
        QTest::newRow("500") << 500 << 0 << false;
        QTest::newRow("429") << 429 << 0 << true;
        // The check maps 403 to unknown, and unknown keeps the session; a 401 would end it.
        QTest::newRow("403 (unknown)") << 403 << 0 << false;
        QTest::newRow("stall (time-out)") << 0 << int(Fault::stall) << false;
        QTest::newRow("dropped") << 0 << int(Fault::drop) << true;
    }
    void restoreOffline()
    {
        QFETCH(int, status);
        QFETCH(int, fault);
        QFETCH(bool, unverified);
        r->storeToken(QStringLiteral("tok_offline"));
        r->storeAccount(QStringLiteral("me@quenvale.example"), unverified);
        RouteScript script;
        if (status)
            script.status = status;
        script.fault = Fault(fault);
        // Set with script and not scriptOnce, so that a request repeated by the network stack
        // after a dropped connection meets the same fault.
        r->backend.script(routes::check, script);
        r->restore();

        QVERIFY(r->service.ready().isSet());
        QVERIFY(r->service.session());
        const AuthSession s = *r->service.session();
        QVERIFY(s.offline);
        QCOMPARE(s.botToken, QStringLiteral("tok_offline"));
        QCOMPARE(s.email, QStringLiteral("me@quenvale.example"));
        QCOMPARE(s.deviceId, QString());
        // With no answer to go by, the flag is the reverse of the stored one.
        QCOMPARE(s.emailVerified, !unverified);
        // An offline session is checked every 60 s and not every 900 s, so that it recovers soon
        // after the server does.
        QCOMPARE(r->service.renewalPeriod(), std::optional(AuthService::kOfflineRenewal));
        // Nothing is written.
        QCOMPARE(r->storedToken(), std::optional(QStringLiteral("tok_offline")));
        QCOMPARE(r->prefs->getBool(QStringLiteral("account_email_unverified")), std::optional(unverified));
    }

    void restoreRefusedBaseUrl()
    {
        // A refused address is neither a rejection nor an outage: no session is set, not even an
        // offline one, but the token and the account stay for a start with a usable address.
        r->backendUrl = QStringLiteral("http://evil.test");
        r->storeToken(QStringLiteral("tok_kept"));
        r->storeAccount(QStringLiteral("me@quenvale.example"), true);
        r->restore();
        QVERIFY(r->service.ready().isSet());
        QVERIFY(!r->service.session());
        QCOMPARE(r->storedToken(), std::optional(QStringLiteral("tok_kept")));
        QCOMPARE(r->prefs->getString(QStringLiteral("account_email")),
                 std::optional(QStringLiteral("me@quenvale.example")));
        QCOMPARE(r->backend.requests().size(), 0);
    }

    // Offline: a check every 60 s until one succeeds, then every 900 s.
    void offlineRenewsEveryMinuteUntilOnline()
    {
        const QString token = r->validToken(FakeAccounts::kConfirmed);
        r->storeToken(token);
        // The first failure is used up by restore, the second by the tick at 60 s, so the tick at
        // 120 s is the first to succeed.
        r->fail(routes::check, 500);
        r->fail(routes::check, 429);
        r->restore();
        QVERIFY(r->service.session()->offline);
        QCOMPARE(r->checks(), 1);

        // 59 s and then 1 s: the pair shows that the tick comes at 60 s, neither sooner nor later.
        r->clock.advance(59s);
        // A check sent too early would need the event loop to reach the fake.
        QTest::qWait(20);
        QCOMPARE(r->checks(), 1);
        r->clock.advance(1s);
        QTRY_COMPARE(r->checks(), 2);
        QTRY_VERIFY(!r->service.isRenewing());
        QVERIFY(r->service.session()->offline); // 429: still offline, same period
        QCOMPARE(r->service.renewalPeriod(), std::optional(AuthService::kOfflineRenewal));

        r->clock.advance(60s);
        QTRY_COMPARE(r->checks(), 3);
        QTRY_VERIFY(!r->service.session()->offline);
        QCOMPARE(r->service.session()->email, FakeAccounts::kConfirmed);
        QCOMPARE(r->service.session()->deviceId, QStringLiteral("101"));
        QCOMPARE(r->service.renewalPeriod(), std::optional(AuthService::kOnlineRenewal));
        // The offline session from restore and the online one from the third check. The failed
        // renewal in between changed nothing and was not announced.
        QCOMPARE(r->published.size(), 2);
        // The 60 s timer was replaced by the 900 s one; had it been left running, checks would go
        // on each minute.
        QCOMPARE(r->clock.activeTimerCount(), 1);

        r->clock.advance(899s);
        QTest::qWait(20);
        QCOMPARE(r->checks(), 3);
        r->clock.advance(1s);
        QTRY_COMPARE(r->checks(), 4);
        QVERIFY(
            g_console.contains(QStringLiteral("Фоновое продление bot_token не удалось: AuthErrorKind.rateLimited")));
    }

    // A renewal that rotates the token publishes it and stores it; the timer
    // is not restarted, so a user's refresh between ticks keeps the phase.
    void renewalRotatesTokenAndKeepsPhase()
    {
        // Signing in makes no check, so checks() starts from 0 and the period of 900 s starts
        // here.
        const AuthSession first = r->login(FakeAccounts::kConfirmed);
        r->backend.accounts().setRotateOnCheck(true);

        r->clock.advance(300s);
        // The first check, made by hand at 300 s, while the timer has 600 s left.
        test::await(r->service.refresh());
        const QString second = r->service.session()->botToken;
        QVERIFY(second != first.botToken);
        QCOMPARE(r->storedToken(), std::optional(second));
        QCOMPARE(r->published.size(), 2);
        QCOMPARE(r->published.last()->botToken, second);

        // 300 + 599 = 899 s after the sign-in: the count is still the one from refresh.
        r->clock.advance(599s);
        QTest::qWait(20);
        QCOMPARE(r->checks(), 1);
        // At 900 s the tick comes. Had refresh restarted the timer, it would not come before 1200
        // s.
        r->clock.advance(1s);
        QTRY_COMPARE(r->checks(), 2);
        QTRY_VERIFY(r->service.session()->botToken != second);
        // The timer's renewal runs on its own: its store write may end a little later.
        QTRY_COMPARE(r->storedToken(), std::optional(r->service.session()->botToken));
    }

    void renewalIsSingleFlight()
    {
        r->storeToken(r->validToken(FakeAccounts::kConfirmed));
        // Leaves an offline session, whose short period brings the ticks of this test.
        r->fail(routes::check, 500);
        r->restore();
        RouteScript stall;
        stall.fault = Fault::stall;
        r->backend.scriptOnce(routes::check, stall);

        // The tick sends the second check, which the fake leaves unanswered.
        r->clock.advance(60s);
        QTRY_COMPARE(r->checks(), 2);
        QVERIFY(r->service.isRenewing());
        r->clock.advance(60s); // a tick while one is in flight does nothing
        r->clock.advance(60s);
        // These ticks come while the check is still open: the wait is 50 ms of real time, below
        // the 300 ms given to the client. A much longer wait would let the check time out first.
        QTest::qWait(50);
        QCOMPARE(r->checks(), 2);

        QTRY_VERIFY(!r->service.isRenewing()); // the stalled check timed out
        QVERIFY(r->service.session()->offline);
        // The failed check has to release the single-flight mark, or this tick and all later ones
        // would be ignored.
        r->clock.advance(60s);
        QTRY_COMPARE(r->checks(), 3);
        QTRY_VERIFY(!r->service.session()->offline);
    }

    // A check for a token that is no longer the session's is dropped, whether
    // it confirms the old token or rejects it.
    void lateAnswerForOldTokenIsDropped_data()
    {
        QTest::addColumn<int>("status");
        // With no status forced the fake confirms the old token, which it still knows.
        QTest::newRow("late success") << 0;
        QTest::newRow("late rejection") << 401;
    }
    void lateAnswerForOldTokenIsDropped()
    {
        QFETCH(int, status);
        const QString old = r->validToken(FakeAccounts::kConfirmed);
        r->storeToken(old);
        r->fail(routes::check, 500);
        r->restore();
        QVERIFY(r->service.session()->offline);

        RouteScript slow;
        if (status)
            slow.status = status;
        // Long enough to sign out and in again meanwhile, and below the 300 ms of the client, so
        // the answer arrives instead of timing out.
        slow.delay = 250ms;
        r->backend.scriptOnce(routes::check, slow);
        r->clock.advance(60s);
        // The check must have reached the fake before the logout, or the answer would not be a
        // late one.
        QTRY_COMPARE(r->backend.heldCount(), 1);

        test::await(r->service.logout());
        // Another account, so that a session brought back by the late success would show in every
        // field.
        const AuthSession fresh = r->login(FakeAccounts::kUnconfirmed);
        QTRY_VERIFY(!r->service.isRenewing());
        QTRY_COMPARE(r->backend.heldCount(), 0);

        // Neither answer may touch the new session: the success would put back the old token, the
        // rejection would delete the new one and stop its timer.
        QCOMPARE(r->service.session(), std::optional(fresh));
        QCOMPARE(r->storedToken(), std::optional(fresh.botToken));
        QCOMPARE(r->service.renewalPeriod(), std::optional(AuthService::kOnlineRenewal));
        QCOMPARE(r->published.last(), std::optional(fresh));
    }

    // A start-up check overtaken by a sign-in leaves the new session alone.
    void restoreOvertakenBySignIn()
    {
        r->storeToken(QStringLiteral("tok_old"));
        RouteScript stall;
        stall.fault = Fault::stall;
        r->backend.scriptOnce(routes::check, stall);
        bool restored = false;
        // A coroutine lambda without captures: the closure is destroyed at the end of this
        // statement while the coroutine is still suspended, so captures would dangle. The
        // references passed as parameters point to the Rig and to a local, which both outlive it.
        auto restoring = [](AuthService &service, bool &done) -> QCoro::Task<> {
            co_await service.restore();
            done = true;
        }(r->service, restored);
        // Wait until the start-up check is held at the fake, so that the sign-in truly overtakes
        // it.
        QTRY_COMPARE(r->backend.heldCount(), 1);

        const AuthSession fresh = r->login(FakeAccounts::kConfirmed);
        // A sign-in sets ready as well; whoever waits for it need not wait for the stalled check.
        QVERIFY(r->service.ready().isSet());
        QTRY_VERIFY(restored); // the check timed out: would have been an offline session
        QCOMPARE(r->service.session(), std::optional(fresh));
        QCOMPARE(r->storedToken(), std::optional(fresh.botToken));
        // The sign-in alone was announced, the timed-out restore added nothing.
        QCOMPARE(r->published.size(), 1);
    }

    void loginPublishesSession()
    {
        // Slashes at the end of the address are dropped, or the sign-in would not reach its route.
        r->backendUrl = r->backend.baseUrl() + QStringLiteral("//");
        const AuthSession s = r->login(FakeAccounts::kUnconfirmed);
        QCOMPARE(s.email, FakeAccounts::kUnconfirmed);
        QVERIFY(s.botToken.startsWith(QLatin1String("qv_")));
        QCOMPARE(s.deviceId, QStringLiteral("101"));
        QVERIFY(!s.emailVerified);
        QVERIFY(!s.offline);
        QCOMPARE(r->service.session(), std::optional(s));
        QCOMPARE(r->published, QList<std::optional<AuthSession>>{s});
        QVERIFY(r->service.ready().isSet());
        QCOMPARE(r->storedToken(), std::optional(s.botToken));
        QCOMPARE(r->prefs->getString(QStringLiteral("account_email")), std::optional(FakeAccounts::kUnconfirmed));
        // true because the account is unconfirmed: the value stored is the reverse of
        // emailVerified.
        QCOMPARE(r->prefs->getBool(QStringLiteral("account_email_unverified")), std::optional(true));
        // The hardware id is stored on first use, here by the sign-in; a restore without a token
        // does not create it.
        QCOMPARE(r->prefs->getString(QStringLiteral("hardware_id")), std::optional(hardwareIdFor(kGuid)));
        QCOMPARE(r->service.renewalPeriod(), std::optional(AuthService::kOnlineRenewal));

        const auto body = r->backend.requestsTo(routes::signIn).first().json();
        QCOMPARE(QString::fromStdString((*body)["hardware_id"].get<std::string>()), hardwareIdFor(kGuid));
        QCOMPARE(currentHardwareId(), std::optional(hardwareIdFor(kGuid)));
    }

    void loginAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome"); // 0 session, 1 AuthException unknown, 2 another failure
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<bool>("verified");
        // The answer has no address, so the one typed by the user is taken; an empty one in the
        // next row counts the same. A flag that is missing or not a boolean means unconfirmed.
        QTest::newRow("typed e-mail when none answered, no device id")
            << QByteArray(R"({"bot_token":"tok_a"})") << 0 << "typed@quenvale.example"
            << "" << false;
        QTest::newRow("null device id, string flag")
            << QByteArray(R"({"bot_token":"tok_a","email":"","device_id":null,"email_verified":"true"})") << 0
            << "typed@quenvale.example"
            << "" << false;
        QTest::newRow("numeric device id") << QByteArray(
            R"({"bot_token":"tok_a","email":"real@quenvale.example","device_id":17,"email_verified":true})")
                                           << 0 << "real@quenvale.example"
                                           << "17" << true;
        // An empty token is turned into an AuthException of kind unknown. A token that is missing
        // or not a string, as in the next two rows, ends in a different exception, so callers must
        // be ready for both.
        QTest::newRow("empty token") << QByteArray(R"({"bot_token":"","email":"a@b"})") << 1 << ""
                                     << "" << false;
        QTest::newRow("no token") << QByteArray(R"({"email":"a@b"})") << 2 << ""
                                  << "" << false;
        QTest::newRow("numeric token") << QByteArray(R"({"bot_token":5})") << 2 << ""
                                       << "" << false;
    }
    void loginAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        RouteScript script;
        script.status = 200;
        script.body = fake::Json::parse(body.toStdString());
        r->backend.scriptOnce(routes::signIn, script);
        int got = 0;
        try {
            test::await(r->service.login(QStringLiteral("typed@quenvale.example"), QStringLiteral("pw")));
        } catch (const AuthException &e) {
            // The specific handler stands before the general one, which keeps outcomes 1 and 2
            // apart.
            QCOMPARE(e.kind, AuthErrorKind::unknown);
            got = 1;
        } catch (const std::exception &) {
            got = 2;
        }
        QCOMPARE(got, outcome);
        if (outcome != 0) {
            QVERIFY(!r->service.session());
            // A refused answer leaves no trace: the token is checked before anything is stored or
            // published.
            QVERIFY(!r->storedToken());
            QVERIFY(r->published.isEmpty());
            // A failed sign-in does not set ready; that waits for a restore or a sign-in that
            // succeeds.
            QVERIFY(!r->service.ready().isSet());
            return;
        }
        QFETCH(QString, email);
        QFETCH(QString, deviceId);
        QFETCH(bool, verified);
        const AuthSession s = *r->service.session();
        QCOMPARE(s.botToken, QStringLiteral("tok_a"));
        QCOMPARE(s.email, email);
        QCOMPARE(s.deviceId, deviceId);
        QCOMPARE(s.emailVerified, verified);
    }

    void loginFailures_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<std::optional<AuthErrorKind>>("expected");
        // Status 0 forces nothing: the fake rejects the password by its own accounts.
        QTest::newRow("wrong password") << FakeAccounts::kConfirmed << "nope" << 0
                                        << std::optional(AuthErrorKind::invalidCredentials);
        QTest::newRow("blocked") << FakeAccounts::kDisabled << FakeAccounts::kDemoPassword << 0
                                 << std::optional(AuthErrorKind::accountDisabled);
        QTest::newRow("rate limited") << FakeAccounts::kConfirmed << FakeAccounts::kDemoPassword << 429
                                      << std::optional(AuthErrorKind::rateLimited);
        QTest::newRow("server error") << FakeAccounts::kConfirmed << FakeAccounts::kDemoPassword << 502
                                      << std::optional(AuthErrorKind::network);
    }
    void loginFailures()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(std::optional<AuthErrorKind>, expected);
        if (status)
            r->fail(routes::signIn, status);
        std::optional<AuthErrorKind> got;
        try {
            test::await(r->service.login(email, password));
        } catch (const AuthException &e) {
            got = e.kind;
        }
        // If login does not throw, got stays empty and differs from the kind expected in each row.
        QCOMPARE(got, expected);
        QVERIFY(!r->service.session());
        QVERIFY(!r->storedToken());
        QVERIFY(!r->service.renewalPeriod());
    }

    void loginTokenWriteFailureSetsNoSession()
    {
        // The failure hits the write of the token. The session may be set and announced only after
        // that write, or the user would seem signed in with a token that the next start cannot
        // find.
        r->secure.failNext = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, r->login(FakeAccounts::kConfirmed));
        QVERIFY(!r->service.session());
        QVERIFY(r->published.isEmpty());
    }

    void loginClearsReloginEmail()
    {
        r->storeToken(QStringLiteral("tok_revoked"));
        r->storeAccount(FakeAccounts::kUnconfirmed, true);
        // The rejected check at start-up leaves the address of the unconfirmed account for the
        // sign-in page; the successful sign-in then has to clear it.
        r->fail(routes::check, 401);
        r->restore();
        QCOMPARE(r->service.reloginEmail(), std::optional(FakeAccounts::kUnconfirmed));
        r->login(FakeAccounts::kUnconfirmed);
        QVERIFY(!r->service.reloginEmail());
    }

    // A tick that finds the session's own token rejected signs out; an
    // unconfirmed e-mail is kept for the sign-in page.
    void renewalFindsTokenRevoked_data()
    {
        // Decides where the confirmation flag comes from: the server's answer at sign-in, or the
        // stored account when the start was offline.
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("keepsRelogin");
        QTest::newRow("online, confirmed") << false << FakeAccounts::kConfirmed << false;
        QTest::newRow("online, unconfirmed") << false << FakeAccounts::kUnconfirmed << true;
        QTest::newRow("offline, stored as unconfirmed") << true << FakeAccounts::kUnconfirmed << true;
        QTest::newRow("offline, stored as confirmed") << true << FakeAccounts::kConfirmed << false;
    }
    void renewalFindsTokenRevoked()
    {
        QFETCH(bool, offline);
        QFETCH(QString, email);
        QFETCH(bool, keepsRelogin);
        if (offline) {
            r->storeToken(r->validToken(email));
            // Stored as unconfirmed just for the unconfirmed account, so the flag and the address
            // agree in both offline rows.
            r->storeAccount(email, email == FakeAccounts::kUnconfirmed);
            r->fail(routes::check, 500);
            r->restore();
            QVERIFY(r->service.session()->offline);
        } else {
            r->login(email);
        }
        // The server forgets the tokens while the service still holds its own, so the next check
        // is answered with a rejection.
        r->backend.accounts().revokeAll(email);
        // Exactly one period of the timer that is running: 60 s offline, 900 s online.
        r->clock.advance(offline ? 60s : 900s);
        QTRY_VERIFY(!r->service.session());
        // The session is gone before the clean-up of the stores has ended, so the stores are read
        // only after the renewal is over.
        QTRY_VERIFY(!r->service.isRenewing());
        QCOMPARE(r->published.last(), std::optional<AuthSession>());
        QCOMPARE(r->service.reloginEmail(), keepsRelogin ? std::optional(email) : std::nullopt);
        QVERIFY(!r->storedToken());
        QVERIFY(!r->prefs->getString(QStringLiteral("account_email")));
        QVERIFY(!r->service.renewalPeriod());
        // With no token left to renew, the timer has to be gone as well.
        QCOMPARE(r->clock.activeTimerCount(), 0);
    }

    void logoutEndsSession()
    {
        r->login(FakeAccounts::kUnconfirmed);
        test::await(r->service.logout());
        QVERIFY(!r->service.session());
        // The sign-in and the sign-out, the latter as an empty entry.
        QCOMPARE(r->published.size(), 2);
        QCOMPARE(r->published.last(), std::optional<AuthSession>());
        QVERIFY(!r->service.reloginEmail()); // the user's own sign-out keeps no e-mail
        QVERIFY(!r->storedToken());
        QVERIFY(!r->prefs->getString(QStringLiteral("account_email")));
        QVERIFY(!r->prefs->getBool(QStringLiteral("account_email_unverified")));
        QCOMPARE(r->clock.activeTimerCount(), 0);
        // A full online period passes: a timer that survived the logout would send a check now.
        r->clock.advance(900s);
        QTest::qWait(20);
        QCOMPARE(r->checks(), 0);
    }

    // A token that cannot be deleted still ends the session for good: the
    // entry is blanked, so the next start restores nothing.
    void logoutWithUndeletableToken()
    {
        r->login(FakeAccounts::kConfirmed);
        // Only one operation fails, so the blank written after the failed removal gets through.
        r->secure.failNext = true; // the removal
        test::await(r->service.logout());
        QVERIFY(!r->service.session());
        QVERIFY(!r->prefs->getString(QStringLiteral("account_email")));
        // The entry exists but is empty, which differs from the nullopt of a normal logout.
        QCOMPARE(r->storedToken(), std::optional(QString()));
        QVERIFY(g_console.contains(QStringLiteral("Не удалось удалить bot_token: runtime_error")));

        // A second service on the same stores plays the next start of the program. The raw pointer
        // in the lambda stays valid, since next is destroyed at the end of this test and the Rig
        // in cleanup.
        AuthService next(r->api, r->hardwareId, r->tokens, r->storage, r->clock,
                         AuthServiceOptions{[rig = r.get()] { return rig->backendUrl; }});
        test::await(next.restore());
        QVERIFY(!next.session());
        // The blank entry counts as no token, so nothing is sent.
        QCOMPARE(r->checks(), 0);
    }

    void renewedTokenWriteFailureKeepsSession()
    {
        r->login(FakeAccounts::kConfirmed);
        r->backend.accounts().setRotateOnCheck(true);
        // Set after the sign-in, whose own write has to succeed, so that it hits the write of the
        // rotated token.
        r->secure.failNext = true;
        test::await(r->service.refresh());
        QVERIFY(r->service.session());
        // The session goes on with the new token while the store still has the old one. A write
        // that fails is logged and does not sign the user out.
        QVERIFY(r->service.session()->botToken != *r->storedToken());
        QVERIFY(g_console.contains(QStringLiteral("Не удалось сохранить продлённый bot_token: runtime_error")));
    }

    void resendVerification_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("requests");
        // Without a session there is no address to send to: the call returns failed before any
        // request is made.
        QTest::newRow("no session") << false << 0 << int(ResendResult::failed) << 0;
        QTest::newRow("sent") << true << 0 << int(ResendResult::sent) << 1;
        QTest::newRow("rate limited") << true << 429 << int(ResendResult::rateLimited) << 1;
    }
    void resendVerification()
    {
        QFETCH(bool, signedIn);
        QFETCH(int, status);
        QFETCH(int, expected);
        QFETCH(int, requests);
        if (signedIn)
            r->login(FakeAccounts::kUnconfirmed);
        if (status)
            r->fail(routes::resend, status);
        QCOMPARE(int(test::await(r->service.resendVerification())), expected);
        const auto sent = r->backend.requestsTo(routes::resend);
        QCOMPARE(sent.size(), requests);
        // The address comes from the session, as resendVerification of the service takes no
        // argument.
        if (requests)
            QCOMPARE(sent.first().body, QByteArray(R"({"email":"unconfirmed@quenvale.example"})"));
    }
};

QTEST_GUILESS_MAIN(TestAuthService)
#include "tst_auth_service.moc"
