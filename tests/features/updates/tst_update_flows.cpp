// The update flows over a scripted screen, the loopback fake backend serving
// launcher and bot releases, a stand-in update helper and a manual clock: the
// start-up cases, the manual check, the postponed update and the close.
#include "features/updates/startup_update_flow.h"
#include "features/updates/update_dialog_content.h"

#include "core/storage/storage_service.h"
#include "core/time/manual_clock.h"
#include "l10n/localization_scope.h"
#include "services/bot/bot_process_service.h"
#include "services/updates/update_service.h"
#include "start/app_close.h"
#include "start/app_state.h"

#include "support/bot_release_fixture.h"
#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/fake_bot_harness.h"
#include "support/fake_host.h"
#include "support/temp_storage.h"
#include "support/update_service_options.h"
#include "support/zip_writer.h"

#include <QTemporaryDir>
#include <QtTest>

#include <deque>

using namespace bf;
using namespace bf::test;
using namespace std::chrono_literals;

namespace {

// A screen whose dialogs answer from a script and which writes down what it shows.
class ScriptedScreen final : public UpdateScreen {
public:
    // Stands for the window still being there. Tests turn it false in the middle of a flow,
    // through duringOffer or from the helper start in Rig, to check that the flow stops using the
    // screen.
    bool shown = true;
    // One ordered log of dialogs and snack bars. Tests compare it as a whole list, so a missing,
    // extra or reordered call fails, and the wording built below is part of the expectations.
    // Booleans appear as 0 or 1.
    QStringList events;
    // Used up front to back, one per offer. When the queue is empty the offer is answered with
    // Later, so a test that scripts nothing ends with a postponed release.
    std::deque<UpdateChoice> offerAnswers;
    std::deque<FailedChoice> failedAnswers;
    // Unlike the two queues this answer is not used up; it holds for any news dialog shown.
    NewsDialogAnswer newsAnswer = NewsDialogAnswer::closed;
    // Runs while the offer is up (the screen may go then).
    std::function<void()> duringOffer;

    bool isShown() const override { return shown; }
    QString languageTag() const override { return QStringLiteral("en"); }
    QCoro::Task<UpdateChoice> showLauncherUpdateDialog(UpdateInfo release, bool allowLater,
                                                       bool offerInstaller) override
    {
        events << QStringLiteral("offer %1 later=%2 installer=%3")
                      .arg(release.version)
                      .arg(allowLater)
                      .arg(offerInstaller);
        // Runs after the offer is logged and before the answer is picked, so a test can take the
        // screen away and still have the dialog return Update. The flow then has to notice the
        // missing screen by itself.
        if (duringOffer)
            duringOffer();
        UpdateChoice answer = UpdateChoice::later;
        if (!offerAnswers.empty()) {
            answer = offerAnswers.front();
            offerAnswers.pop_front();
        }
        co_return answer;
    }
    QCoro::Task<FailedChoice> showLauncherUpdateFailedDialog(bool canRetry, std::optional<QString> reason,
                                                             QString version) override
    {
        // A missing reason is logged as "-", which keeps it apart from a reason that is present,
        // such as "reason=disk full".
        events << QStringLiteral("failed %1 retry=%2 reason=%3").arg(version).arg(canRetry).arg(reason.value_or("-"));
        FailedChoice answer = FailedChoice::later;
        if (!failedAnswers.empty()) {
            answer = failedAnswers.front();
            failedAnswers.pop_front();
        }
        co_return answer;
    }
    QCoro::Task<NewsDialogAnswer> showNewsDialog(NewsPost post) override
    {
        events << QStringLiteral("news ") + post.title;
        co_return newsAnswer;
    }
    int openProgressDialog() override
    {
        events << QStringLiteral("progress");
        // Ids start at 1 and grow by one, so "progress closed 1" shows that the flow handed back
        // the id of the first dialog it opened.
        return ++m_dialogs;
    }
    // Left out of the log, so the expected lists do not depend on how many progress reports a
    // download happens to produce.
    void setProgress(int, double) override {}
    void closeProgressDialog(int dialog) override { events << QStringLiteral("progress closed %1").arg(dialog); }
    void snack(const QString &text) override { events << QStringLiteral("snack ") + text; }

private:
    int m_dialogs = 0;
};

// Holds all that a flow needs and outlives the awaited run, so its results can be read afterwards.
// Members are destroyed in reverse order: the service goes before the process, the clock, the
// storage and the backend it was built on, so keep it declared after them. The helper callback and
// the hooks capture `this`, so a Rig must stay where it was built.
struct Rig {
    std::unique_ptr<FakeBotHarness> harness;
    fake::FakeBackend backend;
    TempStorage store;
    QTemporaryDir temp;
    ManualClock clock;
    std::unique_ptr<BotProcessService> process;
    UpdateApi api;
    std::unique_ptr<UpdateService> service;
    // Shared with the flow, which receives this pointer; the Rig's own reference keeps the log
    // readable once the flow is over.
    std::shared_ptr<ScriptedScreen> screen = std::make_shared<ScriptedScreen>();
    QString install;
    // Kept apart from the screen's events, so the order between a dialog and a close or restart is
    // not part of what the two lists can show.
    QStringList outside; // site pages opened, launcher closes
    // When false the helper start throws, which the flow has to treat as a failed install.
    bool helperStarts = true;
    // The screen goes while the helper starts.
    bool screenGoesDuringInstall = false;

    // With `botHarness`, the launcher folder is the fake bot's.
    explicit Rig(bool botHarness = false)
    {
        backend.listen();
        if (botHarness)
            harness = std::make_unique<FakeBotHarness>();
        // Either the harness's folder or a subfolder of the temporary directory. QTemporaryDir
        // creates just its root, so the subfolder has to be made before anything is written into
        // it.
        install = harness ? harness->launcherDir() : temp.filePath("install");
        QDir().mkpath(install);
        process = std::make_unique<BotProcessService>(store.storage);
        UpdateServiceOptions options = test::updateServiceOptions(backend.baseUrl(), install, temp.path());
        options.helperStartLimit = 300ms;
        // The same clock goes into hooks(), so one advance() moves time for the service and for
        // the flow together.
        options.clock = &clock;
        // Reads the flags and `service` when it is called, not when it is created: tests set the
        // flags after building the Rig, and `service` is still null at this point. It is assigned
        // at the end of the constructor, before any flow can start the helper.
        options.helperStart = [this](const platform::HelperEnvironment &) -> qint64 {
            if (screenGoesDuringInstall)
                screen->shown = false;
            if (!helperStarts)
                throw std::runtime_error("no helper here");
            QFile log(service->launcherUpdatePaths().logFile);
            QDir().mkpath(QFileInfo(log).path());
            log.open(QIODevice::Append);
            log.write("2026-05-06 07:08:09.010 update helper started\n");
            return 4242;
        };
        service = std::make_unique<UpdateService>(api, store.storage, *process, std::move(options));
    }

    // Supplies the outside actions as log entries. restartLauncher stays unset here;
    // rolledBackInstallRestarts adds it for itself.
    UpdateFlowHooks hooks()
    {
        UpdateFlowHooks h;
        h.clock = &clock;
        // The lambda is a plain function that returns a member coroutine's task. Were it a
        // coroutine itself, it would read its capture through the closure object, which could be
        // destroyed with the hooks while the task is suspended; the member's frame holds just the
        // Rig pointer.
        h.openSite = [this](SitePage page) -> QCoro::Task<bool> { return opened(page); };
        h.closeLauncher = [this]() -> QCoro::Task<> { return closed(); };
        return h;
    }
    QCoro::Task<bool> opened(SitePage page)
    {
        // Logged as the number of the enumerator; manualCheck builds the same text from
        // SitePage::download.
        outside << QStringLiteral("site %1").arg(int(page));
        co_return true;
    }
    QCoro::Task<> restarted()
    {
        outside << QStringLiteral("restart");
        co_return;
    }
    QCoro::Task<> closed()
    {
        outside << QStringLiteral("close");
        co_return;
    }

    // Puts a release on the fake server; a second call replaces the first, which deferredUpdate
    // uses to move from 1.3.0 to 1.3.1. offer() returns the record, the extra fields are set on
    // this local copy, and so setRelease() has to store it again.
    void offerLauncher(const QString &version, bool mandatory = false, const QString &notes = {})
    {
        Json record = backend.releases().offer(backend.baseUrl(), "launcher", version, "launcher.zip", {launcherZip()});
        record["mandatory"] = mandatory;
        if (!notes.isEmpty())
            record["notes"] = notes.toStdString();
        backend.releases().setRelease("launcher", record);
    }
    // The archive is built from the same file set that installBot() writes to disk, so an
    // installed and an offered bot differ by their version alone.
    void offerBot(const QString &version)
    {
        backend.releases().offer(backend.baseUrl(), "bot", version, "bot.zip",
                                 {zipOf(withManifest(version, releaseFiles(version)))});
    }
    void installBot(const QString &version)
    {
        writeTree(install + "/bot", withManifest(version, releaseFiles(version)));
    }
    // Plays the trace left by an earlier launcher update, so call it before the flow runs. The
    // time stamp is the real current time, not the manual clock's.
    void storeRecord(const QString &version, int attempts, bool reported)
    {
        PendingLauncherUpdate record{version, QDateTime::currentDateTimeUtc(), attempts, reported};
        await(store.storage.setPendingLauncherUpdate(record.toJson()));
    }
    // Plays the report of a helper that failed; it can only express failure, as "ok" is fixed to
    // false. Both texts go into the JSON unescaped, so pass none with quotes or backslashes.
    void writeResult(const QString &version, const QString &error)
    {
        const QString path = service->launcherUpdatePaths().resultFile;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QStringLiteral(R"({"version":"%1","ok":false,"error":"%2"})").arg(version, error).toUtf8());
    }
    // Version of the postponed release, or "-" when there is none, which lets the data tables hold
    // both cases in one string column.
    QString deferred() const
    {
        const auto &value = service->deferredLauncherUpdate().value();
        return value ? value->version : QStringLiteral("-");
    }
    // Asks the service again on every call, so a test sees what the flow left behind and not a
    // value from before the run.
    std::optional<PendingLauncherUpdate> record() { return await(service->pendingLauncherUpdate()); }
};

NewsPost pinnedPost()
{
    NewsPost post;
    post.id = "p1";
    post.title = "Arena season";
    post.pinned = true;
    return post;
}

// Passed to the flow as its source of the news post and ready at once. Tests that pass {} in its
// place expect no news entry.
QCoro::Task<std::optional<NewsPost>> startupPostOf() { co_return pinnedPost(); }

} // namespace

// Most cases come as pairs of a _data table and a test that builds a fresh Rig for each row, so no
// release, record or log carries over. A test sets up server and disk first, awaits the whole
// flow, then compares the screen's log, the postponed version and the outside actions.
class TstUpdateFlows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected snack bars and dialog texts are English, so the language is fixed once, before
    // the first test runs.
    void initTestCase() { LocalizationScope::instance().setLocale(AppLocale{QStringLiteral("en"), {}, {}}); }

    // What a start shows, in order, for the previous update's record and the
    // server's launcher release; the news post comes last in every case.
    void startupFlow_data()
    {
        QTest::addColumn<QString>("record");  // version/attempts/reported, or empty
        QTest::addColumn<QString>("report");  // the helper's error, or empty
        QTest::addColumn<QString>("offered"); // version[!] (! mandatory), or empty
        // FailedChoice values kept as ints, which QFETCH can carry without registering the enum;
        // startupFlow() casts them back.
        QTest::addColumn<QList<int>>("failedAnswers");
        QTest::addColumn<QStringList>("events");
        // The postponed version after the flow, or "-" for none. No row scripts an offer answer,
        // so an offered release is answered with Later and ends up here.
        QTest::addColumn<QString>("deferred");
        // Whether the previous update's record is still stored after the flow.
        QTest::addColumn<bool>("recordLeft");

        const QString news = "news Arena season";
        // The record names 1.1.17, the version that is running, so the earlier update counts as
        // done: it is announced, its record is dropped, and the newer release gets an ordinary
        // offer.
        QTest::newRow("done update to 1.1.17, then 1.2.0 offered")
            << "1.1.17/1/0"
            << ""
            << "1.2.0" << QList<int>{}
            << QStringList{"snack Launcher updated to version 1.1.17", "offer 1.2.0 later=1 installer=0", news}
            << "1.2.0" << false;
        // The record names 1.2.0 while 1.1.17 runs, so that update failed. Retry leads to the
        // normal offer, and the record stays because the same release is still unfinished.
        QTest::newRow("failed 1.2.0, attempt 1, retry")
            << "1.2.0/1/0"
            << "disk full"
            << "1.2.0" << QList<int>{int(FailedChoice::retry)}
            << QStringList{"failed 1.2.0 retry=1 reason=disk full", "offer 1.2.0 later=1 installer=0", news} << "1.2.0"
            << true;
        // One failed attempt does not yet soften a mandatory release. The script still answers
        // Later, though the dialog was told not to allow it, which is why the release is
        // postponed.
        QTest::newRow("failed mandatory 1.2.0, attempt 1, retry: no Later")
            << "1.2.0/1/0"
            << ""
            << "1.2.0!" << QList<int>{int(FailedChoice::retry)}
            << QStringList{"failed 1.2.0 retry=1 reason=-", "offer 1.2.0 later=0 installer=0", news} << "1.2.0" << true;
        // Differs from the row above only in the attempt count: going from 1 to 2 turns later=0
        // installer=0 into later=1 installer=1, so a mandatory release that keeps failing does not
        // lock the user in.
        QTest::newRow("failed mandatory 1.2.0, attempt 2, retry: Later and installer")
            << "1.2.0/2/0"
            << ""
            << "1.2.0!" << QList<int>{int(FailedChoice::retry)}
            << QStringList{"failed 1.2.0 retry=1 reason=-", "offer 1.2.0 later=1 installer=1", news} << "1.2.0" << true;
        // At the third attempt the failure dialog loses Retry, and the release is postponed
        // without a second dialog, even though it is mandatory.
        QTest::newRow("failed 1.2.0, attempt 3: no Retry, no offer")
            << "1.2.0/3/0"
            << ""
            << "1.2.0!" << QList<int>{int(FailedChoice::later)} << QStringList{"failed 1.2.0 retry=0 reason=-", news}
            << "1.2.0" << true;
        QTest::newRow("failed 1.2.0, attempt 1, installer chosen: no offer")
            << "1.2.0/1/0"
            << ""
            << "1.2.0" << QList<int>{int(FailedChoice::download)} << QStringList{"failed 1.2.0 retry=1 reason=-", news}
            << "1.2.0" << true;
        // The trailing 1 marks the failure as already reported, so its dialog is skipped and the
        // offer comes straight away, still eased by the three attempts on record.
        QTest::newRow("reported failure of mandatory 1.2.0 at attempt 3: offer with Later and installer")
            << "1.2.0/3/1"
            << ""
            << "1.2.0!" << QList<int>{} << QStringList{"offer 1.2.0 later=1 installer=1", news} << "1.2.0" << true;
        // Later answers for the failed 1.2.0 and not for 1.2.1, so the newer release is offered
        // all the same. The attempts of 1.2.0 do not count for it (installer=0), and the old
        // record is dropped.
        QTest::newRow("failed 1.2.0, server now offers 1.2.1")
            << "1.2.0/1/0"
            << ""
            << "1.2.1" << QList<int>{int(FailedChoice::later)}
            << QStringList{"failed 1.2.0 retry=1 reason=-", "offer 1.2.1 later=1 installer=0", news} << "1.2.1"
            << false;
        QTest::newRow("mandatory release, first attempt: only Update")
            << ""
            << ""
            << "1.3.0!" << QList<int>{} << QStringList{"offer 1.3.0 later=0 installer=0", news} << "1.3.0" << false;
        QTest::newRow("nothing offered") << ""
                                         << ""
                                         << "" << QList<int>{} << QStringList{news} << "-" << false;
    }
    void startupFlow()
    {
        QFETCH(QString, record);
        QFETCH(QString, report);
        QFETCH(QString, offered);
        QFETCH(QList<int>, failedAnswers);
        QFETCH(QStringList, events);
        QFETCH(QString, deferred);
        QFETCH(bool, recordLeft);

        Rig rig;
        if (!record.isEmpty()) {
            // For example "1.2.0/2/0" gives version 1.2.0, two attempts, not yet reported. The
            // helper's report is written only together with a record, since it borrows the version
            // from it.
            const QStringList parts = record.split('/');
            rig.storeRecord(parts[0], parts[1].toInt(), parts[2] == "1");
            if (!report.isEmpty())
                rig.writeResult(parts[0], report);
        }
        if (!offered.isEmpty())
            rig.offerLauncher(QString(offered).remove('!'), offered.endsWith('!'));
        for (int answer : failedAnswers)
            rig.screen->failedAnswers.push_back(FailedChoice(answer));

        await(runStartupUpdateFlow(rig.screen, rig.service.get(), startupPostOf, {}, rig.hooks()));

        QCOMPARE(rig.screen->events, events);
        QCOMPARE(rig.deferred(), deferred);
        QCOMPARE(rig.record().has_value(), recordLeft);
        // No row accepts an update, so the launcher must not be told to close.
        QVERIFY(!rig.outside.contains("close"));
    }

    // A shown failure is stored as reported: the next start says nothing of it.
    void reportedFailureIsNotShownAgain()
    {
        Rig rig;
        // No release is on the server and no news source is passed, so the failure dialog is the
        // one thing the flow can show. It is answered with Later by default.
        rig.storeRecord("1.2.0", 1, false);
        await(runStartupUpdateFlow(rig.screen, rig.service.get(), {}, {}, rig.hooks()));
        QCOMPARE(rig.screen->events, QStringList{"failed 1.2.0 retry=1 reason=-"});
        QVERIFY(rig.record()->reported);

        // The second run uses the same service and storage and so stands for the next start;
        // clearing the log makes an empty list mean that this run stayed silent.
        rig.screen->events.clear();
        await(runStartupUpdateFlow(rig.screen, rig.service.get(), {}, {}, rig.hooks()));
        QCOMPARE(rig.screen->events, QStringList{});
    }

    // An accepted update starts the helper under the progress dialog and closes
    // the launcher, also when the screen went meanwhile; a refused start keeps
    // the release postponed and the flow goes on.
    void acceptedStartupUpdate_data()
    {
        QTest::addColumn<bool>("helperStarts");
        QTest::addColumn<bool>("screenGoes");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("outside");
        QTest::addColumn<QString>("deferred");
        // The helper has taken over, so the flow ends with the close: no news post follows and
        // nothing stays postponed.
        QTest::newRow("helper started") << true << false
                                        << QStringList{"offer 1.3.0 later=1 installer=0", "progress",
                                                       "progress closed 1"}
                                        << QStringList{"close"} << "-";
        // No "progress closed" entry: a screen that is gone gets no further calls. The close is
        // still requested, because the helper is already running and waits for nothing on the
        // screen.
        QTest::newRow("screen gone while the helper starts")
            << true << true << QStringList{"offer 1.3.0 later=1 installer=0", "progress"} << QStringList{"close"}
            << "-";
        // The progress dialog is closed again, the release goes back to postponed and the start
        // continues with the news post instead of closing.
        QTest::newRow("helper refused") << false << false
                                        << QStringList{"offer 1.3.0 later=1 installer=0", "progress",
                                                       "progress closed 1", "news Arena season"}
                                        << QStringList{} << "1.3.0";
    }
    void acceptedStartupUpdate()
    {
        QFETCH(bool, helperStarts);
        QFETCH(bool, screenGoes);
        QFETCH(QStringList, events);
        QFETCH(QStringList, outside);
        QFETCH(QString, deferred);
        Rig rig;
        rig.helperStarts = helperStarts;
        rig.screenGoesDuringInstall = screenGoes;
        rig.offerLauncher("1.3.0");
        rig.screen->offerAnswers.push_back(UpdateChoice::update);
        // Given a longer limit than the default, as this run really downloads and unpacks an
        // archive over the loopback server.
        await(runStartupUpdateFlow(rig.screen, rig.service.get(), startupPostOf, {}, rig.hooks()), 20000);
        QCOMPARE(rig.screen->events, events);
        QCOMPARE(rig.outside, outside);
        QCOMPARE(rig.deferred(), deferred);
    }

    // The bot step's snack bar: updated, failed, or nothing without a bot folder
    // or release; the news post is shown in every case, and "All news" asks for it.
    void startupBotStep_data()
    {
        QTest::addColumn<QString>("installed"); // empty: no bot folder
        QTest::addColumn<QString>("offered");   // empty: none; "bad": a broken archive
        QTest::addColumn<QStringList>("events");
        QTest::newRow("bot updated") << "1.0.0"
                                     << "1.2.0"
                                     << QStringList{"snack Bot updated to version 1.2.0", "news Arena season"};
        // The archive is offered as 1.2.0, newer than the installed 1.0.0, so the update is
        // attempted and fails on its content, not on the version check.
        QTest::newRow("bot update failed")
            << "1.0.0"
            << "bad" << QStringList{"snack Bot update failed — running current version", "news Arena season"};
        // A release alone is not enough: without a bot folder the start neither installs the bot
        // nor mentions it.
        QTest::newRow("no bot folder") << ""
                                       << "1.2.0" << QStringList{"news Arena season"};
        QTest::newRow("bot up to date") << "1.0.0"
                                        << "" << QStringList{"news Arena season"};
    }
    void startupBotStep()
    {
        QFETCH(QString, installed);
        QFETCH(QString, offered);
        QFETCH(QStringList, events);

        Rig rig;
        if (!installed.isEmpty())
            rig.installBot(installed);
        if (offered == "bad") {
            Json record = rig.backend.releases().offer(rig.backend.baseUrl(), "bot", "1.2.0", "bot.zip", {"not a zip"});
            rig.backend.releases().setRelease("bot", record);
        } else if (!offered.isEmpty()) {
            rig.offerBot(offered);
        }
        rig.screen->newsAnswer = NewsDialogAnswer::openAll;
        // Counts calls of the "All news" action; exactly one is expected in each row, whatever the
        // bot step did.
        int openAll = 0;
        std::function<void()> open = [&openAll] { ++openAll; };
        await(runStartupUpdateFlow(rig.screen, rig.service.get(), startupPostOf, open, rig.hooks()), 20000);
        QCOMPARE(rig.screen->events, events);
        QCOMPARE(openAll, 1);
    }

    // An interrupted bot swap (the folder moved aside, the new one not yet in
    // place) is repaired before the flow sends its first request.
    void botFolderRecoveredBeforeAnyRequest()
    {
        Rig rig;
        // Only bot.backup exists, with no bot folder beside it, which is the state between the two
        // moves of a swap.
        writeTree(rig.install + "/bot.backup", withManifest("1.0.0", releaseFiles("1.0.0")));
        QStringList botFolderAtRequest;
        // Notes the state of the bot folder at the moment a request is logged, for example
        // "/api/v1/updates/launcher bot". Looking after the flow would not show whether the repair
        // came first.
        QObject::connect(&rig.backend, &fake::FakeBackend::requestLogged, &rig.backend, [&](int index) {
            botFolderAtRequest << rig.backend.requests().at(index).path + " "
                    + (QFileInfo::exists(rig.install + "/bot/version.txt") ? "bot" : "no bot");
        });
        await(runStartupUpdateFlow(rig.screen, rig.service.get(), startupPostOf, {}, rig.hooks()), 20000);
        // Has to come before first(), which must not be called on an empty list.
        QVERIFY(!botFolderAtRequest.isEmpty());
        QCOMPARE(botFolderAtRequest.first(), "/api/v1/updates/launcher bot");
        QVERIFY(!botFolderAtRequest.filter("no bot").size());
        // The backup is moved back and not copied, so it must be gone while the bot folder holds
        // its exact files.
        QVERIFY(!QFileInfo::exists(rig.install + "/bot.backup"));
        QCOMPARE(readTree(rig.install + "/bot"), withManifest("1.0.0", releaseFiles("1.0.0")));
    }

    // A launcher install rolled back at start means the running files were
    // replaced: the launcher restarts, and nothing else of the flow runs.
    // Only restored files call for a restart: a copy cut short before it
    // changed a file, or one that was complete, leaves the running files be.
    void rolledBackInstallRestarts_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<bool>("restarts");
        // The journal names a file as replaced and has no closing C line, so the copy was cut
        // short and the old file has to come back. The other two rows each lack one half of that
        // condition.
        QTest::newRow("a file replaced") << QByteArray("V 1.2.0\nB launcher_bf\n") << true;
        QTest::newRow("nothing changed yet") << QByteArray("V 1.2.0\n") << false;
        QTest::newRow("complete") << QByteArray("V 1.2.0\nB launcher_bf\nC\n") << false;
    }
    void rolledBackInstallRestarts()
    {
        QFETCH(QByteArray, journal);
        QFETCH(bool, restarts);
        Rig rig;
        // The two scripts differ in one character, enough for readTree() to tell which one is in
        // the install folder afterwards.
        const QByteArray oldLauncher = "#!/bin/sh\nexit 0\n";
        const QByteArray newLauncher = "#!/bin/sh\nexit 1\n";
        writeTree(rig.install, {{"launcher_bf", newLauncher}});
        // Offered so that the later checks mean something: without the early restart the flow
        // would ask the server and show this release.
        rig.offerLauncher("1.2.0");
        const LauncherUpdatePaths paths = rig.service->launcherUpdatePaths();
        writeTree(paths.backupFolder, {{"launcher_bf", oldLauncher}});
        // The journal lies beside the backup folder, under its name plus ".journal", not inside
        // it.
        QFile file(paths.backupFolder + ".journal");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(journal);
        // Closing flushes the text to disk; the flow opens the file on its own and could otherwise
        // find it empty.
        file.close();
        UpdateFlowHooks hooks = rig.hooks();
        hooks.restartLauncher = [&rig]() -> QCoro::Task<> { return rig.restarted(); };

        await(runStartupUpdateFlow(rig.screen, rig.service.get(), startupPostOf, {}, hooks), 30000);

        QCOMPARE(rig.outside.contains("restart"), restarts);
        // Without a restart the new file must stay, even though the backup still holds the old
        // one.
        QCOMPARE(readTree(rig.install), FileTree({{"launcher_bf", restarts ? oldLauncher : newLauncher}}));
        if (restarts) {
            QCOMPARE(rig.outside, QStringList{"restart"});
            QCOMPARE(rig.screen->events, QStringList{});
            QCOMPARE(rig.backend.requests().size(), 0);
        }
        // Journal and backup are cleared in all three cases, so the next start does not find them
        // and repeat the rollback.
        QVERIFY(!QFileInfo::exists(paths.backupFolder + ".journal"));
        QVERIFY(!QFileInfo::exists(paths.backupFolder));
    }

    // Without the server nothing is shown but the news post.
    void startupWithoutNetwork()
    {
        Rig rig;
        rig.installBot("1.0.0");
        // The bot is installed, so the bot step has a reason to ask the server too. Neither failed
        // check may show a snack bar here, unlike the manual check, which reports the lost
        // connection.
        rig.backend.script(routes::updates, RouteScript{.fault = fake::Fault::drop});
        await(runStartupUpdateFlow(rig.screen, rig.service.get(), startupPostOf, {}, rig.hooks()), 20000);
        QCOMPARE(rig.screen->events, QStringList{"news Arena season"});
    }

    // A screen that goes while the offer is up ends the flow: the release is
    // postponed and nothing more is shown.
    void screenGoneDuringOffer()
    {
        Rig rig;
        rig.offerLauncher("1.3.0");
        // Update is answered on purpose: with the screen gone the flow must not act on it, so
        // there is no progress dialog, helper start or close.
        rig.screen->offerAnswers.push_back(UpdateChoice::update);
        rig.screen->duringOffer = [&rig] { rig.screen->shown = false; };
        await(runStartupUpdateFlow(rig.screen, rig.service.get(), startupPostOf, {}, rig.hooks()));
        QCOMPARE(rig.screen->events, QStringList{"offer 1.3.0 later=1 installer=0"});
        QCOMPARE(rig.deferred(), "1.3.0");
        QVERIFY(rig.outside.isEmpty());
    }

    void manualCheck_data()
    {
        QTest::addColumn<QString>("launcher"); // offered launcher release, or empty
        QTest::addColumn<QString>("bot");      // offered bot release, or empty
        QTest::addColumn<bool>("botRunning");
        QTest::addColumn<bool>("network");
        // An UpdateChoice as int. Rows that expect no offer pass 0 as a filler.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("deferred");
        QTest::newRow("no network") << "1.3.0"
                                    << "" << false << false << 0
                                    << QStringList{"snack Couldn't check for updates: no connection to the server"}
                                    << "-";
        // A bot release is on the server as well, yet nothing is shown of it: a launcher release
        // takes up the whole check, even when it is put off.
        QTest::newRow("launcher release, later") << "1.3.0"
                                                 << "1.2.0" << false << true << int(UpdateChoice::later)
                                                 << QStringList{"offer 1.3.0 later=1 installer=0"} << "1.3.0";
        // Choosing the installer opens the download page, and the release stays postponed because
        // nothing has been installed yet.
        QTest::newRow("launcher release, installer") << "1.3.0"
                                                     << "" << false << true << int(UpdateChoice::download)
                                                     << QStringList{"offer 1.3.0 later=1 installer=0"} << "1.3.0";
        QTest::newRow("launcher release, update")
            << "1.3.0"
            << "" << false << true << int(UpdateChoice::update)
            << QStringList{"offer 1.3.0 later=1 installer=0", "progress", "progress closed 1"} << "-";
        // Files of a running bot are not replaced, so the user is asked to stop it first and no
        // progress dialog opens.
        QTest::newRow("bot release while the bot runs")
            << ""
            << "1.2.0" << true << true << 0 << QStringList{"snack Bot 1.2.0 is available. Stop the bot and check again"}
            << "-";
        QTest::newRow("bot release installed")
            << ""
            << "1.2.0" << false << true << 0
            << QStringList{"progress", "progress closed 1", "snack Bot updated to version 1.2.0"} << "-";
        QTest::newRow("nothing new") << ""
                                     << "" << false << true << 0
                                     << QStringList{"snack You have the latest versions: launcher 1.1.17, bot 1.0.0"}
                                     << "-";
    }
    void manualCheck()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, bot);
        QFETCH(bool, botRunning);
        QFETCH(bool, network);
        QFETCH(int, answer);
        QFETCH(QStringList, events);
        QFETCH(QString, deferred);

        // A running bot needs the harness, whose folder then serves as the launcher folder; the
        // other rows do with a plain temporary one.
        Rig rig(botRunning);
        rig.installBot("1.0.0");
        if (!launcher.isEmpty())
            rig.offerLauncher(launcher);
        if (!bot.isEmpty())
            rig.offerBot(bot);
        // Started through the same BotProcessService that the update service was given, which is
        // how the check can learn that the bot runs.
        if (botRunning)
            QVERIFY(rig.harness->startBundled(*rig.process));
        if (!network)
            rig.backend.script(routes::updates, RouteScript{.fault = fake::Fault::drop});
        // Pushed in every row; where no offer is shown it just stays in the queue.
        rig.screen->offerAnswers.push_back(UpdateChoice(answer));

        await(runManualUpdateCheck(rig.screen, rig.service.get(), "en", rig.hooks()), 20000);
        QCOMPARE(rig.screen->events, events);
        QCOMPARE(rig.deferred(), deferred);
        // The answer alone does not decide this: rows without an offer carry the filler 0,
        // whatever choice that value names. A close is expected only if Update was chosen, a
        // launcher release existed and the server could be reached.
        QCOMPARE(rig.outside.contains("close"), answer == int(UpdateChoice::update) && !launcher.isEmpty() && network);
        QCOMPARE(rig.outside.contains(QStringLiteral("site %1").arg(int(SitePage::download))),
                 answer == int(UpdateChoice::download) && !launcher.isEmpty());
        if (botRunning)
            await(rig.process->stop(), 20000);
    }

    // The top-bar button: the server's current release replaces the remembered
    // one; a withdrawn release clears the button with the up-to-date snack bar;
    // a failed install keeps the release postponed.
    void deferredUpdate_data()
    {
        QTest::addColumn<QString>("server"); // the server's release now, or empty
        QTest::addColumn<bool>("helperStarts");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("deferred");
        QTest::addColumn<bool>("closes");
        // No offer appears in any row: pressing the button is already the answer, so the flow
        // begins with the progress dialog.
        QTest::newRow("same release") << "1.3.0" << true << QStringList{"progress", "progress closed 1"} << "-" << true;
        // The failure names 1.3.1, and 1.3.1 is what stays postponed, so the remembered 1.3.0 was
        // replaced before the install was tried.
        QTest::newRow("newer release on the server")
            << "1.3.1" << false
            << QStringList{"progress", "progress closed 1", "snack Could not update the launcher to version 1.3.1"}
            << "1.3.1" << false;
        // The progress dialog opens before the server has answered, so it has to be closed here
        // too, although there is nothing to install.
        QTest::newRow("release withdrawn")
            << "" << true
            << QStringList{"progress", "progress closed 1", "snack You have the latest launcher version: 1.1.17"} << "-"
            << false;
    }
    void deferredUpdate()
    {
        QFETCH(QString, server);
        QFETCH(bool, helperStarts);
        QFETCH(QStringList, events);
        QFETCH(QString, deferred);
        QFETCH(bool, closes);

        Rig rig;
        rig.helperStarts = helperStarts;
        rig.offerLauncher("1.3.0");
        // Fetched and postponed while the server still has 1.3.0. The server is changed
        // afterwards, so that the remembered release and the current one can differ.
        const auto remembered = await(rig.service->checkLauncherUpdate("en"));
        QVERIFY(remembered);
        rig.service->deferLauncherUpdate(remembered);
        if (server.isEmpty())
            rig.backend.releases().clearRelease("launcher");
        else
            rig.offerLauncher(server);

        await(runDeferredLauncherUpdate(rig.screen, rig.service.get(), "en", true, rig.hooks()), 20000);
        QCOMPARE(rig.screen->events, events);
        QCOMPARE(rig.deferred(), deferred);
        QCOMPARE(rig.outside.contains("close"), closes);
    }

    // Before the launcher closes, a running bot folder swap may finish, but the
    // close waits at most 120 s for it.
    void closeWaitsForBotSwap()
    {
        Rig rig;
        rig.offerLauncher("1.3.0");
        rig.service->deferLauncherUpdate(await(rig.service->checkLauncherUpdate("en")));
        // Only the flag is set; no swap is running and nothing will clear it, so the time limit is
        // the one way for the close to go ahead.
        rig.service->botSwapInProgress().set(true);
        bool done = false;
        // A coroutine lambda reads its captures through the closure, so it is kept in a named
        // variable that lives until the task is done.
        auto run = [&]() -> QCoro::Task<> {
            co_await runDeferredLauncherUpdate(rig.screen, rig.service.get(), "en", false, rig.hooks());
            done = true;
        };
        // Not awaited, because the test has to move the clock while the flow is suspended.
        auto task = run();
        // The log file shows that the helper start was reached. The clock must not move before
        // that, or the time would pass before the flow begins to wait for the swap.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(rig.service->launcherUpdatePaths().logFile), bf::test::kPatienceMs);
        // The log is written before the helper start returns, so the flow gets a little real time
        // to reach its wait and fix its deadline.
        QTest::qWait(50);
        // 119 s is just short of the 120 s limit, so the flow must still be waiting; the 2 s added
        // below make 121 s and release it.
        rig.clock.advance(119s);
        // Lets the event loop run, so that a close coming too early would have had the chance to
        // set `done`.
        QTest::qWait(20);
        QVERIFY(!done);
        rig.clock.advance(2s);
        QTRY_VERIFY(done);
        QCOMPARE(rig.outside, QStringList{"close"});
    }

    // The orderly close stops the bot before the window goes.
    void closeStopsTheBotFirst()
    {
        FakeWindowControl window;
        QStringList order;
        window.onDestroy = [&order] { order << "destroy"; };
        auto stop = [&order]() -> QCoro::Task<> {
            order << "stop";
            co_return;
        };
        AppState state(&window, stop);
        // closeForLauncherUpdate() is handed neither the state nor the window, so the state has to
        // be initialised before the call and disposed of after it.
        state.initState();
        await(closeForLauncherUpdate());
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(order, (QStringList{"stop", "destroy"}));
        state.dispose();
    }

    void dialogContent_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("shownNotes");
        QTest::addColumn<QString>("mandatoryLine");
        QTest::newRow("notes and mandatory") << "Faster start\n- fixes" << true << "Faster start\n- fixes"
                                             << "This update is mandatory.";
        // Notes of nothing but white space come out empty, so no blank notes area is laid out.
        QTest::newRow("blank notes") << " \n\t" << false << ""
                                     << "";
        // Laid out only up to the screens' bound.
        const QString notes = QStringLiteral("Faster start. ").repeated(80'000);
        // The text has 14 × 80,000 = 1,120,000 characters. Expected are the first 20,000 of them
        // followed by one ellipsis character, 20,001 in all.
        QTest::newRow("1 MB of notes") << notes << false << notes.left(20'000) + QChar(0x2026) << "";
    }
    void dialogContent()
    {
        QFETCH(QString, notes);
        QFETCH(bool, mandatory);
        QFETCH(QString, shownNotes);
        QFETCH(QString, mandatoryLine);
        UpdateInfo release;
        release.version = "1.3.0";
        release.notes = notes;
        release.mandatory = mandatory;
        const QVariantMap content = launcherOfferContent(release, false, false);
        QCOMPARE(content["body"].toString(), "Version 1.3.0 is ready to install. The launcher will restart.");
        QCOMPARE(content["notes"].toString(), shownNotes);
        QCOMPARE(content["mandatory"].toString(), mandatoryLine);

        // A missing reason is turned into the words "unknown reason" by the content function; the
        // scripted screen above logs its own "-" and never reaches this text.
        QCOMPARE(launcherFailedContent(true, std::nullopt, "1.2.0")["body"].toString(),
                 "The launcher is still on the previous version. Reason: unknown reason");
        QCOMPARE(launcherFailedContent(true, QString("disk full"), "1.2.0")["title"].toString(),
                 "Could not update the launcher to version 1.2.0");
    }
};

// Runs on a QCoreApplication, which gives the coroutines and timers an event loop without needing
// a display. The moc file included below belongs here because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TstUpdateFlows)
#include "tst_update_flows.moc"
