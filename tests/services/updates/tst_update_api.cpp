// The release client against the loopback fake backend: the request it sends,
// the order in which answers fail, the newer-or-none rule, and downloads with
// and without a length, stalled, cut off, redirected and oversized.
#include "services/updates/update_api.h"

#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/log_capture.h"
#include "support/loopback.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;
using fake::ArtifactDelivery;
using fake::FakeArtifact;
using fake::Json;

namespace {
// The log counts below filter by this category, so it has to equal the one the client logs under,
// or every count comes out as 0.
const QString kCategory = QStringLiteral("quenvale.update");

// A complete release record in which only the version varies. The digest is upper-case here and
// sendsPathAndEncodedQuery expects it back as ab12, so writing it in lower case would empty that
// check.
Json release(const QString &version)
{
    return Json{{"version", version.toStdString()},
                {"artifact_url", "https://cdn.example/bot.zip"},
                {"sha256", "AB12"},
                {"size_bytes", 10}};
}

// The bytes depend only on their index, for example 218 at index 7 and 24 at index 9, where 280
// wraps. The pattern repeats every 896 bytes, which divides neither the 1024-byte nor the 32 KiB
// pieces used below, so a piece lost or doubled in the middle shifts the rest and the comparison
// fails.
QByteArray artefactBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + i / 7) & 0xFF);
    return bytes;
}

// The marker text keeps a file that cannot be opened apart from an empty one when contents are
// compared.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class TstUpdateApi : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<UpdateApi> m_api;
    // This folder lives as long as the test object, not one test, so files in it carry over unless
    // they are removed.
    QTemporaryDir m_dir;

    // Runs the throwing form of the check to its end on the test's event loop. A null base means
    // the fake backend; a test that passes its own base checks how that address is treated.
    std::optional<UpdateInfo> check(const QString &current, const QString &base = QString())
    {
        return test::await(m_api->checkUpdateOrThrow(base.isNull() ? m_backend->baseUrl() : base, current,
                                                     QStringLiteral("ru-RU"), QStringLiteral("bot")));
    }
    // Every download in this class writes to this one path, so a test that downloads twice also
    // sees what the second call does to the first call's file.
    QString target() const { return m_dir.filePath("download.bin"); }
    QString url(const QString &name) const { return fake::FakeReleases::artifactUrl(m_backend->baseUrl(), name); }

private Q_SLOTS:
    void init()
    {
        m_backend = std::make_unique<FakeBackend>();
        // The tests build their addresses from baseUrl(), so the backend has to be listening
        // before any of them runs.
        QVERIFY(m_backend->listen());
        UpdateApiOptions options;
        options.http = {2000ms, 2000ms};
        // Short enough for the stalled download to fail quickly, yet 15 times the 20 ms gap
        // between pieces in the slow transfer.
        options.downloadIdleLimit = 300ms;
        m_api = std::make_unique<UpdateApi>(options);
        // Without this, a file from an earlier test could satisfy a content check or break a check
        // that no file is left.
        QFile::remove(target());
    }
    void cleanup()
    {
        // The client goes first, so that it never outlives the server it talks to.
        m_api.reset();
        m_backend.reset();
    }

    void sendsPathAndEncodedQuery()
    {
        m_backend->releases().setRelease("bot", release("1.3.0"));
        // The version holds the characters that carry meaning in a query. Sent raw, its & would
        // end the value and lang=xx would become a parameter of its own. The two slashes added to
        // the base must not show up in the path.
        const auto info = check(QStringLiteral("1.2.0&lang=xx+y %"), m_backend->baseUrl() + "//");
        QVERIFY(info);
        QCOMPARE(info->version, "1.3.0");
        QCOMPARE(info->sha256, "ab12");
        const auto requests = m_backend->requestsTo(routes::updates);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].path, "/api/v1/updates/bot");
        const auto items = requests[0].query.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0], qMakePair(QStringLiteral("current"), QStringLiteral("1.2.0&lang=xx+y %")));
        // The check passes ru-RU, and only the language part is sent.
        QCOMPARE(items[1], qMakePair(QStringLiteral("lang"), QStringLiteral("ru")));
        QVERIFY(!requests[0].header("Authorization"));
    }

    void failureOrder_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Empty: no release and no failure.
        QTest::addColumn<QString>("failure");
        // The 204 and 404 rows are reported by their status, while 503 counts as the server being
        // unavailable.
        QTest::newRow("204") << 204 << QByteArray() << "ответ 204";
        QTest::newRow("404") << 404 << QByteArray() << "ответ 404";
        QTest::newRow("503") << 503 << QByteArray() << "сервер недоступен: badResponse";
        // A 200 whose body is valid JSON but not an object is reported by its status too, not as a
        // broken answer.
        QTest::newRow("empty array") << 200 << QByteArray("[]") << "ответ 200";
        QTest::newRow("text body") << 200 << QByteArray("\"yes\"") << "ответ 200";
        QTest::newRow("not available") << 200 << QByteArray(R"({"update_available":false})") << "";
        // Only the JSON value true announces an update. The text "true" and the number 1 both mean
        // no update, without a failure, even next to a version as high as 9.9.9.
        QTest::newRow("available as text")
            << 200 << QByteArray(R"({"update_available":"true","version":"9.9.9"})") << "";
        QTest::newRow("available as 1") << 200 << QByteArray(R"({"update_available":1})") << "";
        // Once an update is announced, a missing version or a size given as text makes the answer
        // broken.
        QTest::newRow("no version") << 200 << QByteArray(R"({"update_available":true,"artifact_url":"u","sha256":"s"})")
                                    << "битый ответ";
        QTest::newRow("bad size") << 200
                                  << QByteArray(R"({"update_available":true,"version":"1.2.3","artifact_url":"u",)"
                                                R"("sha256":"s","size_bytes":"9"})")
                                  << "битый ответ";
        // A version with two parts is not a failure: the caller gets no release, just as if none
        // had been announced.
        QTest::newRow("version not X.Y.Z")
            << 200
            << QByteArray(R"({"update_available":true,"version":"1.2","artifact_url":"u",)"
                          R"("sha256":"s"})")
            << "";
    }
    void failureOrder()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        RouteScript script;
        script.status = status;
        // Empty text cannot be parsed as JSON, so rows without a body are scripted with an empty
        // object.
        script.body = body.isEmpty() ? Json::object() : Json::parse(body.toStdString());
        m_backend->script(routes::updates, script);
        try {
            const auto info = check(QStringLiteral("1.0.0"));
            // Reached only when nothing was thrown, so a row that names a failure has to fail
            // here. A row without one that throws fails in the handler, where its message is
            // compared with the empty string.
            QVERIFY2(failure.isEmpty(), qPrintable("expected " + failure));
            QVERIFY(!info);
        } catch (const UpdateCheckFailure &e) {
            QCOMPARE(e.message(), failure);
            QCOMPARE(e.text(), "UpdateCheckFailure: " + failure);
        }
    }

    // Plain http is refused for an outside host but accepted for loopback, which unreachableServer
    // relies on to get as far as a connection error.
    void refusedBaseUrlSendsNothing()
    {
        try {
            check(QStringLiteral("1.0.0"), QStringLiteral("http://example.com"));
            QFAIL("no failure");
        } catch (const UpdateCheckFailure &e) {
            QCOMPARE(e.message(), "http://example.com не https");
        }
        QVERIFY(m_backend->requests().isEmpty());
    }

    void unreachableServer()
    {
        const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(test::closedLoopbackPort());
        try {
            check(QStringLiteral("1.0.0"), closed);
            QFAIL("no failure");
        } catch (const UpdateCheckFailure &e) {
            QCOMPARE(e.message(), "сервер недоступен: connectionError");
        }
    }

    void onlyANewerReleaseIsOne_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("release");
        // The parts are compared as numbers: 10 is above 2, although as text 1.10.0 would sort
        // below 1.2.0.
        QTest::newRow("newer") << "1.2.0"
                               << "1.10.0" << true;
        QTest::newRow("the same again") << "1.2.0"
                                        << "1.2.0" << false;
        // The parts count from the left, so a patch number of 99 does not make up for the lower
        // minor number.
        QTest::newRow("lower") << "1.2.0"
                               << "1.1.99" << false;
        // An installed version that cannot be read ranks below every offer here, even 0.0.1, so a
        // damaged version file does not block updates.
        QTest::newRow("hand-edited installed version") << "dev build"
                                                       << "0.0.1" << true;
        // The blanks are trimmed before comparing. Otherwise this version would be unreadable like
        // the one above, and 1.2.0 would be offered again.
        QTest::newRow("installed with blanks") << " 1.2.0\n"
                                               << "1.2.0" << false;
    }
    void onlyANewerReleaseIsOne()
    {
        QFETCH(QString, installed);
        QFETCH(QString, offered);
        QFETCH(bool, release);
        // The local bool release hides the helper of the same name, so the call needs the leading
        // :: to reach it.
        Json record = ::release(offered);
        record["mandatory"] = true;
        m_backend->releases().setRelease("bot", record);
        test::LogCapture log;
        QCOMPARE(check(installed).has_value(), release);
        // An offer that is turned down leaves exactly one line saying it is not newer, and an
        // accepted one leaves none.
        QCOMPARE(log.countContaining(kCategory, QStringLiteral("не новее")), release ? 0 : 1);
    }

    // Unlike the throwing form used by check(), this one turns a failure into a log line and an
    // empty result.
    void checkUpdateLogsAndGivesNone()
    {
        m_backend->script(routes::updates, {.status = 404});
        test::LogCapture log;
        const auto info = test::await(m_api->checkUpdate(m_backend->baseUrl(), "1.0.0", "en", "launcher"));
        QVERIFY(!info);
        QCOMPARE(log.count(kCategory, QStringLiteral("[update] /updates/launcher: ответ 404 — обновление пропущено")),
                 1);

        // The scripted 404 would go on answering this route, so it is cleared before the release
        // set next can be served.
        m_backend->clearScripts();
        m_backend->releases().setRelease("launcher", release("1.2"));
        QVERIFY(!test::await(m_api->checkUpdate(m_backend->baseUrl(), "1.0.0", "en", "launcher")));
        QCOMPARE(log.count(kCategory, QStringLiteral("[update] версия \"1.2\" не X.Y.Z — обновление пропущено")), 1);
    }

    void downloadProgress_data()
    {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<bool>("reports");
        QTest::newRow("with a length") << int(ArtifactDelivery::whole) << true;
        QTest::newRow("slowly, with a length") << int(ArtifactDelivery::slow) << true;
        // The expected size is passed to download() in this row too, yet no progress comes: the
        // fraction needs the length in the answer itself.
        QTest::newRow("without a length") << int(ArtifactDelivery::noLength) << false;
    }
    void downloadProgress()
    {
        QFETCH(int, delivery);
        QFETCH(bool, reports);
        // Eight pieces of 32 KiB and a last one of 17 bytes, so the final step is a partial piece.
        const QByteArray bytes = artefactBytes(256 * 1024 + 17);
        FakeArtifact artifact{bytes, ArtifactDelivery(delivery)};
        artifact.pieceSize = 32 * 1024;
        artifact.pace = 5ms;
        m_backend->releases().setArtifact("bot.zip", artifact);
        QList<double> seen;
        test::await(m_api->download([&](double p) { seen.append(p); }, target(), url("bot.zip"), bytes.size()));
        QCOMPARE(readFile(target()), bytes);
        if (!reports) {
            QVERIFY(seen.isEmpty());
            return;
        }
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), 1.0);
        // Progress stays between 0 and 1 and never goes back, though a value may repeat.
        for (qsizetype i = 0; i < seen.size(); ++i) {
            QVERIFY(seen[i] >= 0.0 && seen[i] <= 1.0);
            if (i > 0)
                QVERIFY(seen[i] >= seen[i - 1]);
        }
    }

    void slowTransferOutlivesTheIdleLimit()
    {
        // 40 pieces 20 ms apart: 800 ms in all, longer than the 300 ms limit,
        // which counts silence only.
        const QByteArray bytes = artefactBytes(40 * 1024);
        m_backend->releases().setArtifact("slow.zip", {bytes, ArtifactDelivery::slow, 1024, 20ms});
        // An empty callback is accepted, and the expected size may be left out.
        test::await(m_api->download({}, target(), url("slow.zip")));
        QCOMPARE(readFile(target()), bytes);
    }

    void failedDownloads_data()
    {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<int>("kind");
        QTest::newRow("stalled midway") << int(ArtifactDelivery::stallMidway)
                                        << int(BackendFailureKind::receiveTimeout);
        QTest::newRow("cut off") << int(ArtifactDelivery::cutOff) << int(BackendFailureKind::connectionError);
    }
    void failedDownloads()
    {
        QFETCH(int, delivery);
        QFETCH(int, kind);
        m_backend->releases().setArtifact("bot.zip", {artefactBytes(100000), ArtifactDelivery(delivery)});
        try {
            test::await(m_api->download({}, target(), url("bot.zip")));
            QFAIL("no failure");
        } catch (const BackendFailure &e) {
            QCOMPARE(int(e.kind()), kind);
        }
        // The bytes received before the failure must not stay behind as a file that looks
        // complete.
        QVERIFY(!QFile::exists(target()));
    }

    void statusesOfTheArtefact()
    {
        // Below 500 the answer is written (the caller's digest rejects it).
        test::await(m_api->download({}, target(), url("missing.zip")));
        QVERIFY(readFile(target()).contains("not_found"));
        m_backend->script(routes::artifacts, {.status = 500});
        // The first call left a file at this path, so the check after this one also shows that a
        // failed download removes what was there.
        QVERIFY_THROWS_EXCEPTION(BackendFailure, test::await(m_api->download({}, target(), url("missing.zip"))));
        QVERIFY(!QFile::exists(target()));
    }

    void redirects()
    {
        const QByteArray bytes = artefactBytes(5000);
        m_backend->releases().setArtifact("real.zip", {bytes});
        // The relative Location is resolved against the artefact's address. The script answers
        // once, so the second request reaches the real artefact.
        m_backend->scriptOnce(routes::artifacts, {.status = 302, .headers = {{"Location", "/artifacts/real.zip"}}});
        test::await(m_api->download({}, target(), url("moved.zip")));
        QCOMPARE(readFile(target()), bytes);

        // A redirect to plain http on an outside host is refused, and the message names where it
        // led.
        m_backend->scriptOnce(routes::artifacts,
                              {.status = 307, .headers = {{"Location", "http://example.com/real.zip"}}});
        try {
            test::await(m_api->download({}, target(), url("moved.zip")));
            QFAIL("no failure");
        } catch (const UpdateDownloadFailure &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains("http://example.com"));
        }
        QVERIFY(!QFile::exists(target()));

        // This script stays in force, so every address followed answers with another redirect and
        // the chain ends only at the client's own limit.
        m_backend->script(routes::artifacts, {.status = 302, .headers = {{"Location", "/artifacts/again.zip"}}});
        QVERIFY_THROWS_EXCEPTION(UpdateDownloadFailure, test::await(m_api->download({}, target(), url("loop.zip"))));
        // Two requests for the followed redirect, one for the refused one, and six for the loop:
        // the first request and five redirects followed.
        QCOMPARE(m_backend->requestsTo(routes::artifacts).size(), 2 + 1 + 6);
    }

    void stopsPastTheAnnouncedSize()
    {
        m_backend->releases().setArtifact("big.zip", {artefactBytes(300000)});
        QVERIFY_THROWS_EXCEPTION(UpdateDownloadFailure,
                                 test::await(m_api->download({}, target(), url("big.zip"), 1000)));
        QVERIFY(!QFile::exists(target()));

        // No size announced: the fixed cap bounds it.
        UpdateApiOptions options = m_api->options();
        // The cap lies between the two artefacts: 300000 bytes exceed it and 1000 do not. The
        // options are a copy, so the change needs a second client and leaves m_api as it was.
        options.unannouncedSizeCap = 200000;
        UpdateApi capped(options);
        QVERIFY_THROWS_EXCEPTION(UpdateDownloadFailure, test::await(capped.download({}, target(), url("big.zip"), 0)));
        m_backend->releases().setArtifact("small.zip", {artefactBytes(1000)});
        test::await(capped.download({}, target(), url("small.zip"), 0));
        QCOMPARE(readFile(target()).size(), 1000);
    }
};

QTEST_GUILESS_MAIN(TstUpdateApi)
#include "tst_update_api.moc"
