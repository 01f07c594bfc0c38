// The bot update run against the loopback fake backend and the fake bot: every
// outcome, the swap flag, the postponements, the stray-process stop, the
// single run and the one queue of bot folder changes.
#include "services/updates/update_service.h"

#include "core/storage/storage_service.h"
#include "services/bot/bot_process_service.h"
#include "services/updates/bot_release_manifest.h"

#include "support/bot_release_fixture.h"
#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/fake_bot_harness.h"
#include "support/log_capture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace bf;
using namespace bf::test;
using namespace std::chrono_literals;
using fake::ArtifactDelivery;
using fake::FakeArtifact;

namespace {

// The log checks below count lines of this category only.
const QString kCategory = QStringLiteral("quenvale.update");

// The manifest is made from the release files before the user data is merged in. The same tree
// serves as the starting point and as the expected result wherever an update must change nothing.
FileTree oldBot()
{
    FileTree release = releaseFiles("1.0.0");
    return merged(withManifest("1.0.0", release), userData());
}

FileTree newRelease() { return withManifest("1.2.0", releaseFiles("1.2.0")); }

// Gives every outcome a text, so that a failed comparison shows what came instead. The angle
// brackets keep the other outcomes from being taken for a failure message.
QString messageOf(const BotUpdateResult &result)
{
    if (const auto *failed = std::get_if<BotUpdateFailed>(&result))
        return failed->message;
    if (const auto *updated = std::get_if<BotUpdated>(&result))
        return QStringLiteral("<updated to %1>").arg(updated->version);
    return QStringLiteral("<outcome %1>").arg(result.index());
}

// A copy of a small system program, started from `path` and left waiting.
struct Sleeper {
    QProcess process;
    // The program is copied because the service goes by where a process runs from: the copy's own
    // path has to lie inside the bot folder.
    bool start(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        // QFile::copy does not overwrite, so an existing file would make the copy fail.
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
            return false;
        QFile::setPermissions(path, QFile::permissions(QStringLiteral("/bin/sleep")));
        process.start(path, {QStringLiteral("60")});
        return process.waitForStarted(bf::test::kPatienceMs);
    }
    // A test may end with the process still waiting, so it is killed and collected before the
    // QProcess goes away.
    ~Sleeper()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(bf::test::kPatienceMs);
        }
    }
};

// One service over a bot folder in a fresh launcher folder, the fake backend
// and a bot process service (whose bot is the fake bot of `harness`).
struct Rig {
    FakeBackend backend;
    FakeBotHarness harness;
    TestStorage store;
    QTemporaryDir temp;
    // Members are destroyed in reverse order, so the service goes before the client and the
    // process service it was built on, and all three go before the storage, the harness and the
    // backend.
    std::unique_ptr<BotProcessService> process;
    std::unique_ptr<UpdateApi> api;
    std::unique_ptr<UpdateService> service;
    QString botDir;

    explicit Rig(UpdateServiceOptions options = {})
    {
        // The base URL is read further down and kept by value, so the backend has to listen before
        // that.
        backend.listen();
        botDir = harness.botDir();
        process = std::make_unique<BotProcessService>(*store.storage);
        UpdateApiOptions apiOptions;
        apiOptions.http = {2000ms, 2000ms};
        apiOptions.downloadIdleLimit = 2000ms;
        api = std::make_unique<UpdateApi>(apiOptions);
        const QString dir = botDir;
        const QString base = backend.baseUrl();
        // The test's own options are filled in rather than replaced, so a field such as strayStop
        // set by the test stays in force.
        options.botFolder = [dir] { return dir; };
        options.backendUrl = [base] { return base; };
        options.tempFolder = temp.path();
        options.updater = {10, Millis(1)};
        service = std::make_unique<UpdateService>(*api, *store.storage, *process, std::move(options));
    }
    // Runs while all members still exist. A bot left running or starting would otherwise outlive
    // the folder and the storage it uses.
    ~Rig()
    {
        if (process->running() || process->starting())
            await(process->stop(), 20000);
    }

    void offer(const QByteArray &artefact, Json overrides = Json::object(),
               ArtifactDelivery delivery = ArtifactDelivery::whole)
    {
        FakeArtifact served{artefact, delivery};
        // Size and pace matter for the slow delivery: a zip of 5120 bytes goes out in 10 pieces,
        // about 200 ms in all, which leaves time for something to happen during the download.
        served.pieceSize = 512;
        served.pace = 20ms;
        Json record = backend.releases().offer(backend.baseUrl(), "bot", "1.2.0", "bot.zip", served);
        // Each override replaces one field of an otherwise valid record, so a row breaks a single
        // thing. The record is a copy and has to be set again to take effect.
        for (const auto &[key, value] : overrides.items())
            record[key] = value;
        backend.releases().setRelease("bot", record);
    }

    // Drives one whole update on the test's event loop and gives up after 30 seconds.
    BotUpdateResult update(UpdateService::Progress progress = {})
    {
        return await(service->updateBotIfAvailable(QStringLiteral("en"), std::move(progress)), 30000);
    }

    // The bot folder without the fake bot's own program and files.
    FileTree bot() const
    {
        FileTree tree = without(readTree(botDir), {"fake_bot_"});
        // A Sleeper started under the name bot is left out by this too, so it does not disturb a
        // comparison with oldBot().
        tree.remove("bot");
        return tree;
    }
    // Both work folders are siblings of the bot folder. The download's name contains the version,
    // and offer() always announces 1.2.0; another version here would make the last check pass
    // without looking at the right file.
    bool leftovers() const
    {
        const QDir parent = QFileInfo(botDir).dir();
        return parent.exists("bot.staging") || parent.exists("bot.backup")
            || QFile::exists(QDir(temp.path()).filePath("quenvale_bot_1.2.0.download"));
    }
};

} // namespace

class TstUpdateService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // When this fails Qt Test runs none of the tests, which is clearer than each of them failing
    // to start a bot.
    void initTestCase() { QVERIFY(QFile::exists(FakeBotHarness::fakeBotProgram())); }

    void updatesTheFolderAndKeepsUserData()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        r.offer(zipOf(newRelease()));
        QList<bool> swap;
        // Connected before the run and reading the value at each change, so the list shows the
        // order as well as the number of changes.
        connect(&r.service->botSwapInProgress(), &BoolNotifier::changed, this,
                [&] { swap.append(r.service->botSwapInProgress().value()); });
        QList<double> progress;
        const BotUpdateResult result = r.update([&](double p) { progress.append(p); });

        QCOMPARE(result, BotUpdateResult(BotUpdated{"1.2.0"}));
        QCOMPARE(r.service->botVersionChanges().value(), 1);
        // The flag goes up once and comes down once, also when the update succeeds.
        QCOMPARE(swap, (QList<bool>{true, false}));
        QVERIFY(!progress.isEmpty());
        // The new release and the user data are all that is left, so files that only the old
        // release had must be gone.
        QCOMPARE(r.bot(), merged(newRelease(), userData()));
        QVERIFY(!r.leftovers());
        QCOMPARE(await(r.service->installedBotVersion()), QStringLiteral("1.2.0"));
        const auto check = r.backend.requestsTo(routes::updates);
        QCOMPARE(check.size(), 1);
        // The version sent in the check is the one read from the bot folder, not a default.
        QCOMPARE(check[0].query.queryItemValue("current"), QStringLiteral("1.0.0"));
    }

    void replacesASingleExecutable()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        // The first bytes decide what the artefact is: MZ makes it an executable although it is
        // offered under the name bot.zip.
        r.offer("MZ the new bot");
        QCOMPARE(r.update(), BotUpdateResult(BotUpdated{"1.2.0"}));
        // Only the program and version.txt change; everything else of the old bot stays, its
        // manifest included.
        FileTree expected = oldBot();
        expected["bot.exe"] = "MZ the new bot";
        expected["version.txt"] = "1.2.0";
        QCOMPARE(r.bot(), expected);
        QVERIFY(!r.leftovers());
    }

    void failuresLeaveTheFolderAlone_data()
    {
        // The overrides travel as JSON text and are parsed in the test.
        QTest::addColumn<QByteArray>("artefact");
        QTest::addColumn<QByteArray>("overrides");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("downloads");

        const QByteArray zip = zipOf(newRelease());
        // A digest of the right length that is not the zip's own, so it is the comparison that
        // fails and not the record.
        QTest::newRow("wrong hash") << zip << QByteArray("{\"sha256\":\"" + QByteArray(64, 'a') + "\"}")
                                    << int(ArtifactDelivery::whole) << "sha256 mismatch" << 1;
        // One byte more than is sent, so the download completes and the size check after it
        // refuses the file. A smaller size would stop the download itself, as in the last row.
        QTest::newRow("wrong size") << zip << QByteArray("{\"size_bytes\":" + QByteArray::number(zip.size() + 1) + "}")
                                    << int(ArtifactDelivery::whole) << "размер артефакта не совпал с релизом" << 1;
        QTest::newRow("unknown kind") << QByteArray("#!/bin/sh\n") << QByteArray("{}") << int(ArtifactDelivery::whole)
                                      << "артефакт бота — не zip и не exe" << 1;
        // The address is refused before anything is fetched, hence no artefact request.
        QTest::newRow("http address") << zip << QByteArray("{\"artifact_url\":\"http://cdn.example/bot.zip\"}")
                                      << int(ArtifactDelivery::whole)
                                      << "ссылка на обновление не https: http://cdn.example/bot.zip" << 0;
        FileTree noVersion = releaseFiles("1.2.0");
        Json manifest = releaseManifest("1.2.0", noVersion);
        Json files = Json::array();
        for (const Json &file : manifest["files"])
            if (file["path"] != "version.txt")
                files.push_back(file);
        // Only the manifest's entry for version.txt is dropped; the files that go into the zip are
        // not touched. That alone is enough for the release to be refused.
        manifest["files"] = files;
        noVersion["manifest.json"] = dumpJson(manifest);
        QTest::newRow("verification") << zipOf(noVersion) << QByteArray("{}") << int(ArtifactDelivery::whole)
                                      << "BotUpdateException: в архиве нет version.txt" << 1;
        // An empty message means the text is not fixed here, only that there must be one.
        QTest::newRow("cut off") << zip << QByteArray("{}") << int(ArtifactDelivery::cutOff) << QString() << 1;
        // The announced size caps the download itself.
        QTest::newRow("over the announced size")
            << zip << QByteArray("{\"size_bytes\":1000}") << int(ArtifactDelivery::whole)
            << "UpdateDownloadFailure: получено больше объявленных 1000 байт" << 1;
    }
    void failuresLeaveTheFolderAlone()
    {
        QFETCH(QByteArray, artefact);
        QFETCH(QByteArray, overrides);
        QFETCH(int, delivery);
        QFETCH(QString, message);
        QFETCH(int, downloads);
        Rig r;
        writeTree(r.botDir, oldBot());
        r.offer(artefact, *parseJson(overrides), ArtifactDelivery(delivery));
        QSignalSpy swap(&r.service->botSwapInProgress(), &BoolNotifier::changed);

        LogCapture log;
        const BotUpdateResult result = r.update();
        QVERIFY2(std::holds_alternative<BotUpdateFailed>(result), qPrintable(messageOf(result)));
        if (!message.isEmpty())
            QCOMPARE(messageOf(result), message);
        else
            QVERIFY(!messageOf(result).isEmpty());
        // The reason reaches the developer console, once.
        QCOMPARE(log.count(kCategory, "[update] Бот не обновлён: " + messageOf(result)), 1);
        // The line above counts the exact text; this one counts by its beginning, so a second
        // report with a different reason would show up as well.
        QCOMPARE(log.countContaining(kCategory, "[update] Бот не обновлён: "), 1);
        QCOMPARE(r.bot(), oldBot());
        QVERIFY(!r.leftovers());
        QCOMPARE(r.service->botSwapInProgress().value(), false);
        // Listeners to the version must not be told of a change that did not happen.
        QCOMPARE(r.service->botVersionChanges().value(), 0);
        QCOMPARE(r.backend.requestsTo(routes::artifacts).size(), downloads);
    }

    void aRunningBotPostponesBeforeTheCheck()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        r.offer(zipOf(newRelease()));
        // The bot is running before the update starts, so the run ends without even asking for a
        // release.
        QVERIFY(r.harness.startBundled(*r.process));
        QCOMPARE(messageOf(r.update()), QStringLiteral("бот уже запущен — обновление отложено"));
        QCOMPARE(r.backend.requestsTo(routes::updates).size(), 0);
        QCOMPARE(r.bot(), oldBot());
    }

    void aBotStartedDuringTheDownloadPostpones()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        // The slow delivery keeps the download going while the bot starts.
        r.offer(zipOf(newRelease()), Json::object(), ArtifactDelivery::slow);
        const QString program = r.harness.installBundledBot();
        // Holds the launch from the moment it begins, so that it stays alive during the update and
        // can be awaited at the end.
        std::optional<QCoro::Task<LaunchResult>> launch;
        connect(&r.backend, &FakeBackend::requestLogged, this, [&](int index) {
            // The launch starts with the first request for an artefact, so the check made before
            // the download has already passed without a running bot. The test on launch keeps a
            // later request from starting a second one.
            if (launch || !r.backend.requests()[index].path.startsWith("/artifacts/"))
                return;
            const QString exe = program;
            const QString workDir = r.botDir;
            const BotEnvironment environment = r.harness.environment();
            launch.emplace(r.process->launchExe(exe, workDir, environment));
        });
        QSignalSpy swap(&r.service->botSwapInProgress(), &BoolNotifier::changed);

        QCOMPARE(messageOf(r.update()), QStringLiteral("бот запущен во время загрузки — обновление отложено"));
        QVERIFY(launch);
        // The flag went up and came down again although nothing was swapped, so listeners are not
        // left waiting.
        QCOMPARE(swap.size(), 2);
        QCOMPARE(r.bot(), oldBot());
        QVERIFY(!r.leftovers());
        // The launch is finished before the rig is torn down; its destructor then stops the bot.
        await(std::move(*launch), 20000);
    }

    void strayProcessesAreStoppedButTheFoldersBotPostpones()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        r.offer(zipOf(newRelease()));
        Sleeper tool;
        // A program in a subfolder is a stray: it is stopped and the update goes on.
        QVERIFY(tool.start(QDir(r.botDir).filePath("tools/helper")));
        QCOMPARE(r.update(), BotUpdateResult(BotUpdated{"1.2.0"}));
        // QProcess learns of the end through the event loop, so the state is polled rather than
        // read once.
        QTRY_COMPARE_WITH_TIMEOUT(tool.process.state(), QProcess::NotRunning, bf::test::kPatienceMs);
        // Ended by a signal. Had the program run out its 60 seconds it would have exited normally.
        QCOMPARE(tool.process.exitStatus(), QProcess::CrashExit);

        Rig again;
        writeTree(again.botDir, oldBot());
        again.offer(zipOf(newRelease()));
        Sleeper bot;
        // The same program directly in the folder under the name bot counts as the bot itself, so
        // it is left running and the update is put off.
        QVERIFY(bot.start(QDir(again.botDir).filePath("bot")));
        QCOMPARE(messageOf(again.update()), QStringLiteral("bot.exe уже работает из папки бота — обновление отложено"));
        QCOMPARE(bot.process.state(), QProcess::Running);
        QCOMPARE(again.bot(), oldBot());
        QVERIFY(!again.leftovers());
    }

    void aFailedStrayStopLetsTheSwapGoAhead()
    {
        UpdateServiceOptions options;
        options.strayStop = [](QString) -> QCoro::Task<bool> {
            throw std::runtime_error("no PowerShell");
            // Never reached, but it makes the lambda a coroutine, so the exception comes out when
            // the task is awaited and not from the call itself.
            co_return false;
        };
        Rig r(std::move(options));
        writeTree(r.botDir, oldBot());
        r.offer(zipOf(newRelease()));
        LogCapture log;
        QCOMPARE(r.update(), BotUpdateResult(BotUpdated{"1.2.0"}));
        // The failure to stop processes is logged with its reason and does not change the outcome.
        QCOMPARE(log.count(kCategory, "[update] процессы из папки бота не остановлены: no PowerShell"), 1);
    }

    void aFailingListenerCannotUndoTheUpdate()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        r.offer(zipOf(newRelease()));
        // The listener throws in the middle of the service's notification. The result and the
        // counter must both come out as if it had not.
        connect(&r.service->botVersionChanges(), &IntNotifier::changed, this,
                [] { throw std::runtime_error("listener failed"); });
        QCOMPARE(r.update(), BotUpdateResult(BotUpdated{"1.2.0"}));
        QCOMPARE(r.service->botVersionChanges().value(), 1);
    }

    void twoCallsShareOneRun()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        r.offer(zipOf(newRelease()), Json::object(), ArtifactDelivery::slow);
        int firstProgress = 0;
        int secondProgress = 0;
        auto first = r.service->updateBotIfAvailable("en", [&](double) { ++firstProgress; });
        // Nothing returns to the event loop between the two calls, so the first run cannot have
        // finished when the second call is made.
        auto second = r.service->updateBotIfAvailable("en", [&](double) { ++secondProgress; });
        // The second call is awaited first, to show that it gets the shared run's result by
        // itself.
        const BotUpdateResult shared = await(std::move(second), 30000);
        QVERIFY2(shared == BotUpdateResult(BotUpdated{"1.2.0"}), qPrintable(messageOf(shared)));
        QCOMPARE(await(std::move(first), 30000), BotUpdateResult(BotUpdated{"1.2.0"}));
        QCOMPARE(r.backend.requestsTo(routes::updates).size(), 1);
        QVERIFY(firstProgress > 0);
        // Progress goes to the caller that began the run; the callback of a call that joins it is
        // not used.
        QCOMPARE(secondProgress, 0);
        QCOMPARE(r.service->botVersionChanges().value(), 1);
    }

    void recoveryWaitsForTheRunInFlight()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        r.offer(zipOf(newRelease()), Json::object(), ArtifactDelivery::slow);
        bool runDone = false;
        bool recoveredWhileRunning = false;
        // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
        // variable that outlives the task. Calling a temporary one would leave the captures
        // dangling after the first suspension.
        auto run = [&]() -> QCoro::Task<> {
            co_await r.service->updateBotIfAvailable("en");
            runDone = true;
        };
        auto recover = [&]() -> QCoro::Task<> {
            co_await r.service->recoverBotFolder();
            // Read once the recovery is through: it becomes true if the recovery finished before
            // the update did.
            recoveredWhileRunning = !runDone;
        };
        auto a = run();
        // Waits until the artefact has been requested, so the recovery is asked for in the middle
        // of the download.
        QTRY_VERIFY_WITH_TIMEOUT(r.backend.requestsTo(routes::artifacts).size() == 1, bf::test::kPatienceMs);
        auto b = recover();
        await(std::move(b), 30000);
        QVERIFY(runDone);
        QVERIFY(!recoveredWhileRunning);
        // The recovery that came after the run found nothing to undo and left the new bot in
        // place.
        QCOMPARE(r.bot(), merged(newRelease(), userData()));
    }

    void noBotFolderSkipsWithoutARequest()
    {
        Rig r;
        // The harness has already made the folder, so it is taken away to get an installation
        // without a bot.
        QVERIFY(QDir(r.botDir).removeRecursively());
        r.offer(zipOf(newRelease()));
        QCOMPARE(r.update(), BotUpdateResult(BotUpdateSkippedDev{}));
        QCOMPARE(r.backend.requests().size(), 0);
        // With no folder the version reads as 0.0.0 instead of failing, and the separate check
        // finds no update.
        QCOMPARE(await(r.service->installedBotVersion()), QStringLiteral("0.0.0"));
        QVERIFY(!await(r.service->checkBotUpdate("en")));
    }

    void upToDateWithoutARelease()
    {
        Rig r;
        writeTree(r.botDir, oldBot());
        QCOMPARE(r.update(), BotUpdateResult(BotUpToDate{}));
        // A check that fails ends like one that finds nothing: the caller sees an up-to-date bot,
        // not a failed update.
        r.backend.script(routes::updates, {.status = 503});
        QCOMPARE(r.update(), BotUpdateResult(BotUpToDate{}));
    }

    void installedVersion_data()
    {
        QTest::addColumn<QByteArray>("exe");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("consoleLines");
        QTest::newRow("trimmed") << QByteArray("MZ") << QByteArray(" 2.0.1 \n") << "2.0.1" << 0;
        // QByteArray("") is empty but not null, so an empty version.txt is written. The last row
        // passes a null array and gets no file at all.
        QTest::newRow("empty") << QByteArray("MZ") << QByteArray("") << "0.0.0" << 0;
        // The version file is valid, but bot.exe does not begin like a Windows program, so the
        // version is ignored and one line is logged.
        QTest::newRow("not an exe") << QByteArray("PK\x03\x04") << QByteArray("2.0.1") << "0.0.0" << 1;
        QTest::newRow("no version.txt") << QByteArray("MZ") << QByteArray() << "0.0.0" << 0;
    }
    void installedVersion()
    {
        QFETCH(QByteArray, exe);
        QFETCH(QByteArray, version);
        QFETCH(QString, expected);
        QFETCH(int, consoleLines);
        Rig r;
        FileTree tree{{"bot.exe", exe}};
        if (!version.isNull())
            tree.insert("version.txt", version);
        writeTree(r.botDir, tree);
        LogCapture log;
        QCOMPARE(await(r.service->installedBotVersion()), expected);
        QCOMPARE(log.countContaining(kCategory, "bot.exe не exe Windows"), consoleLines);
    }

    // Killed after the swap's final rename: the new bot is in place, the old
    // one and the download are still there, and the start-up repair clears them.
    void startUpRepairClearsWhatAFinishedSwapLeft()
    {
        Rig r;
        const QDir parent = QFileInfo(r.botDir).dir();
        const FileTree installed = merged(newRelease(), userData());
        // The marker is merged into the starting folder but not into the expected one, so the
        // repair has to delete it.
        writeTree(r.botDir, merged(installed, {{".update-carried.json", R"(["config.json","logs"])"}}));
        // The backup holds only release files: the user data has already been carried to the new
        // bot, and clearing the backup loses none of it.
        writeTree(parent.filePath("bot.backup"), withManifest("1.0.0", releaseFiles("1.0.0")));
        writeTree(r.temp.path(), {{"quenvale_bot_1.2.0.download", "PK\x03\x04 the archive"}});
        LogCapture log;
        await(r.service->recoverBotFolder());
        QCOMPARE(r.bot(), installed);
        QVERIFY(!r.leftovers());
        QCOMPARE(log.count(kCategory, "[update] папка бота восстановлена после прерванного обновления"), 1);
    }

    void startUpRecoveryRestoresAnInterruptedSwap()
    {
        Rig r;
        const QDir parent = QFileInfo(r.botDir).dir();
        // With the bot folder gone and both others present, the state is that of a swap ended
        // after the old bot was moved away and before the new one took its place.
        QVERIFY(QDir(r.botDir).removeRecursively());
        writeTree(parent.filePath("bot.backup"), oldBot());
        writeTree(parent.filePath("bot.staging"), newRelease());
        LogCapture log;
        await(r.service->recoverBotFolder());
        // The old bot comes back although the staged release is complete. The user data still lies
        // in the backup alone, and the staging folder is cleared away.
        QCOMPARE(r.bot(), oldBot());
        QVERIFY(!r.leftovers());
        QCOMPARE(log.count(kCategory, "[update] папка бота восстановлена после прерванного обновления"), 1);
    }
};

QTEST_GUILESS_MAIN(TstUpdateService)
#include "tst_update_service.moc"
