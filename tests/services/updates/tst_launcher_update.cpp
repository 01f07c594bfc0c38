// The launcher's own update: the pending record, its attempts, the guard and
// the verdict; the helper's result read back; applyLauncherUpdate against the
// fake backend with a stand-in helper (every refusal leaves the record as it
// was) and once with the real helper, end to end.
#include "services/updates/update_service.h"

#include "services/updates/bot_update_exception.h"

#include "core/storage/storage_service.h"
#include "core/time/manual_clock.h"
#include "platform/path_text.h"
#include "services/bot/bot_process_service.h"

#include "support/bot_release_fixture.h"
#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/log_capture.h"
#include "support/temp_storage.h"
#include "support/update_service_options.h"
#include "support/zip_writer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace bf;
using namespace bf::test;
using namespace std::chrono_literals;

namespace {

const QString kCategory = QStringLiteral("quenvale.update");
// A fixed time in UTC with milliseconds other than zero, so that a lost fraction or a shift to
// local time would show in a comparison.
const QDateTime kNow = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9, 10), Qt::UTC);

// Gives the first value under the name. "<unset>" keeps a variable that is absent apart from one
// that is set but empty.
QString valueOf(const platform::HelperEnvironment &env, const QString &name)
{
    for (const auto &[key, v] : env)
        if (key == name)
            return v;
    return "<unset>";
}

// The service over a launcher installed in a temporary folder, the fake
// backend's launcher release, and a helper start that can be replaced.
struct Rig {
    // The order of the members matters: they are destroyed from the last to the first, so the
    // service goes before the API, the bot process service, the storage and the backend it works
    // with.
    FakeBackend backend;
    TempStorage store;
    QTemporaryDir temp;
    std::unique_ptr<BotProcessService> process;
    UpdateApi api;
    std::unique_ptr<UpdateService> service;
    QString install;
    QList<platform::HelperEnvironment> started;
    QList<qint64> stopped;
    // What the stand-in helper does: log its start (true) or stay silent.
    std::optional<bool> helperLogs = true;

    explicit Rig(bool realHelper = false, Clock *clock = nullptr)
    {
        // The backend has to listen before baseUrl() is read for the options below.
        backend.listen();
        install = temp.filePath("install");
        QDir().mkpath(install);
        process = std::make_unique<BotProcessService>(store.storage);
        UpdateServiceOptions options = test::updateServiceOptions(backend.baseUrl(), install, temp.path());
        options.helperStartLimit = realHelper ? 10000ms : 300ms;
        // On a manual clock waiting costs nothing, so the service's own default limit is put back.
        // The test of a slow start is about that default.
        if (clock) {
            options.clock = clock;
            options.helperStartLimit = UpdateServiceOptions{}.helperStartLimit;
        }
        // The pid 4242 is made up. Passing it to the system's stop function could end an unrelated
        // process, so the call is just recorded.
        if (!realHelper)
            options.helperStop = [this](qint64 pid) { stopped.append(pid); };
        if (!realHelper)
            options.helperStart = [this](const platform::HelperEnvironment &env) -> qint64 {
                started.append(env);
                if (!helperLogs)
                    throw std::runtime_error("no helper here");
                if (*helperLogs) {
                    // Appends a line like the one that tells the service of a start. QFile creates
                    // no folders, so the log's folder has to exist by the time the helper is
                    // started.
                    QFile log(service->launcherUpdatePaths().logFile);
                    log.open(QIODevice::Append);
                    log.write("2026-05-06 07:08:09.010 update helper started\n");
                }
                return 4242;
            };
        // The lambda above reads this pointer through the Rig. That works because a helper is
        // started by a later apply, when the pointer has been set.
        service = std::make_unique<UpdateService>(api, store.storage, *process, std::move(options));
    }

    // Builds the release by hand with the true digest and size of the archive, so it is valid
    // until a test spoils a field. The backend serves the file but announces no release;
    // offerLauncher() does that.
    UpdateInfo offer(const QByteArray &archive, const QString &version = "1.2.0")
    {
        backend.releases().setArtifact("launcher.zip", {archive});
        UpdateInfo info;
        info.version = version;
        info.artifactUrl = fake::FakeReleases::artifactUrl(backend.baseUrl(), "launcher.zip");
        info.sha256 = sha256Hex(archive);
        info.sizeBytes = archive.size();
        return info;
    }
    // Waits up to 20 s, since an apply downloads from the fake backend and then waits for the
    // helper to report.
    bool apply(const UpdateInfo &release) { return await(service->applyLauncherUpdate(release), 20000); }
    // The raw stored text, so a test can show that the record was left alone to the letter and not
    // merely with equal meaning.
    std::optional<QString> storedRecord() const { return store.stored("pending_launcher_update"); }
    QString value(const platform::HelperEnvironment &env, const QString &name) const { return valueOf(env, name); }
    // The real helper's settings for launcherZip() over the installation,
    // ending itself before its `stopAtStep`th disk change.
    QProcessEnvironment realHelperEnvironment(int stopAtStep)
    {
        const QByteArray zip = launcherZip();
        QDir().mkpath(temp.filePath("tmp/x"));
        const QString archive = temp.filePath("tmp/quenvale_launcher_1.2.0-a.zip");
        QFile file(archive);
        file.open(QIODevice::WriteOnly);
        file.write(zip);
        file.close();
        const LauncherUpdatePaths paths = service->launcherUpdatePaths();
        // Starts from this process's environment because the helper needs the usual variables,
        // such as the search path, to find its tools.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] :
             launcherUpdateEnvironment(paths.backupFolder, "launcher_bf", temp.filePath("tmp/x"), install, 999999999,
                                       paths.logFile, paths.resultFile, "1.2.0", archive, sha256Hex(zip)))
            env.insert(name, value);
        // The step at which the helper ends itself. A number beyond its last change lets it run to
        // the end.
        env.insert("BF_UPD_STOP_AT_STEP", QString::number(stopAtStep));
        // Read by the new launcher's script, which writes its working folder there once it is
        // started.
        env.insert("BF_TEST_STARTED", temp.filePath("started.txt"));
        return env;
    }
    // The old launcher in the installation folder; gives the file its
    // successor writes at its start.
    QString installLauncher()
    {
        writeTree(install, {{"launcher_bf", "#!/bin/sh\nexit 0\n"}, {"data/app.so", "old app"}});
        // A file just written is not executable, and the installation should hold a launcher that
        // can be run.
        QFile::setPermissions(install + "/launcher_bf", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString marker = temp.filePath("started.txt");
        // Set for the whole test process, so that a helper started by the service inherits it and
        // passes it on to the launcher it restarts. The calling test has to unset it at the end.
        qputenv("BF_TEST_STARTED", marker.toUtf8());
        return marker;
    }
    // The fake backend's launcher release 1.2.0, as the service finds it.
    std::optional<UpdateInfo> offerLauncher()
    {
        // The release is found through the service's own check, so the address, digest and size
        // are the ones that the backend announces.
        backend.releases().offer(backend.baseUrl(), "launcher", "1.2.0", "launcher.zip", {launcherZip()});
        return await(service->checkLauncherUpdate("en"));
    }
    void writeResult(const QByteArray &bytes) const
    {
        const QString path = service->launcherUpdatePaths().resultFile;
        // A new Rig has no updates folder yet, and opening the file would fail without it.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
};

} // namespace

class TstLauncherUpdate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pathsLieBelowTheDataFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/home/me/.local/share";
        // The folder ends in a slash, a backslash and a slash. Both kinds of separator are cut
        // off, so the same three paths are expected as for the plain folder.
        QTest::newRow("trailing separators") << "/home/me/.local/share/\\/";
    }
    void pathsLieBelowTheDataFolder()
    {
        QFETCH(QString, folder);
        const LauncherUpdatePaths paths = LauncherUpdatePaths::under(folder);
        QCOMPARE(paths.backupFolder, "/home/me/.local/share/Quenvale/updates/launcher-backup");
        QCOMPARE(paths.logFile, "/home/me/.local/share/Quenvale/logs/launcher-update.log");
        QCOMPARE(paths.resultFile, "/home/me/.local/share/Quenvale/updates/launcher-update-result.json");
    }

    // A null version means that no record is expected. For such rows the remaining columns are not
    // looked at.
    void recordReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QDateTime>("startedAt");
        const QDateTime at(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
        QTest::newRow("whole") << QByteArray(
            R"({"version":"1.2.0","startedAt":"2026-01-02T03:04:05.006Z","attempts":2,"reported":true})")
                               << "1.2.0" << 2 << true << at;
        QTest::newRow("not a release version") << QByteArray(R"({"version":"1.2"})") << QString() << 0 << false << at;
        QTest::newRow("version with a blank") << QByteArray(R"({"version":"1.2.0 "})") << QString() << 0 << false << at;
        // Counting starts at 1, so 0 becomes 1. These rows have no startedAt and therefore expect
        // the fallback time kNow.
        QTest::newRow("attempts 0") << QByteArray(R"({"version":"1.2.0","attempts":0})") << "1.2.0" << 1 << false
                                    << kNow;
        QTest::newRow("attempts text") << QByteArray(R"({"version":"1.2.0","attempts":"3"})") << "1.2.0" << 1 << false
                                       << kNow;
        // 1e20 is a valid JSON number but fits no int, and converting it directly would be
        // undefined in C++. The count falls back to 1.
        QTest::newRow("attempts beyond int")
            << QByteArray(R"({"version":"1.2.0","attempts":1e20})") << "1.2.0" << 1 << false << kNow;
        // A fraction is cut off and not rounded: 2.9 counts as 2.
        QTest::newRow("attempts truncated")
            << QByteArray(R"({"version":"1.2.0","attempts":2.9})") << "1.2.0" << 2 << false << kNow;
        // A damaged date or flag does not cost the whole record. The date becomes the fallback,
        // and "true" as text is not taken for a boolean.
        QTest::newRow("bad date, reported text")
            << QByteArray(R"({"version":"1.2.0","startedAt":"soon","reported":"true"})") << "1.2.0" << 1 << false
            << kNow;
    }
    void recordReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, version);
        QFETCH(int, attempts);
        QFETCH(bool, reported);
        QFETCH(QDateTime, startedAt);
        const auto record = PendingLauncherUpdate::fromJson(*parseJson(json), kNow);
        // The version is the one field that decides whether there is a record; the other fields
        // have defaults.
        QCOMPARE(record.has_value(), !version.isNull());
        if (!record)
            return;
        QCOMPARE(record->version, version);
        QCOMPARE(record->attempts, attempts);
        QCOMPARE(record->reported, reported);
        QCOMPARE(record->startedAt, startedAt);
        // What is written reads back the same.
        QCOMPARE(PendingLauncherUpdate::fromJson(record->toJson(), kNow.addDays(1)), record);
    }

    void recordIsWrittenInItsOrder()
    {
        const PendingLauncherUpdate record{"1.2.0", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC), 2, false};
        // Compared as text, which pins the order of the keys, the milliseconds and the Z of UTC.
        QCOMPARE(dumpJson(record.toJson()),
                 QByteArray(
                     R"({"version":"1.2.0","startedAt":"2026-01-02T03:04:05.006Z","attempts":2,"reported":false})"));
        // The record is const: markReported() returns a changed copy and leaves the one it is
        // called on as it is.
        QCOMPARE(record.markReported().reported, true);
    }

    // A repeat of the same version adds one to the count, and anything else starts at 1. The guard
    // is off for a first attempt and on from the second.
    void attemptsAndGuard_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<int>("previousAttempts");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("guard");
        QTest::newRow("first") << QString() << 0 << 1 << false;
        QTest::newRow("second") << "1.2.0" << 1 << 2 << true;
        QTest::newRow("third") << "1.2.0" << 2 << 3 << true;
        // Five attempts at 1.3.0 say nothing about 1.2.0, so the count starts again and the guard
        // is off.
        QTest::newRow("another version") << "1.3.0" << 5 << 1 << false;
    }
    void attemptsAndGuard()
    {
        QFETCH(QString, previous);
        QFETCH(int, previousAttempts);
        QFETCH(int, next);
        QFETCH(bool, guard);
        std::optional<PendingLauncherUpdate> before;
        if (!previous.isNull())
            before = PendingLauncherUpdate{previous, kNow, previousAttempts, false};
        const int attempts = nextLauncherUpdateAttempt(before, "1.2.0");
        QCOMPARE(attempts, next);
        UpdateInfo release;
        release.version = "1.2.0";
        // The guard is asked about the record as it stands after counting, so previous 1 becomes 2
        // and switches it on.
        const PendingLauncherUpdate stored{"1.2.0", kNow, attempts, false};
        QCOMPARE(launcherUpdateGuardActive(release, stored), guard);
    }

    // The Rig's launcher runs as 1.1.17. A recorded version that is not newer counts as installed
    // and a newer one as failed, unless the helper's result says otherwise.
    void verdict_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no record") << QString() << QByteArray() << int(PendingLauncherVerdict::none);
        QTest::newRow("installed") << "1.1.17" << QByteArray() << int(PendingLauncherVerdict::done);
        QTest::newRow("newer not installed") << "1.2.0" << QByteArray() << int(PendingLauncherVerdict::failed);
        // The record names 1.0.5 and the running launcher is already past it, so nothing is left
        // to install.
        QTest::newRow("older") << "1.0.5" << QByteArray() << int(PendingLauncherVerdict::done);
        // The helper's word outweighs the version: after a failed copy the version may match
        // although the files are not all in place.
        QTest::newRow("helper failed, version matches")
            << "1.1.17" << QByteArray(R"({"ok":false,"version":"1.1.17","stage":"copy","error":"x"})")
            << int(PendingLauncherVerdict::failed);
        QTest::newRow("helper succeeded")
            << "1.1.17" << QByteArray(R"({"ok":true,"version":"1.1.17"})") << int(PendingLauncherVerdict::done);
    }
    void verdict()
    {
        QFETCH(QString, recorded);
        QFETCH(QByteArray, result);
        QFETCH(int, verdict);
        Rig r;
        if (!recorded.isNull())
            await(r.store.storage.setPendingLauncherUpdate(PendingLauncherUpdate{recorded, kNow, 1, false}.toJson()));
        // A null array means that no result file exists, which is a different case from an empty
        // file.
        if (!result.isNull())
            r.writeResult(result);
        QCOMPARE(int(await(r.service->previousLauncherUpdateVerdict())), verdict);
    }

    void resultReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("console");
        QTest::newRow("success") << QByteArray(R"({"ok":true,"version":"1.2.0"})") << true << QString() << QString();
        // The mark is three bytes before the opening brace. It has to be skipped, since a JSON
        // text may not begin with it.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"ok\":true,\"version\":\"1.2.0\"}") << true
                                         << QString() << QString();
        // A stray byte does not cost the whole report: it becomes U+FFFD, and the blanks around
        // the error text are trimmed.
        QTest::newRow("malformed utf-8") << QByteArray("{\"ok\":false,\"version\":\"1.2.0\",\"error\":\" bad \xFF \"}")
                                         << true << QString::fromUtf8("bad \xEF\xBF\xBD") << QString();
        // A result of another version is left over from another attempt. It is ignored without a
        // line in the log.
        QTest::newRow("another version") << QByteArray(R"({"ok":true,"version":"1.3.0"})") << false << QString()
                                         << QString();
        // The text "false" is not a boolean. Taking it for one could turn a failure into a
        // success, so the result is not used at all.
        QTest::newRow("ok as text") << QByteArray(R"({"ok":"false","version":"1.2.0"})") << false << QString()
                                    << QString();
        QTest::newRow("not json") << QByteArray("{\"ok\":") << false << QString()
                                  << "[update] итог обновления лаунчера битый: ";
        // What either helper writes after rolling back a copy at start-up.
        QTest::newRow("rolled back at start-up") << QByteArray(
            R"({"ok":false,"version":"1.2.0","stage":"copy","error":"interrupted while copying, rolled back"})")
                                                 << true << "interrupted while copying, rolled back" << QString();
        // 100000 open brackets would exhaust the stack of a parser that recurses without a limit.
        // The text is refused at the depth limit and logged like any other broken file.
        QTest::newRow("nested past the depth limit")
            << QByteArray(R"({"ok":true,"version":"1.2.0","x":)" + QByteArray(100000, '[') + QByteArray(100000, ']')
                          + "}")
            << false << QString() << "[update] итог обновления лаунчера битый: ";
    }
    void resultReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, found);
        QFETCH(QString, error);
        QFETCH(QString, console);
        Rig r;
        r.writeResult(bytes);
        LogCapture log;
        const auto report = r.service->readLauncherUpdateResult("1.2.0");
        QCOMPARE(report.has_value(), found);
        if (report && !error.isNull())
            QCOMPARE(report->error, std::optional<QString>(error));
        // Counted before the second read below, which could log the same broken file again.
        if (!console.isEmpty())
            QCOMPARE(log.countContaining(kCategory, console), 1);
        // Holds for each row: no result here is for 9.9.9, whether or not it can be read.
        QVERIFY(!r.service->readLauncherUpdateResult("9.9.9"));
    }

    void applyStoresTheRecordAndStartsTheHelper()
    {
        Rig r;
        // A failed result from an earlier try of the same version. If it stayed, the next start
        // would take it for the outcome of this attempt.
        r.writeResult(R"({"ok":false,"version":"1.2.0"})");
        const UpdateInfo release = r.offer(launcherZip());
        QVERIFY(r.apply(release));
        QVERIFY(!QFile::exists(r.service->launcherUpdatePaths().resultFile));
        const auto record = await(r.service->pendingLauncherUpdate());
        QVERIFY(record);
        QCOMPARE(record->version, "1.2.0");
        QCOMPARE(record->attempts, 1);
        QCOMPARE(record->reported, false);

        QCOMPARE(r.started.size(), 1);
        const platform::HelperEnvironment &env = r.started[0];
        QStringList names;
        for (const auto &[name, value] : env)
            names.append(name);
        // The order is compared as well as the names. The test of the path forms relies on it when
        // it takes the installation folder by its index.
        QCOMPARE(names,
                 QStringList({"BF_UPD_PID", "BF_UPD_ZIP", "BF_UPD_EXTRACT", "BF_UPD_INSTALL", "BF_UPD_EXE",
                              "BF_UPD_BACKUP", "BF_UPD_LOG", "BF_UPD_RESULT", "BF_UPD_VERSION", "BF_UPD_SHA256",
                              "BF_UPD_FILES"}));
        // What the launcher's own reader found is what the helper may install.
        QFile listed(r.value(env, "BF_UPD_FILES"));
        QVERIFY(listed.open(QIODevice::ReadOnly));
        // One path to a line in the order of the archive, the last with a line end too.
        QCOMPARE(listed.readAll(), QByteArray("launcher_bf\ndata/app.so\n"));
        const LauncherUpdatePaths paths = r.service->launcherUpdatePaths();
        QCOMPARE(r.value(env, "BF_UPD_PID"), "999999999");
        QCOMPARE(r.value(env, "BF_UPD_INSTALL"), r.install);
        QCOMPARE(r.value(env, "BF_UPD_EXE"), "launcher_bf");
        QCOMPARE(r.value(env, "BF_UPD_BACKUP"), paths.backupFolder);
        QCOMPARE(r.value(env, "BF_UPD_LOG"), paths.logFile);
        QCOMPARE(r.value(env, "BF_UPD_RESULT"), paths.resultFile);
        QCOMPARE(r.value(env, "BF_UPD_VERSION"), "1.2.0");
        QCOMPARE(r.value(env, "BF_UPD_SHA256"), release.sha256);
        // The extract folder holds nothing yet: the launcher hands over the archive, and unpacking
        // is the helper's work.
        QCOMPARE(readTree(r.value(env, "BF_UPD_EXTRACT")), FileTree());
        QFile archive(r.value(env, "BF_UPD_ZIP"));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        // The downloaded file stays on disk, unchanged, for the helper, which gets the same digest
        // to compare it with.
        QCOMPARE(sha256Hex(archive.readAll()), release.sha256);

        // The same release again counts a second attempt, in its own files.
        QVERIFY(r.apply(release));
        QCOMPARE(await(r.service->pendingLauncherUpdate())->attempts, 2);
        QVERIFY(r.value(r.started[1], "BF_UPD_ZIP") != r.value(env, "BF_UPD_ZIP"));
        QVERIFY(r.value(r.started[1], "BF_UPD_EXTRACT") != r.value(env, "BF_UPD_EXTRACT"));
    }

    // A cold PowerShell on a slow or scanned machine takes seconds to log its
    // start: a helper that logs after 20 s still counts as started.
    void aSlowHelperStartCountsAsStarted()
    {
        ManualClock clock;
        Rig r(false, &clock);
        r.helperLogs = false;
        const UpdateInfo release = r.offer(launcherZip());
        auto apply = r.service->applyLauncherUpdate(release);
        std::optional<bool> started;
        // The lambda has a name so that it outlives the coroutine: its captures live in the lambda
        // object and not in the coroutine's frame. The result lands in an optional, so the test
        // can go on moving the clock.
        auto watch = [&]() -> QCoro::Task<> { started = co_await std::move(apply); };
        auto watching = watch();
        // The download before the start runs over a real connection, so this wait is in real time.
        // The manual clock stands still until the helper has been started.
        QTRY_COMPARE_WITH_TIMEOUT(r.started.size(), 1, bf::test::kPatienceMs);
        // 200 steps of 100 ms make 20 s. The loop would end early if the service gave up before
        // then.
        for (int i = 0; i < 200 && !started; ++i) {
            QCoreApplication::processEvents();
            clock.advance(100ms);
        }
        // Still undecided: the service has neither accepted the start nor given up, so its default
        // limit is longer than 20 s.
        QVERIFY(!started);
        QFile log(r.service->launcherUpdatePaths().logFile);
        QVERIFY(log.open(QIODevice::Append));
        log.write("2026-05-06 07:08:29.010 update helper started\n");
        log.close();
        // Up to 2 s more of manual time for the service to look at the log again and find the
        // line.
        for (int i = 0; i < 20 && !started; ++i) {
            QCoreApplication::processEvents();
            clock.advance(100ms);
        }
        QCOMPARE(started, std::optional<bool>(true));
        // A helper accepted late must be left running, not stopped as one that stayed silent.
        QCOMPARE(r.stopped, QList<qint64>());
        // Lets the watching coroutine finish while the variables it refers to still exist.
        await(std::move(watching));
    }

    // The kind selects what the test body spoils below. helperStarts is 1 where the service got as
    // far as starting the helper, and 0 where it has to stop earlier.
    void refusalsLeaveTheRecordAsItWas_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("console");
        QTest::addColumn<int>("helperStarts");
        QTest::newRow("http address") << 0 << "[update] Лаунчер: ссылка не https — отмена" << 0;
        QTest::newRow("sha256 differs") << 1 << "[update] Лаунчер: sha256 не сошёлся — отмена" << 0;
        QTest::newRow("archive touches the bot")
            << 2
            << "[update] Лаунчер: обновление сорвалось: BotUpdateException: архив лаунчера трогает папку бота: Bot/x"
            << 0;
        QTest::newRow("unsafe entry") << 3 << "[update] Лаунчер: обновление сорвалось: BotUpdateException: " << 0;
        QTest::newRow("helper not started") << 4 << "[update] Лаунчер: обновление сорвалось: no helper here" << 1;
        QTest::newRow("helper silent") << 5 << "[update] Лаунчер: обновление сорвалось: помощник не отметился о запуске"
                                       << 1;
        QTest::newRow("download fails") << 6 << "[update] Лаунчер: обновление сорвалось: " << 0;
        QTest::newRow("no launcher in the release")
            << 7 << "[update] Лаунчер: обновление сорвалось: BotUpdateException: в архиве лаунчера нет launcher_bf"
            << 0;
    }
    void refusalsLeaveTheRecordAsItWas()
    {
        QFETCH(int, kind);
        QFETCH(QString, console);
        QFETCH(int, helperStarts);
        Rig r;
        // Unlike what a new attempt would write: that would have 3 attempts and reported false.
        // Any write that is not undone therefore shows.
        const PendingLauncherUpdate before{"1.2.0", kNow, 2, true};
        await(r.store.storage.setPendingLauncherUpdate(before.toJson()));
        const auto stored = r.storedRecord();
        QList<ZipEntry> extra;
        if (kind == 2)
            extra.append(zipFile("Bot/x", "x"));
        if (kind == 3)
            extra.append(zipFile("../evil", "x"));
        const FileTree installed{{"launcher_bf", "old launcher"}, {"data/", {}}, {"data/app.so", "old app"}};
        writeTree(r.install, installed);
        // Kind 7 serves an archive that is valid in itself, with matching digest and size, but has
        // no launcher_bf. The refusal can come from the contents alone.
        UpdateInfo release =
            r.offer(kind == 7 ? buildZip({zipFile("data/app.so", "new app"), zipFile("plugins/new/x.txt", "x")})
                              : launcherZip(extra));
        if (kind == 0)
            release.artifactUrl = "http://cdn.example/launcher.zip";
        // Well formed at 64 hex digits, so what fails is the comparison with the downloaded file
        // and not the form of the digest.
        if (kind == 1)
            release.sha256 = QString(64, QLatin1Char('0'));
        if (kind == 4)
            r.helperLogs.reset();
        if (kind == 5)
            r.helperLogs = false;
        // The backend answers the download with 503, so the attempt ends before there is an
        // archive to check.
        if (kind == 6)
            r.backend.script(routes::artifacts, {.status = 503});
        LogCapture log;
        QVERIFY(!r.apply(release));
        // Equal text for each kind, also for 4 and 5, where the helper was already being started.
        QCOMPARE(r.storedRecord(), stored);
        QCOMPARE(log.countContaining(kCategory, console), 1);
        QCOMPARE(r.started.size(), helperStarts);
        // A helper that did not report its start is ended: it must not install later.
        QCOMPARE(r.stopped, kind == 5 ? QList<qint64>{4242} : QList<qint64>());
        // An address that is not https is refused before any request leaves the launcher.
        if (kind == 0)
            QCOMPARE(r.backend.requests().size(), 0);
        // The launcher itself changes nothing in the installation folder; that is left to a helper
        // that has reported its start.
        QCOMPARE(readTree(r.install), installed);
        // Nothing of a refused attempt is left behind, except for a helper that may run.
        if (kind != 5)
            QCOMPARE(QDir(r.temp.filePath("tmp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The helper restarts whatever executable the folder holds: a release
    // without one would leave the old launcher over its new libraries.
    void aLauncherArchiveHoldsTheLauncher_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("error");
        QTest::newRow("with it") << launcherZip() << QString();
        QTest::newRow("without it") << buildZip({zipFile("data/app.so", "new"), zipFile("data/extra.txt", "x")})
                                    << "в архиве лаунчера нет launcher_bf";
        // The name has to stand at the root of the archive, since that is where the helper looks
        // for the executable in the installation folder.
        QTest::newRow("only below a folder")
            << buildZip({zipFile("data/launcher_bf", "x"), zipFile("data/app.so", "new")})
            << "в архиве лаунчера нет launcher_bf";
        // Here launcher_bf exists at the root, but as a folder that cannot be started.
        QTest::newRow("as a folder") << buildZip({zipFolder("launcher_bf/"), zipFile("launcher_bf/x", "x")})
                                     << "в архиве лаунчера нет launcher_bf";
        // The name is compared with its case: on a case-sensitive system Launcher_BF would lie
        // beside the old file instead of replacing it.
        QTest::newRow("in another case") << buildZip({zipFile("Launcher_BF", "x")})
                                         << "в архиве лаунчера нет launcher_bf";
    }
    void aLauncherArchiveHoldsTheLauncher()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("release.zip");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(archive);
        file.close();
        QString thrown;
        // A valid archive makes the check return without a result, so the empty string left in
        // thrown means that it was accepted.
        try {
            checkLauncherArchive(platform::toPath(path), "launcher_bf");
        } catch (const BotUpdateException &e) {
            thrown = e.message();
        }
        QCOMPARE(thrown, error);
    }

    // On Windows, Qt spells the executable's folder with slashes and the
    // system reports a process's path with backslashes: the helper joins its
    // folder with the executable's name and compares the two, ignoring case.
    void helperPathsAreInTheSystemsForm()
    {
        const QString local = "C:/Users/u/AppData/Local";
        const LauncherUpdatePaths paths = LauncherUpdatePaths::under(local);
        // The last argument names the separator to use, so the Windows form can be tested on any
        // system.
        const platform::HelperEnvironment env =
            launcherUpdateEnvironment(paths.backupFolder, "launcher_bf.exe",
                                      "C:/Users/u/AppData/Local/Temp/quenvale_launcher_extract-x1",
                                      "C:/Users/u/AppData/Local/Programs/Quenvale", 42, paths.logFile, paths.resultFile,
                                      "1.2.0", "C:/Users/u/AppData/Local/Temp/quenvale_launcher_1.2.0-x1.zip",
                                      QString(64, QLatin1Char('a')), QLatin1Char('\\'));
        const auto value = [&env](const char *name) { return valueOf(env, QLatin1String(name)); };
        // All six variables that hold a path have to be converted. Beyond having no slash left,
        // each must begin with the backslash form, so an unset variable fails as well.
        for (const char *name :
             {"BF_UPD_ZIP", "BF_UPD_EXTRACT", "BF_UPD_INSTALL", "BF_UPD_BACKUP", "BF_UPD_LOG", "BF_UPD_RESULT"})
            QVERIFY2(!value(name).contains(QLatin1Char('/')) && value(name).startsWith("C:\\Users\\u\\"),
                     qPrintable(QStringLiteral("%1=%2").arg(name, value(name))));
        // [System.IO.Path]::Combine: a separator between the two unless the first ends in one.
        const QString install = value("BF_UPD_INSTALL");
        const QString target = install + (install.endsWith('\\') ? "" : "\\") + value("BF_UPD_EXE");
        // The other side is spelled with a small drive letter and a capital U, as a system may
        // report it. The two have to be equal apart from case.
        QCOMPARE(target.compare(R"(c:\users\U\AppData\Local\Programs\Quenvale\launcher_bf.exe)", Qt::CaseInsensitive),
                 0);
        QCOMPARE(value("BF_UPD_BACKUP"), R"(C:\Users\u\AppData\Local\Quenvale\updates\launcher-backup)");
        // This system's own form is the default.
        const platform::HelperEnvironment here = launcherUpdateEnvironment("/d/b", "launcher_bf", "/t/x", "/i", 1,
                                                                           "/d/l", "/d/r", "1.2.0", "/t/a.zip",
                                                                           QString(64, QLatin1Char('a')));
        // Index 3 is BF_UPD_INSTALL. Without the last argument the path takes the form of the
        // system that the test runs on.
        QCOMPARE(here[3].second, QDir::toNativeSeparators("/i"));
    }

    // A helper ended at each of its disk changes, then the next start: the
    // installation wholly old or wholly new, no lock and no backup left, and
    // a rollback (with the launcher's restart) only where files were restored.
    void theNextStartRecoversAHelperKilledAtEachStep_data()
    {
        QTest::addColumn<int>("step");
        // A step number beyond the helper's last disk change does not end it. Such a row checks
        // that a finished update is left alone.
        for (int step = 1; step <= 10; ++step)
            QTest::addRow("step %d", step) << step;
    }
    void theNextStartRecoversAHelperKilledAtEachStep()
    {
        QFETCH(int, step);
        Rig r;
        const FileTree old{{"launcher_bf", "#!/bin/sh\nexit 0\n"}, {"data/", {}}, {"data/app.so", "old app"}};
        FileTree fresh = old;
        // The new launcher differs from the old in content and leaves a trace when run, while the
        // old one just exits.
        fresh["launcher_bf"] = "#!/bin/sh\npwd > \"$BF_TEST_STARTED\"\n";
        fresh["data/app.so"] = "new app";
        writeTree(r.install, old);
        const LauncherUpdatePaths paths = r.service->launcherUpdatePaths();
        const QProcessEnvironment env = r.realHelperEnvironment(step);
        // The helper is run directly and not through the service, so the test can wait for its end
        // and see how it ended.
        QProcess helper;
        helper.setProcessEnvironment(env);
        helper.start(platform::launcherUpdateHelperProgram(), platform::launcherUpdateHelperArguments());
        QVERIFY(helper.waitForFinished(30000));
        // A helper that ended itself counts as crashed. A normal exit means that it got through
        // all its changes.
        const bool killed = helper.exitStatus() == QProcess::CrashExit;
        const QString lock = platform::launcherUpdateLockPath(r.install);
        // The state before recovery, without the lock folder, which may still be there and is not
        // part of the installation.
        const FileTree before = without(readTree(r.install), {".quenvale-update.lock"});
        // If it was not cut short, the update must already be complete before recovery runs.
        if (!killed)
            QCOMPARE(before, fresh);

        LogCapture log;
        const bool rolledBack = await(r.service->recoverLauncherInstall(), 30000);
        const FileTree after = without(readTree(r.install), {".quenvale-update.lock"});
        // Either whole tree is right. A helper ended before the first replacement leaves the old
        // one, and one ended after the last may leave the new one.
        QVERIFY2(after == old || after == fresh, qPrintable(QStringLiteral("killed: %1").arg(killed)));
        QVERIFY(!QFile::exists(lock));
        QVERIFY(!QFile::exists(paths.backupFolder));
        QVERIFY(!QFile::exists(paths.backupFolder + ".journal"));
        // Found by comparing the files and not from the service's answer, which is then held
        // against it: a rollback may be reported only if something changed.
        const bool restored = before != after;
        QCOMPARE(rolledBack, restored);
        QCOMPARE(log.count(kCategory, "[update] прерванное обновление лаунчера откачено"), restored ? 1 : 0);
        // No line that says the rollback did not work may appear, even where the files came out
        // right.
        QCOMPARE(log.countContaining(kCategory, "не откачено"), 0);
        // Nothing is left for a later start either.
        QVERIFY(!await(r.service->recoverLauncherInstall()));
    }

    void aCopyCutShortIsRolledBackAtTheNextStart()
    {
        Rig r;
        // readme is not part of the new release. It has to be there after the rollback, although
        // the update has no reason to touch it.
        const FileTree old{{"launcher_bf", "#!/bin/sh\nexit 0\n"},
                           {"data/", {}},
                           {"data/app.so", "old app"},
                           {"readme", "old"}};
        writeTree(r.install, old);
        // An installation without an interrupted update gives false, so the true below comes from
        // the broken copy.
        QVERIFY(!await(r.service->recoverLauncherInstall()));

        // Ended after the first file is replaced.
        const QProcessEnvironment env = r.realHelperEnvironment(5);
        QProcess helper;
        helper.setProcessEnvironment(env);
        helper.start(platform::launcherUpdateHelperProgram(), platform::launcherUpdateHelperArguments());
        QVERIFY(helper.waitForFinished(30000));
        // Makes sure that the helper was really cut short; otherwise the rollback below would have
        // nothing to undo.
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        // app.so is already the new one at this point, so the installation is half copied and
        // recovery has a replaced file to restore.
        QCOMPARE(readTree(r.install + "/data"), FileTree({{"app.so", "new app"}}));

        LogCapture log;
        QVERIFY(await(r.service->recoverLauncherInstall(), 30000));
        // The whole old tree is back, readme included, with no file of the new release left in it.
        QCOMPARE(without(readTree(r.install), {".quenvale-update.lock"}), old);
        QCOMPARE(log.count(kCategory, "[update] прерванное обновление лаунчера откачено"), 1);
        QVERIFY(!await(r.service->recoverLauncherInstall()));
    }

    // One attempt killed mid-copy, then the next start and a successful
    // update: nothing of either stays in the temporary folder.
    void leftoversOfEveryAttemptGo()
    {
        Rig r(true);
        const QString marker = r.installLauncher();
        // Set in this process because the service starts the helper here, and the helper inherits
        // the variable.
        qputenv("BF_UPD_STOP_AT_STEP", "5");
        const auto offered = r.offerLauncher();
        QVERIFY(offered);
        // True although the helper will not finish: apply answers for the reported start and not
        // for the outcome.
        QVERIFY(r.apply(*offered));
        // Removed at once, so that the helper of the second attempt below runs to its end.
        qunsetenv("BF_UPD_STOP_AT_STEP");
        const QString lock = platform::launcherUpdateLockPath(r.install);
        // The helper ends in its own time. The pid file shows that it took the lock, and a wait of
        // 0 ms that succeeds shows that no running process holds it any more.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock + "/pid") && platform::waitForLauncherUpdateLock(r.install, 0),
                                 bf::test::kPatienceMs);
        const QDir tmp(r.temp.filePath("tmp"));
        // At least the archive and the extract folder are still there, so the check for an empty
        // folder below proves that something was cleared.
        QVERIFY(tmp.entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size() >= 2);

        // The next start rolls the copy back and clears the killed attempt's files.
        QVERIFY(await(r.service->recoverLauncherInstall(), 30000));
        // Hidden entries are listed too, so a leftover whose name begins with a dot would be seen.
        QCOMPARE(tmp.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());

        // The same offer is applied again: the killed attempt and its rollback must leave nothing
        // that stands in the way.
        QVERIFY(r.apply(*offered));
        // The marker is written by the new launcher's script, so it shows that the files were
        // installed and the launcher was started again.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), bf::test::kPatienceMs);
        QCOMPARE(readTree(r.install + "/data"), FileTree({{"app.so", "new app"}}));
        // Waited for and not checked at once, because the temporary files may be cleared after the
        // launcher has started.
        QTRY_COMPARE_WITH_TIMEOUT(tmp.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList(),
                                  bf::test::kPatienceMs);
        // The variable belongs to the whole process and would otherwise reach helpers started by
        // later tests.
        qunsetenv("BF_TEST_STARTED");
    }

    void theRealHelperInstallsAndRestarts()
    {
        Rig r(true);
        const QString marker = r.installLauncher();
        const auto offered = r.offerLauncher();
        QVERIFY(offered);
        QVERIFY(r.apply(*offered));
        const QString result = r.service->launcherUpdatePaths().resultFile;
        // The marker comes from the restarted launcher. The result is read right after it without
        // another wait, so the helper must have written it before the restart.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), bf::test::kPatienceMs);
        QFile file(result);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: no byte-order mark, no line end and no error field after a
        // success.
        QCOMPARE(file.readAll(), QByteArray(R"({"ok":true,"version":"1.2.0"})"));
        QCOMPARE(readTree(r.install + "/data"), FileTree({{"app.so", "new app"}}));
        // The archive and the extract folder go without help from a later start; that may take a
        // moment after the launcher is running.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(r.temp.filePath("tmp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                                  QStringList(), bf::test::kPatienceMs);
        qunsetenv("BF_TEST_STARTED");
    }
};

// Supplies a main with a QCoreApplication, whose event loop the network, the timers and the
// processes of these tests need.
QTEST_GUILESS_MAIN(TstLauncherUpdate)
#include "tst_launcher_update.moc"
