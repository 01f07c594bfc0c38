// The update dialogs, the top-bar button and the settings' check button on
// screen, over the loopback fake backend: each dialog answers its own request
// and closes only itself, the button follows the postponed release, the check
// button is busy while a check runs. With BF_SCREENSHOT_DIR set, `screenshots`
// saves each part light and dark.
#include "app_rig.h"
#include "support/coro_test.h"
#include "support/frames.h"
#include "support/quick_items.h"
#include "support/screenshot_rows.h"
#include "support/source_dir.h"
#include "support/zip_writer.h"

#include "l10n/localization_scope.h"
#include "services/updates/update_service.h"
#include "shared/ui/snack_bars.h"
#include "startup_update_flow.h"
#include "update_dialog_content.h"
#include "update_screen_bridge.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

// Tests run in a fresh world: init builds the rig, the temporary folder and the service, a test
// calls show() to load the harness, and cleanup takes all of it down. Nothing that uses the view
// may run before show(), as m_view is null until then.
class TestUpdateScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppRig> m_rig;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The service is built on *m_api, so cleanup drops this only after the rig.
    std::unique_ptr<UpdateApi> m_api;
    // Not owned: the service locator holds the service, and init looks the pointer up again for
    // each test.
    UpdateService *m_service = nullptr;
    int m_helperStarts = 0;
    std::unique_ptr<QQuickView> m_view;

    // False, with the failure recorded, when the harness does not load.
    [[nodiscard]] bool show(const QString &mode = QStringLiteral("dark"), QSize size = QSize(720, 560))
    {
        // The initial properties must be set before setSource, which creates the root object; set
        // later, `mode` would miss its creation.
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setInitialProperties({{QStringLiteral("mode"), mode}});
        m_view->resize(size);
        m_view->setSource(QUrl::fromLocalFile(test::sourceDir()
                                              + QStringLiteral("/tests/features/updates/UpdateScreensHarness.qml")));
        // qFail records the failure but does not leave the function, hence the explicit return.
        // Callers wrap show() in QVERIFY so that they stop too. value(0) yields an empty error
        // when the list is empty.
        if (m_view->status() != QQuickView::Ready) {
            QTest::qFail(qPrintable(m_view->errors().value(0).toString()), __FILE__, __LINE__);
            return false;
        }
        m_view->show();
        // Clicks and grabbed pictures need a window that is really on screen, so the result is
        // that of the exposure wait.
        return QTest::qWaitForWindowExposed(m_view.get(), bf::test::kPatienceMs);
    }
    // The harness screen's UpdateScreenModel, and the screen its flows run against.
    QObject *dialogs() const { return m_view->rootObject()->property("dialogs").value<QObject *>(); }
    ScreenPtr screenOf(QObject *model) const
    {
        // shared_from_this gives the caller a share in the bridge. A dialog coroutine that holds
        // it keeps the bridge alive even after the view and its QML are gone, which
        // screenGoneDismissesItsDialog depends on.
        auto *bridge = qobject_cast<UpdateScreenBridge *>(model->property("bridge").value<QObject *>());
        return bridge->shared_from_this();
    }
    QQuickItem *find(const QString &name) const
    {
        // Popups live in the window's overlay.
        return test::findItem(m_view->contentItem(), name);
    }
    bool shown(const QString &name) const
    {
        // An item that was never created and one that exists but is hidden both count as not
        // shown. isVisible also turns false when a parent is hidden.
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    void click(const QString &name)
    {
        // The QVERIFY macros return from this helper only: the calling test goes on to its next
        // line with the failure already recorded.
        QQuickItem *item = find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        // Until the scene rests a dialog's entrance may still move it.
        QVERIFY(test::settled(m_view.get(), [&] { return item->mapToScene(QPointF(0, 0)); }));
        // The centre is taken after the scene has settled, or the click could land where the item
        // was. An unscaled 120 by 40 button at (300, 200) is clicked at (360, 220).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        test::pointAndClick(m_view.get(), centre);
    }
    QVariantMap offer(bool mandatory, bool allowLater, bool offerInstaller) const
    {
        // Builds the content map that a data row carries; askOffer later reads the flags back out
        // of it, and uses the same version and notes.
        UpdateInfo release;
        release.version = QStringLiteral("1.3.0");
        release.notes = QStringLiteral("Faster start-up.\nThe log keeps its place while you read.");
        release.mandatory = mandatory;
        return launcherOfferContent(release, allowLater, offerInstaller);
    }
    void offerLauncher(const QString &version)
    {
        // The archive holds one small script named launcher_bf, the same file name as in the
        // executablePath that init sets.
        m_rig->backend.releases().offer(m_rig->backend.baseUrl(), QStringLiteral("launcher"), version,
                                        QStringLiteral("launcher.zip"),
                                        {test::buildZip({test::zipFile("launcher_bf", "#!/bin/sh\n")})});
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
        // The tests compare English texts such as "Checking…", so the language is fixed once
        // before the first of them.
        LocalizationScope::instance().setLocale(AppLocale{QStringLiteral("en"), {}, {}});
    }
    void init()
    {
        // Any warning, a QML binding error included, fails the test. Qt forgets the pattern when a
        // test function ends, so it is set for each one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_rig = std::make_unique<test::AppRig>(400ms);
        m_dir = std::make_unique<QTemporaryDir>();
        m_api = std::make_unique<UpdateApi>();
        UpdateServiceOptions options;
        // Base URL and folder are copied into the lambdas below, because these live on inside the
        // service after init has returned.
        const QString base = m_rig->backend.baseUrl();
        const QString folder = m_dir->path();
        options.backendUrl = [base] { return base; };
        options.botFolder = [folder] { return folder + QStringLiteral("/bot"); };
        options.localDataFolder = [folder] { return folder + QStringLiteral("/data"); };
        options.tempFolder = folder;
        options.runningVersion = QStringLiteral("1.1.17");
        // The launcher that the releases hold.
        options.executablePath = folder + QStringLiteral("/install/launcher_bf");
        // A stand-in helper that logs its start at once.
        m_helperStarts = 0;
        // The lambda reads m_service when the helper is started, not here, where it does not yet
        // point at the new service. The log's folder is created first because QFile::open does not
        // create directories.
        options.helperStart = [this](const platform::HelperEnvironment &) -> qint64 {
            ++m_helperStarts;
            QFile log(m_service->launcherUpdatePaths().logFile);
            QDir().mkpath(QFileInfo(log).path());
            log.open(QIODevice::Append);
            log.write("2026-05-06 07:08:09.010 update helper started\n");
            return 4242;
        };
        auto &l = serviceLocator();
        // The storage and bot process services are looked up here, so the rig has to be built
        // before this point. The options are moved away and must not be read afterwards.
        l.registerSingleton(std::make_unique<UpdateService>(*m_api, l.get<StorageService>(), l.get<BotProcessService>(),
                                                            std::move(options)));
        m_service = &l.get<UpdateService>();
    }
    void cleanup()
    {
        // The view goes first, so that its QML is destroyed while the rig still exists. The folder
        // goes last, since the service's paths lie inside it.
        m_view.reset();
        m_rig.reset();
        m_api.reset();
        m_dir.reset();
    }

    // Each dialog's buttons give its own answer; a tap outside closes only the
    // dialogs that allow it, and counts as later.
    void dialogAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("content");
        QTest::addColumn<QString>("press"); // a button's name, or "outside"
        QTest::addColumn<int>("answer");    // -1: still open
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("offer: update") << "offer" << offer(false, true, false) << "launcherUpdateNow" << 0
                                       << QStringList{"launcherUpdateNow", "launcherUpdateLater"};
        // Mandatory and "later" are separate flags: this offer is mandatory and still shows the
        // later button, as allowLater is true.
        QTest::newRow("offer: installer")
            << "offer" << offer(true, true, true) << "launcherUpdateInstaller" << 2
            << QStringList{"launcherUpdateNow", "launcherUpdateInstaller", "launcherUpdateLater"};
        QTest::newRow("offer: outside is later") << "offer" << offer(false, true, false) << "outside" << 1
                                                 << QStringList{"launcherUpdateNow", "launcherUpdateLater"};
        QTest::newRow("mandatory offer: outside does nothing")
            << "offer" << offer(true, false, false) << "outside" << -1 << QStringList{"launcherUpdateNow"};
        QTest::newRow("failed: retry") << "failed" << launcherFailedContent(true, QStringLiteral("disk full"), "1.2.0")
                                       << "launcherFailedRetry" << 0
                                       << QStringList{"launcherFailedRetry", "launcherFailedInstaller",
                                                      "launcherFailedLater"};
        // -2 stands for FailedChoice::later, which the test body resolves by name, so the row does
        // not depend on the enumerator's number.
        QTest::newRow("failed without retry: outside is later")
            << "failed" << launcherFailedContent(false, std::nullopt, "1.2.0") << "outside" << -2
            << QStringList{"launcherFailedInstaller", "launcherFailedLater"};
    }
    void dialogAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, content);
        QFETCH(QString, press);
        QFETCH(int, answer);
        QFETCH(QStringList, buttons);
        QVERIFY(show());
        // A popup's own name is not in the visual tree; its always-shown button is.
        const QString dialogName = kind == "offer" ? "launcherUpdateNow" : "launcherFailedInstaller";
        // Every button the dialog can have is looked at, so a button that should be absent fails
        // the row just as a missing one does.
        const QStringList all = kind == "offer"
            ? QStringList{"launcherUpdateNow", "launcherUpdateInstaller", "launcherUpdateLater"}
            : QStringList{"launcherFailedRetry", "launcherFailedInstaller", "launcherFailedLater"};

        // Declared before the task because the coroutine writes its answer through a reference to
        // it. It stays empty as long as the dialog is open.
        std::optional<int> got;
        auto task = kind == "offer" ? askOffer(screenOf(dialogs()), content, got)
                                    : askFailed(screenOf(dialogs()), content, got);
        // The request is made when the coroutine starts, but the popup needs the event loop to
        // appear, so its button is polled for.
        QTRY_VERIFY(shown(dialogName));
        for (const QString &name : all)
            QCOMPARE(shown(name), buttons.contains(name));
        if (press == "outside")
            QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(6, 6));
        else
            click(press);
        // That nothing happens cannot be polled for, so the dialog gets 100 ms in which it could
        // wrongly close. The button is then pressed to finish the coroutine before `got` goes out
        // of scope.
        if (answer == -1) {
            QTest::qWait(100);
            QVERIFY(shown(dialogName));
            QVERIFY(!got);
            click(dialogName);
            QTRY_VERIFY(got);
            return;
        }
        QTRY_VERIFY(got);
        // In the row "offer: installer" the answer must be 2 as written; in "failed without retry"
        // the -2 becomes int(FailedChoice::later).
        QCOMPARE(*got, answer == -2 ? int(FailedChoice::later) : answer);
        // The answer can arrive while the popup is still on its way out, so its disappearance is
        // awaited separately.
        QTRY_VERIFY(!shown(dialogName));
    }

    // The progress dialog closes itself only: a dialog opened above it stays.
    void progressClosesOnlyItself()
    {
        QVERIFY(show());
        auto screen = screenOf(dialogs());
        // The returned number names this one dialog; setProgress and closeProgressDialog take it,
        // so the close below cannot mean the offer on top.
        const int progress = screen->openProgressDialog();
        QTRY_VERIFY(shown("updateProgressBar"));
        // The bar is indeterminate until a first value arrives; 0.4 then switches it to a measured
        // bar.
        QVERIFY(find("updateProgressBar")->property("indeterminate").toBool());
        screen->setProgress(progress, 0.4);
        QTRY_VERIFY(!find("updateProgressBar")->property("indeterminate").toBool());
        std::optional<int> got;
        auto task = askOffer(screen, offer(false, true, false), got);
        QTRY_VERIFY(shown("launcherUpdateNow"));
        screen->closeProgressDialog(progress);
        QTRY_VERIFY(!shown("updateProgressBar"));
        QVERIFY(shown("launcherUpdateNow"));
        // Answering the offer ends its coroutine, which still refers to the local `got`.
        click("launcherUpdateLater");
        QTRY_VERIFY(got);
    }

    // A screen that goes ends its open dialog as dismissed.
    void screenGoneDismissesItsDialog()
    {
        QVERIFY(show());
        std::optional<int> got;
        // This offer has no later button and ignores taps outside, so the answer `later` can only
        // come from the screen's end.
        auto task = askOffer(screenOf(dialogs()), offer(true, false, false), got);
        QTRY_VERIFY(shown("launcherUpdateNow"));
        // The coroutine still holds its share of the bridge, so the answer has to come from the
        // view's destruction and not from the bridge's.
        m_view.reset();
        QTRY_VERIFY(got);
        QCOMPARE(*got, int(UpdateChoice::later));
    }

    // The top-bar button follows the postponed release; pressed after the server
    // withdrew it, the progress dialog closes, the button goes and the
    // up-to-date snack bar is shown.
    void launcherButtonFollowsThePostponedRelease()
    {
        QVERIFY(show());
        QVERIFY(!shown("launcherUpdateButton"));
        offerLauncher("1.3.0");
        // The check finds 1.3.0, newer than the running 1.1.17, and postponing that result is what
        // makes the button appear.
        m_service->deferLauncherUpdate(test::await(m_service->checkLauncherUpdate("en")));
        QTRY_VERIFY(shown("launcherUpdateAction"));
        QCOMPARE(find("launcherUpdateAction")->property("text").toString(), "Update");
        // Withdrawn before the press, so the check behind the button finds nothing to install. The
        // spy is also set up before the click, to miss no message.
        m_rig->backend.releases().clearRelease("launcher");
        QSignalSpy snacks(&SnackBars::instance(), &SnackBars::requested);
        click("launcherUpdateAction");
        QTRY_VERIFY(!shown("launcherUpdateButton"));
        QTRY_COMPARE(snacks.count(), 1);
        QCOMPARE(snacks[0][0].toString(), "You have the latest launcher version: 1.1.17");
        QVERIFY(!shown("updateProgressBar"));
        QVERIFY(!m_service->deferredLauncherUpdate().value());
    }

    // The screens' update ends the launcher through the close that the
    // application registered, once the helper has started.
    void launcherButtonInstallsThenClosesTheLauncher()
    {
        int closes = 0;
        UpdateFlowHooks hooks;
        // Only counts the call: a real close would end the test process. The co_return makes the
        // lambda a coroutine whose task is finished at once.
        hooks.closeLauncher = [&closes]() -> QCoro::Task<> {
            ++closes;
            co_return;
        };
        serviceLocator().registerSingleton(std::make_unique<UpdateFlowHooks>(std::move(hooks)));
        QVERIFY(show());
        offerLauncher("1.3.0");
        m_service->deferLauncherUpdate(test::await(m_service->checkLauncherUpdate("en")));
        QTRY_VERIFY(shown("launcherUpdateAction"));
        click("launcherUpdateAction");
        // One click covers the whole update up to the close, so the wait uses the long patience
        // limit instead of the default.
        QTRY_COMPARE_WITH_TIMEOUT(closes, 1, bf::test::kPatienceMs);
        QCOMPARE(m_helperStarts, 1);
        // The postponed release is cleared by an update that went through, as it is by one that
        // was withdrawn.
        QVERIFY(!m_service->deferredLauncherUpdate().value());
    }

    // Busy from the press to the check's end, also when it fails; a press while
    // busy sends nothing.
    void checkButtonIsBusyWhileChecking_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing new") << false << "You have the latest launcher version: 1.1.17";
        QTest::newRow("no connection") << true << "Couldn't check for updates: no connection to the server";
    }
    void checkButtonIsBusyWhileChecking()
    {
        QFETCH(bool, fails);
        QFETCH(QString, message);
        QVERIFY(show());
        // The answer is held back for 600 ms so that the busy state lasts long enough to be seen.
        // A dropped connection gives the failing row its message.
        fake::RouteScript slow;
        slow.delay = 600ms;
        if (fails)
            slow.fault = fake::Fault::drop;
        m_rig->backend.script(fake::routes::updates, slow);
        QSignalSpy snacks(&SnackBars::instance(), &SnackBars::requested);
        QQuickItem *button = find("checkUpdatesAction");
        QCOMPARE(button->property("text").toString(), "Check for updates");
        click("checkUpdatesAction");
        QTRY_COMPARE(button->property("text").toString(), "Checking…");
        QVERIFY(!button->isEnabled());
        // A press that reaches the busy screen's model anyway starts nothing.
        QObject *own = find("checkUpdatesDialogs")->property("model").value<QObject *>();
        QVERIFY(own->property("busy").toBool());
        // invokeMethod returns false if the model has no such method, so a renamed runManualCheck
        // fails here instead of passing as a press that did nothing.
        if (!fails)
            QVERIFY(QMetaObject::invokeMethod(own, "runManualCheck"));
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), bf::test::kPatienceMs);
        QCOMPARE(button->property("text").toString(), "Check for updates");
        // The snack bar may follow the button's return to enabled, so it is awaited on its own.
        QTRY_VERIFY(snacks.count() >= 1);
        QCOMPARE(snacks.last()[0].toString(), message);
        // The click and the direct call together must have led to one request.
        if (!fails)
            QCOMPARE(m_rig->backend.requestsTo(fake::routes::updates).size(), 1);
    }

    // Not a check: with BF_SCREENSHOT_DIR set it saves each part light and dark.
    void screenshots_data() { test::addScreenshotRows({"en", "de", "hi"}); }
    void screenshots()
    {
        QFETCH(QString, mode);
        QFETCH(QString, language);
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("BF_SCREENSHOT_DIR not set");
        test::await(m_rig->language().setLocale(AppLocale{language, {}, {}}));
        QVERIFY(show(mode, QSize(760, 620)));
        // All four parts are filled in by one arg call, so a percent sign in the folder is not
        // taken for a placeholder. Part "offer" in dark German becomes update-offer-dark-de.png.
        const QString name = QStringLiteral("%1/update-%2-%3-%4.png");
        auto save = [&](const QString &part) {
            // Gives transitions time to end before the picture is taken.
            QTest::qWait(300);
            QVERIFY(m_view->grabWindow().save(name.arg(dir, part, mode, language)));
        };
        auto screen = screenOf(dialogs());

        std::optional<int> got;
        auto offerTask = askOffer(screen, offer(true, true, true), got);
        save("offer");
        click("launcherUpdateLater");
        QTRY_VERIFY(got);

        // Without the reset the previous answer would satisfy the next wait at once.
        got.reset();
        auto failedTask =
            askFailed(screen, launcherFailedContent(true, QStringLiteral("the archive is damaged"), "1.2.0"), got);
        save("failed");
        click("launcherFailedLater");
        QTRY_VERIFY(got);

        const int progress = screen->openProgressDialog();
        screen->setProgress(progress, 0.62);
        save("progress");
        screen->closeProgressDialog(progress);

        NewsPost post;
        post.id = "p1";
        post.title = QStringLiteral("Arena season 3 is here");
        post.body = QStringLiteral("New rewards, a **faster** queue and fixes.\n\n- Ranked rooms\n- Daily tasks");
        post.pinned = true;
        post.publishedAt = UtcTime::fromDateTime(QDateTime::currentDateTimeUtc());
        // The news dialog gives no answer to `got`; its close button vanishing shows that it has
        // ended.
        auto newsTask = screen->showNewsDialog(post);
        save("news");
        click("startupNewsClose");
        QTRY_VERIFY(!shown("startupNewsClose"));

        offerLauncher("1.3.0");
        m_service->deferLauncherUpdate(test::await(m_service->checkLauncherUpdate("en")));
        // The stall is scripted only after the check above, which needs a real answer. The next
        // check then gets none, so the last picture shows the update button and the busy check
        // button together.
        fake::RouteScript stall;
        stall.fault = fake::Fault::stall;
        m_rig->backend.script(fake::routes::updates, stall);
        click("checkUpdatesAction");
        save("buttons");
    }

private:
    // Screen and content are taken by value because the coroutine outlives the call and its
    // temporaries; `got` is a reference and must outlive the coroutine.
    static QCoro::Task<> askOffer(ScreenPtr screen, QVariantMap content, std::optional<int> &got)
    {
        UpdateInfo release;
        release.version = QStringLiteral("1.3.0");
        release.notes = QStringLiteral("Faster start-up.\nThe log keeps its place while you read.");
        // The map carries `mandatory` as text, and an empty text means not mandatory.
        release.mandatory = !content["mandatory"].toString().isEmpty();
        const UpdateChoice choice = co_await screen->showLauncherUpdateDialog(release, content["allowLater"].toBool(),
                                                                              content["offerInstaller"].toBool());
        got = int(choice);
    }
    static QCoro::Task<> askFailed(ScreenPtr screen, QVariantMap content, std::optional<int> &got)
    {
        const QString body = content["body"].toString();
        // The reason is recovered from the English body text: what follows the first ": " is
        // taken, so a body ending in ": disk full" gives "disk full", and later colons stay in the
        // reason. A body ending in "unknown reason" gives nullopt.
        const bool known = !body.endsWith(QStringLiteral("unknown reason"));
        const std::optional<QString> reason = known ? std::optional<QString>(body.section(QStringLiteral(": "), 1))
                                                    : std::nullopt;
        const FailedChoice choice = co_await screen->showLauncherUpdateFailedDialog(content["canRetry"].toBool(),
                                                                                    reason, QStringLiteral("1.2.0"));
        got = int(choice);
    }
};

QTEST_MAIN(TestUpdateScreens)
#include "tst_update_screens.moc"
