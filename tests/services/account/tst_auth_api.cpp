// The account endpoints: every answer of the backend mapped to a result or an
// error kind, and the exact requests, against the loopback fake backend.
#include "core/constants.h"
#include "services/account/auth_api.h"

#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/loopback.h"

#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

// QTest columns and QFETCH carry their values in QVariant, which needs these optional types
// declared as metatypes.
Q_DECLARE_METATYPE(std::optional<AuthErrorKind>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
// Zero is no HTTP status, so it can mark the rows in which the fake answers by its own rules.
constexpr int kNoStatus = 0;

// A row's script: a forced status with an optional JSON body, or a fault.
RouteScript makeScript(int status, const QByteArray &body, int fault)
{
    // Members left unset leave the answer to the fake: with no status, no body and fault 0 a
    // sign-in is judged by the accounts it holds.
    RouteScript script;
    if (status != kNoStatus)
        script.status = status;
    // An empty text is not a JSON document and must not reach the parser. A row's body has to be
    // valid JSON itself; broken JSON is produced with Fault::invalidJson instead.
    if (!body.isEmpty())
        script.body = fake::Json::parse(body.toStdString());
    script.fault = Fault(fault);
    return script;
}

// Turns a task into a value that can be compared: nullopt when it succeeds, the kind when it
// throws AuthException. On success the value is moved to result if one was passed; on failure
// result stays as it was. Any other exception passes through and fails the test.
template <typename T>
std::optional<AuthErrorKind> failureOf(QCoro::Task<T> task, std::optional<T> *result = nullptr)
{
    try {
        T value = test::await(std::move(task));
        if (result)
            *result = std::move(value);
        return std::nullopt;
    } catch (const AuthException &e) {
        return e.kind;
    }
}
} // namespace

class TestAuthApi : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<AuthApi> m_api;

    QString base() const { return m_backend->baseUrl(); }

private Q_SLOTS:
    void init()
    {
        // Runs before every data row, so no script, account change or recorded request carries
        // over and the request counts start at zero.
        m_backend = std::make_unique<FakeBackend>();
        QVERIFY(m_backend->listen());
        // Limits far below the 8000 ms defaults, so that a row with a stalled answer ends soon.
        m_api = std::make_unique<AuthApi>(BackendClientOptions{2000ms, 400ms});
    }
    void cleanup()
    {
        // The client goes before the server it talks to.
        m_api.reset();
        m_backend.reset();
    }

    void defaultOptions()
    {
        QCOMPARE(AuthApi::defaultOptions().connectTimeout, 8000ms);
        QCOMPARE(AuthApi::defaultOptions().receiveTimeout, 8000ms);
    }

    void signIn_data()
    {
        // In the rows below, an empty expected kind means that the sign-in succeeds.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");
        QTest::addColumn<std::optional<AuthErrorKind>>("expected");
        const QString demo = FakeAccounts::kConfirmed;
        const QString pass = FakeAccounts::kDemoPassword;
        using K = AuthErrorKind;
        auto kind = [](K k) { return std::optional<K>(k); };
        QTest::newRow("200 object") << demo << pass << kNoStatus << QByteArray() << 0 << std::optional<K>();
        // This row and the next two: status 200 alone is not a success. The body must be a JSON
        // object sent with a JSON content type, or the kind is unknown.
        QTest::newRow("200 array") << demo << pass << kNoStatus << QByteArray() << int(Fault::arrayBody)
                                   << kind(K::unknown);
        QTest::newRow("200 object sent as text")
            << demo << pass << kNoStatus << QByteArray() << int(Fault::wrongContentType) << kind(K::unknown);
        QTest::newRow("200 invalid JSON")
            << demo << pass << kNoStatus << QByteArray() << int(Fault::invalidJson) << kind(K::unknown);
        // No status is forced here: the fake itself rejects the password, and in the next row the
        // disabled account.
        QTest::newRow("401 invalid_credentials")
            << demo << "wrong" << kNoStatus << QByteArray() << 0 << kind(K::invalidCredentials);
        QTest::newRow("401 account_disabled")
            << FakeAccounts::kDisabled << pass << kNoStatus << QByteArray() << 0 << kind(K::accountDisabled);
        // A 401 means accountDisabled just for the exact string code account_disabled. Another
        // code, a number in its place or a body not sent as JSON falls back to invalidCredentials,
        // as this row and the next two show.
        QTest::newRow("401 other code") << demo << pass << 401 << QByteArray(R"({"error":{"code":"mfa_required"}})")
                                        << 0 << kind(K::invalidCredentials);
        QTest::newRow("401 code not a string")
            << demo << pass << 401 << QByteArray(R"({"error":{"code":7}})") << 0 << kind(K::invalidCredentials);
        QTest::newRow("401 account_disabled as text")
            << demo << pass << 401 << QByteArray(R"({"error":{"code":"account_disabled"}})")
            << int(Fault::wrongContentType) << kind(K::invalidCredentials);
        // The code is not consulted on a 403: the same body that gives accountDisabled with a 401
        // gives invalidCredentials here.
        QTest::newRow("403 account_disabled")
            << demo << pass << 403 << QByteArray(R"({"error":{"code":"account_disabled"}})") << 0
            << kind(K::invalidCredentials);
        QTest::newRow("422") << demo << pass << 422 << QByteArray() << 0 << kind(K::invalidCredentials);
        QTest::newRow("429") << demo << pass << 429 << QByteArray() << 0 << kind(K::rateLimited);
        // Statuses without a rule of their own give unknown, up to 499; from 500 on, the next row,
        // the failure counts as network, like an answer that never comes.
        QTest::newRow("404") << demo << pass << 404 << QByteArray() << 0 << kind(K::unknown);
        QTest::newRow("302") << demo << pass << 302 << QByteArray() << 0 << kind(K::unknown);
        QTest::newRow("499") << demo << pass << 499 << QByteArray() << 0 << kind(K::unknown);
        QTest::newRow("500") << demo << pass << 500 << QByteArray() << 0 << kind(K::network);
        QTest::newRow("stall") << demo << pass << kNoStatus << QByteArray() << int(Fault::stall) << kind(K::network);
        QTest::newRow("dropped") << demo << pass << kNoStatus << QByteArray() << int(Fault::drop) << kind(K::network);
    }
    void signIn()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(std::optional<AuthErrorKind>, expected);
        m_backend->script(routes::signIn, makeScript(status, body, fault));

        std::optional<Json> answer;
        // The third argument is the hardware id and the fourth the password. Both are strings, so
        // swapping them would still compile.
        QCOMPARE(failureOf(m_api->botAuth(base(), email, QStringLiteral("hw_test"), password), &answer), expected);
        if (!expected) {
            // answer may be dereferenced here because failureOf fills it whenever it returns
            // nullopt.
            QVERIFY(answer->is_object());
            QCOMPARE(jsonString(*answer, "email"), std::optional<QString>(email));
            QVERIFY(jsonString(*answer, "bot_token").has_value());
        }
        // (A dropped connection may be retried by the network stack.)
        QVERIFY(!m_backend->requestsTo(routes::signIn).isEmpty());
    }

    void signInRefusedPortIsNetwork()
    {
        // Nothing listens on this port, so the connection is refused at once and the client's time
        // limit plays no part.
        const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(test::closedLoopbackPort());
        QCOMPARE(failureOf(m_api->botAuth(closed, "a@b", "hw", "p")), std::optional(AuthErrorKind::network));
    }

    void signInRequest()
    {
        // The sign-in takes its hardware id from the argument and puts it in the body. The
        // process-wide id is set to another value so that a leak of it into the header or the body
        // would show.
        setCurrentHardwareId(QStringLiteral("hw_should_not_be_sent"));
        // Three slashes at the end of the base: all of them have to be dropped for the exact path
        // below to match.
        test::await(m_api->botAuth(base() + QStringLiteral("///"), FakeAccounts::kConfirmed, QStringLiteral("hw_test"),
                                   FakeAccounts::kDemoPassword));
        QCOMPARE(m_backend->requests().size(), 1);
        const fake::FakeRequest &seen = m_backend->requests().first();
        QCOMPARE(seen.method, QByteArray("POST"));
        QCOMPARE(seen.path, QStringLiteral("/api/v1/instances/auth"));
        QVERIFY(seen.query.isEmpty());
        // Compared byte for byte, so the order of the members counts as well as their values, and
        // a change of the version string has to be made here too.
        QCOMPARE(seen.body,
                 QByteArray(R"({"email":"demo@quenvale.example","password":"quenvale-demo",)"
                            R"("hardware_id":"hw_test","app_version":"1.1.17"})"));
        QVERIFY(!seen.header("Authorization"));
        QVERIFY(!seen.header("X-Hardware-Id"));
        QCOMPARE(seen.header("Content-Type").value_or(""), QByteArray("application/json"));
    }

    // The last four columns are read in successful rows only; failing rows fill them with empty
    // values because QTest needs every column.
    void check_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");
        QTest::addColumn<std::optional<AuthErrorKind>>("expected");
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<std::optional<QString>>("deviceId");
        QTest::addColumn<std::optional<QString>>("email");
        QTest::addColumn<std::optional<bool>>("verified");
        using K = AuthErrorKind;
        using S = std::optional<QString>;
        using B = std::optional<bool>;
        auto kind = [](K k) { return std::optional<K>(k); };
        const std::optional<K> ok;
        QTest::newRow("200 full")
            << 200
            << QByteArray(
                   R"({"email":"a@b.example","bot_token":"tok2","device_id":"d-9","email_verified":true,"plan":"x"})")
            << 0 << ok << S("tok2") << S("d-9") << S("a@b.example") << B(true);
        // Members of the wrong form do not fail the check. Empty strings count as absent, the
        // number 17 becomes the text "17", and the string "true" is not taken for a boolean.
        QTest::newRow("200 odd members") << 200
                                         << QByteArray(
                                                R"({"bot_token":"","device_id":17,"email":"","email_verified":"true"})")
                                         << 0 << ok << S() << S("17") << S() << B();
        // A flag that is false differs from one left out: B(false) here, B() in the next row. The
        // session service needs the difference, since a missing flag keeps the stored one.
        QTest::newRow("200 null device id, false flag")
            << 200 << QByteArray(R"({"device_id":null,"email_verified":false})") << 0 << ok << S() << S() << S()
            << B(false);
        // An object without members is a valid answer, an array without elements is not.
        QTest::newRow("200 empty object") << 200 << QByteArray("{}") << 0 << ok << S() << S() << S() << B();
        QTest::newRow("200 array") << 200 << QByteArray("[]") << 0 << kind(K::unknown) << S() << S() << S() << B();
        QTest::newRow("200 as text") << 200 << QByteArray(R"({"bot_token":"t"})") << int(Fault::wrongContentType)
                                     << kind(K::unknown) << S() << S() << S() << B();
        QTest::newRow("401") << 401 << QByteArray() << 0 << kind(K::invalidCredentials) << S() << S() << S() << B();
        // Unlike the sign-in, the check does not tell a disabled account from a rejected token.
        QTest::newRow("401 account_disabled") << 401 << QByteArray(R"({"error":{"code":"account_disabled"}})") << 0
                                              << kind(K::invalidCredentials) << S() << S() << S() << B();
        // 403 and 422 are unknown here but invalidCredentials at sign-in. The session service ends
        // a session on invalidCredentials and keeps it offline on unknown, so moving one of these
        // statuses would sign users out.
        QTest::newRow("403") << 403 << QByteArray() << 0 << kind(K::unknown) << S() << S() << S() << B();
        QTest::newRow("404") << 404 << QByteArray() << 0 << kind(K::unknown) << S() << S() << S() << B();
        QTest::newRow("422") << 422 << QByteArray() << 0 << kind(K::unknown) << S() << S() << S() << B();
        QTest::newRow("429") << 429 << QByteArray() << 0 << kind(K::rateLimited) << S() << S() << S() << B();
        QTest::newRow("500") << 500 << QByteArray() << 0 << kind(K::network) << S() << S() << S() << B();
        QTest::newRow("stall") << kNoStatus << QByteArray() << int(Fault::stall) << kind(K::network) << S() << S()
                               << S() << B();
    }
    void check()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(std::optional<AuthErrorKind>, expected);
        m_backend->script(routes::check, makeScript(status, body, fault));

        std::optional<SessionStatus> result;
        QCOMPARE(failureOf(m_api->check(base(), QStringLiteral("tok")), &result), expected);
        if (!expected) {
            // Fetched inside the branch, as result holds a value only after a success.
            QFETCH(std::optional<QString>, token);
            QFETCH(std::optional<QString>, deviceId);
            QFETCH(std::optional<QString>, email);
            QFETCH(std::optional<bool>, verified);
            QCOMPARE(result->botToken, token);
            QCOMPARE(result->deviceId, deviceId);
            QCOMPARE(result->email, email);
            QCOMPARE(result->emailVerified, verified);
        }
    }

    void checkRequest_data()
    {
        QTest::addColumn<QString>("hardwareId");
        QTest::addColumn<QByteArray>("expectedHardwareHeader");
        QTest::newRow("device id known") << "hw_abc" << QByteArray("hw_abc");
        // The check below reads a missing header as an empty one, so this row accepts either.
        QTest::newRow("device id empty") << "" << QByteArray();
    }
    void checkRequest()
    {
        QFETCH(QString, hardwareId);
        QFETCH(QByteArray, expectedHardwareHeader);
        setCurrentHardwareId(hardwareId);
        // The token comes straight from the fake's accounts, without a sign-in request, so the
        // check is the first request recorded.
        const QString token = m_backend->accounts().issueToken(FakeAccounts::kConfirmed, QStringLiteral("hw_abc"));
        const SessionStatus status = test::await(m_api->check(base() + QStringLiteral("/"), token));
        QCOMPARE(status.botToken, std::optional(token));
        QCOMPARE(status.email, std::optional(FakeAccounts::kConfirmed));

        const fake::FakeRequest &seen = m_backend->requests().first();
        QCOMPARE(seen.method, QByteArray("GET"));
        QCOMPARE(seen.path, QStringLiteral("/api/v1/instances/check"));
        QCOMPARE(seen.query.toString(), QStringLiteral("app_version=") + launcherVersion);
        QCOMPARE(seen.header("Authorization").value_or(""), "Bearer " + token.toUtf8());
        // Here the process-wide hardware id is sent, as a header, in contrast to the sign-in and
        // the resend.
        QCOMPARE(seen.header("X-Hardware-Id").value_or(QByteArray()), expectedHardwareHeader);
        QVERIFY(seen.body.isEmpty());
    }

    void resend_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fault");
        // The enum travels as int, which spares it a metatype declaration.
        QTest::addColumn<int>("expected");
        // With nothing forced the fake answers 202, the one status that counts as sent; the plain
        // 200 in the next row is a failure.
        QTest::newRow("202") << kNoStatus << 0 << int(ResendResult::sent);
        QTest::newRow("200") << 200 << 0 << int(ResendResult::failed);
        QTest::newRow("429") << 429 << 0 << int(ResendResult::rateLimited);
        QTest::newRow("400") << 400 << 0 << int(ResendResult::failed);
        QTest::newRow("500") << 500 << 0 << int(ResendResult::failed);
        QTest::newRow("stall") << kNoStatus << int(Fault::stall) << int(ResendResult::failed);
    }
    void resend()
    {
        QFETCH(int, status);
        QFETCH(int, fault);
        QFETCH(int, expected);
        m_backend->script(routes::resend, makeScript(status, QByteArray(), fault));
        setCurrentHardwareId(QStringLiteral("hw_should_not_be_sent"));
        // Failures come back as a ResendResult and not as an exception: even the stalled row
        // returns failed, so no failureOf is needed.
        const ResendResult result = test::await(m_api->resendVerification(base(), FakeAccounts::kUnconfirmed));
        QCOMPARE(int(result), expected);

        const fake::FakeRequest &seen = m_backend->requests().first();
        QCOMPARE(seen.path, QStringLiteral("/api/v1/auth/verify-email/resend"));
        QCOMPARE(seen.body, QByteArray(R"({"email":"unconfirmed@quenvale.example"})"));
        QVERIFY(!seen.header("Authorization"));
        QVERIFY(!seen.header("X-Hardware-Id"));
    }

    // Refused base URLs that would otherwise reach the fake: nothing is sent.
    void refusedBaseUrlSendsNothing_data()
    {
        // %1 is replaced by the fake's port, so that a request sent in spite of the refusal could
        // be seen there.
        QTest::addColumn<QString>("base");
        QTest::newRow("trailing-dot host") << "http://localhost.:%1";
        QTest::newRow("other scheme") << "ftp://127.0.0.1:%1";
        // Three slashes leave the host empty and move the address into the path.
        QTest::newRow("no host") << "http:///127.0.0.1:%1";
        // Everything before the @ is user information; the host of this URL is evil.test, though
        // it begins like a loopback address.
        QTest::newRow("loopback as user name") << "http://127.0.0.1:%1@evil.test";
    }
    void refusedBaseUrlSendsNothing()
    {
        QFETCH(QString, base);
        const QString url = base.arg(m_backend->port());
        // The two calls that throw report insecureUrl, a kind of its own, so that a caller can
        // tell a refused address from a network failure.
        QCOMPARE(failureOf(m_api->botAuth(url, "a@b", "hw", "p")), std::optional(AuthErrorKind::insecureUrl));
        QCOMPARE(failureOf(m_api->check(url, "tok")), std::optional(AuthErrorKind::insecureUrl));
        QCOMPARE(test::await(m_api->resendVerification(url, "a@b")), ResendResult::failed);
        // A request sent by mistake would arrive through the event loop, so the loop gets time to
        // run before the count.
        QTest::qWait(50);
        QCOMPARE(m_backend->requests().size(), 0);
    }

    // The fake's own console lines never carry the password or a token.
    void fakeLogMasksSecrets()
    {
        const Json answer = test::await(
            m_api->botAuth(base(), FakeAccounts::kConfirmed, QStringLiteral("hw_test"), FakeAccounts::kDemoPassword));
        const QString token = *jsonString(answer, "bot_token");
        test::await(m_api->check(base(), token));
        // Makes sure that the loop below sees both the request with the password and the one with
        // the token.
        QCOMPARE(m_backend->requests().size(), 2);
        for (const fake::FakeRequest &request : m_backend->requests()) {
            const QString line = FakeBackend::describe(request);
            QVERIFY2(!line.contains(FakeAccounts::kDemoPassword), qPrintable(line));
            QVERIFY2(!line.contains(token), qPrintable(line));
            // The path must be there, or an empty line would pass the two checks above.
            QVERIFY(line.contains(request.path));
        }
    }

    void errorKindNames()
    {
        // The session service writes these names to its log lines, where tests compare them as
        // text.
        QCOMPARE(authErrorKindName(AuthErrorKind::network), QStringLiteral("AuthErrorKind.network"));
        QCOMPARE(QString::fromLatin1(AuthException(AuthErrorKind::invalidCredentials).what()),
                 QStringLiteral("AuthErrorKind.invalidCredentials"));
    }
};

QTEST_GUILESS_MAIN(TestAuthApi)
#include "tst_auth_api.moc"
