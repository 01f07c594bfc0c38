// The shape every backend client shares: the URL rule, URL building, the
// status rule, time-outs, content types and headers, against the loopback
// fake backend.
#include "core/async/detached.h"
#include "core/async/pending_work.h"
#include "services/web/backend_api.h"
#include "services/web/backend_client.h"

#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/loopback.h"

#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

// The failure column of statusRule_data() holds this type, and QTest stores and fetches column
// values by their meta type.
Q_DECLARE_METATYPE(std::optional<BackendFailureKind>)

namespace {
Q_LOGGING_CATEGORY(lcTest, "quenvale.test")

const QString kProbe = QStringLiteral("GET /api/v1/probe");
const QString kEcho = QStringLiteral("POST /api/v1/echo");
} // namespace

// QTest runs init() and cleanup() around each test function, and around each row of one with data.
// Every row therefore has a new backend, with no requests logged and no script left from the row
// before, so checks such as requests().size() == 1 don't depend on the order of the tests. The
// device id that botHeaders() sets is the exception: it lives outside the fixture.
class TestBackendClient : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<BackendClient> m_client;

    // Works only after init(), which starts the backend that supplies the base address. The path
    // brings its own leading slash.
    QUrl url(const QString &path) const { return QUrl(m_backend->baseUrl() + path); }

private Q_SLOTS:
    void init()
    {
        m_backend = std::make_unique<FakeBackend>();
        QVERIFY(m_backend->listen());
        m_backend->addRoute("GET", QStringLiteral("/api/v1/probe"), [](const fake::FakeRequest &) {
            return fake::FakeResponse::json(200, fake::Json{{"answer", 42}});
        });
        m_backend->addRoute("POST", QStringLiteral("/api/v1/echo"), [](const fake::FakeRequest &request) {
            fake::FakeResponse response;
            response.body = request.body;
            return response;
        });
        // The first value limits the connect phase, the second the wait for an answer. The delays
        // in statusRule_data() are tuned to the 400 ms: one of 150 ms still succeeds, one of 1500
        // ms fails. With a second value above 1500 ms the late row would get an ordinary answer.
        m_client = std::make_unique<BackendClient>(BackendClientOptions{2000ms, 400ms});
    }
    void cleanup()
    {
        // The client goes while the server still exists, so its connections are dropped before
        // their peer is.
        m_client.reset();
        m_backend.reset();
    }

    void urlRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.quenvale.example" << true;
        QTest::newRow("https with path and port") << "https://api.quenvale.example:8443/base" << true;
        QTest::newRow("https with blanks around") << "  https://host \t" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://host" << true;
        QTest::newRow("http localhost with port") << "http://localhost:8080" << true;
        QTest::newRow("http LOCALHOST") << "http://LOCALHOST" << true;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1" << true;
        QTest::newRow("http [::1] with port") << "http://[::1]:9000" << true;
        QTest::newRow("http private address") << "http://192.168.1.5" << false;
        QTest::newRow("http other host") << "http://server" << false;
        // Text before the @ is user information; the host here is evil.test. A check that searched
        // the text for localhost would let it through.
        QTest::newRow("http localhost as user name") << "http://localhost@evil.test" << false;
        // The host only begins with the loopback address, so the rule has to compare the whole
        // host and not a prefix.
        QTest::newRow("http loopback as label") << "http://127.0.0.1.evil.test" << false;
        QTest::newRow("http localhost as label") << "http://localhost.evil.test:80" << false;
        QTest::newRow("http other loopback address") << "http://127.0.0.2" << false;
        QTest::newRow("ftp") << "ftp://host" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("https without host") << "https:///path" << false;
        QTest::newRow("no URL") << "not a url" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("bad port") << "https://host:99999" << false;
    }
    void urlRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(isAllowedUpdateUrl(url), allowed);
    }

    void endpointUrl_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        // endpointUrl() puts /api/v1 between base and path: the base loses its three slashes, then
        // gains /api/v1 and /instances/auth.
        QTest::newRow("three trailing slashes") << "https://host///"
                                                << "https://host/api/v1/instances/auth";
        QTest::newRow("no slash") << "https://host"
                                  << "https://host/api/v1/instances/auth";
        QTest::newRow("base path kept") << "https://host/backend/"
                                        << "https://host/backend/api/v1/instances/auth";
        QTest::newRow("loopback with port") << "http://127.0.0.1:18081/"
                                            << "http://127.0.0.1:18081/api/v1/instances/auth";
        // A base that the URL rule refuses yields no URL at all; the empty string stands for that.
        QTest::newRow("refused base") << "http://evil.test"
                                      << "";
    }
    void endpointUrl()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        const auto url = BackendApi::endpointUrl(base, QStringLiteral("/instances/auth"));
        QCOMPARE(url ? url->toString() : QString(), expected);
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("run of slashes") << "https://host///"
                                        << "https://host";
        QTest::newRow("inner slashes kept") << "https://host//a//b/"
                                            << "https://host//a//b";
        QTest::newRow("nothing to strip") << "https://host"
                                          << "https://host";
    }
    void normalize()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        QCOMPARE(BackendApi::_normalize(base), expected);
    }

    void jsonContentType_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("json");
        QTest::newRow("plain") << QByteArray("application/json") << true;
        QTest::newRow("charset") << QByteArray("application/json; charset=utf-8") << true;
        QTest::newRow("capitals") << QByteArray("Application/JSON") << true;
        QTest::newRow("suffix") << QByteArray("application/problem+json") << true;
        QTest::newRow("text/json") << QByteArray("text/json") << true;
        QTest::newRow("text") << QByteArray("text/plain") << false;
        QTest::newRow("html") << QByteArray("text/html; charset=utf-8") << false;
        QTest::newRow("none") << QByteArray() << false;
        // Begins with application/json, so a plain prefix test would take it; the subtype has to
        // end there or be followed by a parameter.
        QTest::newRow("look-alike") << QByteArray("application/jsonp") << false;
    }
    void jsonContentType()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(bool, json);
        QCOMPARE(isJsonContentType(contentType), json);
    }

    // Every status below 500 is the caller's to map; 500 and above, time-outs
    // and transport failures are the client's failure.
    void statusRule_data()
    {
        // Zero means that the script sets no status and the route's own 200 stands. In the failure
        // rows the last two columns are not compared, because send() throws before there is a
        // response; 0 and an empty text only fill them.
        QTest::addColumn<int>("status");
        // Kept as int and cast back in statusRule(), so Fault needs no meta type of its own.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<std::optional<BackendFailureKind>>("failure");
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QString>("jsonType"); // object, array, none
        // An empty optional means no failure: the row must end with a response.
        const std::optional<BackendFailureKind> ok;
        QTest::newRow("200 JSON") << 0 << int(Fault::none) << 0 << ok << 200 << "object";
        QTest::newRow("202") << 202 << int(Fault::none) << 0 << ok << 202 << "object";
        QTest::newRow("401") << 401 << int(Fault::none) << 0 << ok << 401 << "object";
        QTest::newRow("404") << 404 << int(Fault::none) << 0 << ok << 404 << "object";
        QTest::newRow("429") << 429 << int(Fault::none) << 0 << ok << 429 << "object";
        QTest::newRow("499") << 499 << int(Fault::none) << 0 << ok << 499 << "object";
        // An unsuitable content type isn't a failure. The response keeps its body and just has no
        // parsed JSON, the same result as for a body that doesn't parse.
        QTest::newRow("object as text") << 0 << int(Fault::wrongContentType) << 0 << ok << 200 << "none";
        QTest::newRow("array") << 0 << int(Fault::arrayBody) << 0 << ok << 200 << "array";
        QTest::newRow("invalid JSON") << 0 << int(Fault::invalidJson) << 0 << ok << 200 << "none";
        QTest::newRow("slow but within the receive time-out") << 0 << int(Fault::none) << 150 << ok << 200 << "object";
        QTest::newRow("500") << 500 << int(Fault::none) << 0 << std::optional(BackendFailureKind::badResponse) << 0
                             << "";
        QTest::newRow("503") << 503 << int(Fault::none) << 0 << std::optional(BackendFailureKind::badResponse) << 0
                             << "";
        QTest::newRow("stall") << 0 << int(Fault::stall) << 0 << std::optional(BackendFailureKind::receiveTimeout) << 0
                               << "";
        // 1500 ms is past the 400 ms receive time-out but under the 2000 ms connect time-out, so
        // the kind of failure shows which of the two ended the request.
        QTest::newRow("answer later than the receive time-out")
            << 0 << int(Fault::none) << 1500 << std::optional(BackendFailureKind::receiveTimeout) << 0 << "";
        QTest::newRow("dropped") << 0 << int(Fault::drop) << 0 << std::optional(BackendFailureKind::connectionError)
                                 << 0 << "";
    }
    void statusRule()
    {
        QFETCH(int, status);
        QFETCH(int, fault);
        QFETCH(int, delayMs);
        QFETCH(std::optional<BackendFailureKind>, failure);
        QFETCH(int, expectedStatus);
        QFETCH(QString, jsonType);

        RouteScript script;
        if (status)
            script.status = status;
        script.fault = Fault(fault);
        script.delay = std::chrono::milliseconds(delayMs);
        m_backend->script(kProbe, script);

        BackendRequest request;
        request.url = url(QStringLiteral("/api/v1/probe"));
        try {
            const BackendResponse response = test::await(m_client->send(request));
            QVERIFY2(!failure, "expected a failure");
            QCOMPARE(response.status, expectedStatus);
            const QString got = !response.json ? "none"
                : response.json->is_object()   ? "object"
                : response.json->is_array()    ? "array"
                                               : "other";
            QCOMPARE(got, jsonType);
            QVERIFY(!response.body.isEmpty());
        } catch (const BackendFailure &e) {
            // Must come before the next line: failure is dereferenced there, and QVERIFY2 returns
            // first when it is empty.
            QVERIFY2(failure, e.what());
            QCOMPARE(e.kind(), *failure);
        }
    }

    // The request is sent twice: the macro checks only the exception's type, and the second send
    // gives the catch block an object whose kind can be read.
    void refusedConnectionIsAFailure()
    {
        BackendRequest request;
        request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1/probe").arg(test::closedLoopbackPort()));
        QVERIFY_THROWS_EXCEPTION(BackendFailure, test::await(m_client->send(request)));
        try {
            test::await(m_client->send(request));
        } catch (const BackendFailure &e) {
            QCOMPARE(e.kind(), BackendFailureKind::connectionError);
        }
    }

    // A peer that takes the connection but never completes the TLS handshake:
    // the request never goes out, so the connect time-out ends it, long before
    // the receive time-out would.
    void connectTimeoutBeforeTheRequestIsSent()
    {
        // A client of its own with the time-outs far apart, 300 ms to connect and 10 s to receive,
        // so the elapsed time tells which one fired.
        BackendClient client(BackendClientOptions{300ms, 10000ms});
        BackendRequest request;
        request.url = QUrl(QStringLiteral("https://127.0.0.1:%1/api/v1/probe").arg(m_backend->port()));
        QElapsedTimer elapsed;
        elapsed.start();
        try {
            test::await(client.send(request));
            QFAIL("expected a time-out");
        } catch (const BackendFailure &e) {
            QCOMPARE(e.kind(), BackendFailureKind::connectionTimeout);
        }
        // 5 s leaves a slow machine plenty of room over 300 ms and is still well under the 10 s
        // receive time-out.
        QVERIFY(elapsed.elapsed() < 5000);
    }

    // A request nobody awaits, still waiting at a teardown, ends with its
    // failure while the client is there, and its frame goes.
    void requestLeftWaitingEndsAtTheTeardown()
    {
        // Lives outside the coroutine and outside the client's scope, because it is written while
        // the coroutine ends and read after the client is gone.
        struct Trail {
            std::optional<BackendFailureKind> failure;
            bool frameFreed = false;
        } trail;
        // A local of the coroutine: its destructor runs when the body is left or the frame is
        // destroyed, which makes that end visible to the test.
        struct FrameWatch {
            Trail *trail;
            ~FrameWatch() { trail->frameFreed = true; }
        };
        // Captures nothing and takes everything as parameters. A coroutine copies its parameters
        // into its frame, while captures would stay in the lambda object and be tied to its life.
        auto wait = [](BackendClient *client, QUrl url, Trail *trail) -> QCoro::Task<> {
            FrameWatch watch{trail};
            BackendRequest request;
            request.url = url;
            try {
                co_await client->send(request);
            } catch (const BackendFailure &e) {
                trail->failure = e.kind();
            }
        };
        {
            // A TLS greeting the plain server never answers: it waits out its time-outs.
            BackendClient client(BackendClientOptions{10000ms, 10000ms});
            runDetached(wait(&client, QUrl(QStringLiteral("https://127.0.0.1:%1/api/v1/probe").arg(m_backend->port())),
                             &trail),
                        QStringLiteral("не удалось:"), lcTest);
            // Runs the event loop so the request gets under way. 100 ms is far below both 10 s
            // time-outs, so the next check finds it still waiting.
            QTest::qWait(100);
            QVERIFY(!trail.failure);
            // Has to end the request before the closing brace destroys the client the coroutine is
            // using; the failure must be recorded by the time the call returns.
            endPendingWork();
            QVERIFY(trail.failure.has_value());
        }
        QVERIFY(trail.frameFreed);
    }

    // A redirect is an answer like any other: the Location is not visited and
    // the headers never travel there.
    void redirectIsNotFollowed()
    {
        RouteScript script;
        script.status = 302;
        script.body = fake::Json::object();
        // Points back at the same backend, so a client that followed it would leave a second
        // request in the log that the last check counts.
        script.headers = {{"Location", QStringLiteral("%1/api/v1/echo").arg(m_backend->baseUrl()).toUtf8()}};
        m_backend->script(kProbe, script);

        BackendRequest request;
        request.url = url(QStringLiteral("/api/v1/probe"));
        request.headers = {{"Authorization", "Bearer secret"}};
        const BackendResponse response = test::await(m_client->send(request));
        QCOMPARE(response.status, 302);
        QCOMPARE(m_backend->requests().size(), 1);
    }

    void requestCarriesHeadersAndBodyInOrder()
    {
        BackendRequest request;
        request.method = "POST";
        request.url = url(QStringLiteral("/api/v1/echo"));
        request.headers = {{"Authorization", "Bearer t"}, {"X-Hardware-Id", "hw_1"}};
        // The keys are out of alphabetical order, 2.0 is a whole number written as a float and ü
        // is not ASCII. An object that sorts its keys, a writer that drops the .0 or one that
        // escapes non-ASCII text would each change the bytes compared below.
        request.body = Json{{"zeta", 1}, {"alpha", 2.0}, {"mid", "ü"}};
        const BackendResponse response = test::await(m_client->send(request));
        QCOMPARE(response.status, 200);

        QCOMPARE(m_backend->requests().size(), 1);
        const fake::FakeRequest &seen = m_backend->requests().first();
        QCOMPARE(seen.body, QByteArray("{\"zeta\":1,\"alpha\":2.0,\"mid\":\"ü\"}"));
        QCOMPARE(seen.header("Content-Type").value_or(""), QByteArray("application/json"));
        QCOMPARE(seen.header("Authorization").value_or(""), QByteArray("Bearer t"));
        QCOMPARE(seen.header("X-Hardware-Id").value_or(""), QByteArray("hw_1"));
        QCOMPARE(response.json->dump(), std::string("{\"zeta\":1,\"alpha\":2.0,\"mid\":\"ü\"}"));
    }

    // The order of the rows matters: the device id is process-wide and nothing here resets it, so
    // the row without one has to come first.
    void botHeaders_data()
    {
        QTest::addColumn<QString>("hardwareId");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no device id yet") << QString() << "tok" << QStringList{"Authorization: Bearer tok"};
        // Empty but not null, so botHeaders() does call the setter, and an empty id must add no
        // header.
        QTest::newRow("empty device id") << ""
                                         << "tok" << QStringList{"Authorization: Bearer tok"};
        QTest::newRow("with device id") << "hw_1"
                                        << "tok" << QStringList{"Authorization: Bearer tok", "X-Hardware-Id: hw_1"};
        // The token goes in as it is: an empty one still gives the header, ending in the blank
        // after Bearer.
        QTest::newRow("empty token unchecked") << "hw_1"
                                               << "" << QStringList{"Authorization: Bearer ", "X-Hardware-Id: hw_1"};
    }
    void botHeaders()
    {
        QFETCH(QString, hardwareId);
        QFETCH(QString, token);
        QFETCH(QStringList, expected);
        if (!hardwareId.isNull())
            setCurrentHardwareId(hardwareId);
        else
            QVERIFY(!currentHardwareId()); // the first row runs before anything set it
        QStringList got;
        for (const auto &[name, value] : bf::botHeaders(token))
            got.append(QString::fromUtf8(name + ": " + value));
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(TestBackendClient)
#include "tst_backend_client.moc"
