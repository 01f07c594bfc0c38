// The sign-in, account, home and settings screens offscreen, against the fake
// backend: the whole root element in a 900 x 620 view. Any QML warning fails.
#include "app_rig.h"

#include "core/language/app_language.h"
#include "core/theme/app_palettes.h"
#include "features/auth/logout_stopping_bot.h"
#include "features/auth/verify_email_prompt_state.h"
#include "features/home/home_tab_request.h"
#include "l10n/app_localizations.h"
#include "shared/ui/qml_color.h"
#include "support/contrast.h"
#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/fake_bot_harness.h"
#include "support/frames.h"
#include "support/keyboard_focus.h"
#include "support/loopback.h"
#include "support/quick_items.h"
#include "support/screenshot_rows.h"
#include "support/text_drag.h"
#include "support/update_service_options.h"

#include "features/updates/update_screen_bridge.h"
#include "services/updates/update_service.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace bf;

// Each test gets a fresh rig from init() and follows one path: prepare the stored session, look,
// language or scripted replies, call show(), then await auth->restore(), which leads to the
// sign-in page or the home shell. What the start-up check should meet must be in place before
// restore(). The QVERIFY family returns only from the function it stands in, so after a failed
// check inside a helper the test goes on with its next line.
class TestScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppRig> m_rig;
    // Null until show() and again after cleanup(). The lookup helpers dereference it without a
    // check, so they may be called only after show(). Being declared after the rig, it is also
    // destroyed before it when the members go.
    std::unique_ptr<QQuickView> m_view;
    // How often the stop callback installed by init() has run in the current test. Sign-out tests
    // expect 0 after a cancel and exactly 1 after a confirmation.
    int m_stops = 0;
    // An update service's parts, for the screens that check for updates.
    std::unique_ptr<UpdateApi> m_updateApi;
    // Holds the install and scratch folders given to the update service, and deletes them from
    // disk when it goes. It is a member rather than a local because the registered service is
    // still there when the test function returns.
    std::unique_ptr<QTemporaryDir> m_updateDir;

    // Call this anew each time instead of keeping the reference: some tests and connectToBot()
    // replace the rig, which would leave a kept reference dangling.
    test::AppRig &rig() { return *m_rig; }

    // Builds a new view with the application root and waits until its window can take input. A
    // second call within one test destroys the former view, so item pointers taken from that one
    // are no longer valid.
    void show()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The root follows the size of the view, so a later m_view->resize() lays out the whole
        // screen again, as the tests at 800 x 560 need.
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(900, 620);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quenvale/App.qml")));
        // value(0) yields an empty error when the list is empty, so building the message cannot
        // read past the end even if the view is not ready for another reason.
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        // Active focus and key events need an active window, so the activation is asked for before
        // the wait; a test that types at once would otherwise send its keys to nothing.
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get(), bf::test::kPatienceMs));
    }

    // An item of the visual tree (popups included) by its object name, else
    // any object by name.
    template <typename T = QQuickItem>
    T *find(const QString &name) const
    {
        // The visual search applies only to items. Called as find<QObject>, as for dialogs, which
        // are popups and no QQuickItem themselves, the function goes straight to the search by
        // object ownership.
        if constexpr (std::is_same_v<T, QQuickItem>) {
            if (QQuickItem *item = test::findItem(m_view->contentItem(), name))
                return item;
        }
        // findChild looks through descendants only, so the root object itself is not found by its
        // own name. The result is null when nothing matches, which tests use to prove that a page
        // does not exist.
        return m_view->rootObject()->findChild<T *>(name);
    }
    // Looks below the content item of a popup, which is how a button of one dialog is told from
    // others. Null when the popup has no content item or the name is not below it.
    QQuickItem *findIn(QObject *popup, const QString &name) const
    {
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        return content ? content->findChild<QQuickItem *>(name) : nullptr;
    }
    // The named item once it is shown (null, failing the test, after the patience).
    QQuickItem *waitFor(const QString &name)
    {
        QQuickItem *shown = nullptr;
        if (QTest::qWaitFor(
                [&] {
            // The item is looked up again on every poll, because a page may be created only while
            // the wait runs; a pointer taken once before the loop would stay null.
            QQuickItem *item = find(name);
            shown = item && item->isVisible() ? item : nullptr;
            return shown != nullptr;
                },
                test::kPatienceMs))
            return shown;
        // This line also fails the test: init() makes every warning a failure. The caller still
        // gets null and keeps running, so callers that need the item check it with QVERIFY or pass
        // it to click().
        qWarning("not shown: %s", qPrintable(name));
        return nullptr;
    }

    // Until the layouts have placed it, an item may sit under another.
    void settle(QQuickItem *item)
    {
        // The position is taken in scene coordinates, so a move of any ancestor counts as movement
        // too, not just a move within the item's own parent.
        QVERIFY(test::settled(m_view.get(), [&] { return item->mapToScene(QPointF(0, 0)); }));
    }

    // Clicks as a user would, with the pointer at the item's centre. A null item fails here
    // instead of crashing, so the result of find() or waitFor() can be passed straight in. It
    // returns once the click is sent; the effect has to be awaited by the caller.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        // A click on a hidden or disabled control would be lost without a trace, so the item gets
        // time to become usable first.
        QTRY_VERIFY(item->isVisible() && item->isEnabled());
        settle(item);
        // The centre is worked out after settle(), else it could be the place the item has just
        // left. An unscaled item of 100 x 40 at (200, 300) is clicked at (250, 320).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        test::pointAndClick(m_view.get(), centre);
    }
    // An item without a text property gives an empty string, so this can be asked of arbitrary
    // items, as the search for the notice by its wording does.
    QString text(QQuickItem *item) const { return item->property("text").toString(); }
    // Recognises the snack bar by its properties, not by a name: it has currentText and its
    // showing is true. A combo box also has currentText, but a missing showing property reads as
    // false, so it is passed over. Empty when no bar is showing.
    QString snackText() const
    {
        for (auto *item : m_view->rootObject()->findChildren<QQuickItem *>()) {
            if (item->metaObject()->indexOfProperty("currentText") >= 0 && item->property("showing").toBool())
                return item->property("currentText").toString();
        }
        return {};
    }

    // Fills the fields by property, without key events, then presses the button. The sign-in page
    // must already be built. It returns before the backend has answered, so callers wait for
    // errorLine or homePage next.
    void signIn(const QString &email, const QString &password)
    {
        QQuickItem *emailField = waitFor(QStringLiteral("emailField"));
        emailField->setProperty("text", email);
        find(QStringLiteral("passwordField"))->setProperty("text", password);
        click(find(QStringLiteral("signInButton")));
    }

    // The home shell of a stored sign-in; with `offline` the start-up check fails.
    void startSignedIn(const QString &email, bool verified, bool offline = false)
    {
        // The session has to be stored, and the failing reply scripted, before restore() runs,
        // because that is where both are used. The verified flag is the stored one and decides
        // whether the account tab can offer the confirmation prompt.
        rig().storeSignedIn(email, verified);
        if (offline)
            rig().script(routes::check, 500);
        show();
        test::await(rig().auth->restore());
        QVERIFY(waitFor(QStringLiteral("homePage")));
    }
    // Rail positions as the tests use them: 0 bot, 1 tasks, 2 support, 3 news, 4 account, 5
    // settings. The call returns after the click, so a test that depends on the page waits for
    // currentTab() or for an item of that page.
    void openTab(int index) { click(find(QStringLiteral("rail%1").arg(index))); }

    // Theme mode and palette as the user chose them, before the root is shown.
    void chooseLook(const QString &theme, const QString &palette = QStringLiteral("mono"))
    {
        // Any theme name other than "light" selects dark, so a misspelt row would run as dark
        // without an error.
        test::await(serviceLocator().get<ThemeCubit>().setTheme(theme == QLatin1String("light") ? ThemeMode::light
                                                                                                : ThemeMode::dark));
        test::await(serviceLocator().get<PaletteCubit>().setPalette(palette));
    }
    // The result of the lookup is dereferenced unchecked, so the tag must belong to a language the
    // application knows. It works before the view exists and also on a shown screen, which then
    // retranslates.
    void chooseLanguage(const QString &tag) { test::await(rig().language().setLocale(languageForTag(tag)->locale)); }
    // Keeps the alpha channel, which the opacity checks rely on. An object without a colour gives
    // an invalid QColor.
    static QColor colorOf(QObject *item) { return item->property("color").value<QColor>(); }
    // A drop-down opened from the keyboard, the pointer away from where its
    // entries will be; its popup once open (null, failing the test, else).
    QObject *openByKeyboard(QQuickItem *combo)
    {
        // A pointer resting where the list opens would hover an entry and move the highlight, and
        // the keyboard steps that follow would then start from the wrong place.
        QTest::mouseMove(m_view.get(), QPoint(2, 2));
        combo->forceActiveFocus();
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        auto *popup = combo->property("popup").value<QObject *>();
        // A Qt Quick popup reports opened only once its enter transition has finished, while
        // visible is true from the start. Waiting for opened means positions and key handling are
        // those of the finished popup.
        if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, bf::test::kPatienceMs))
            return nullptr;
        return popup;
    }

    // Shows the root and lets restore() end on the sign-in page. That happens with nothing stored,
    // and also with a stored token the backend has revoked, so a test may prepare such a session
    // before calling this.
    void startSignedOut()
    {
        show();
        test::await(rig().auth->restore());
        waitFor(QStringLiteral("signInPage"));
    }

    // The screen side of the update flows, to show their dialogs.
    std::shared_ptr<UpdateScreen> updateScreen() const
    {
        // Finds the item whose runsStartupFlow is true and takes the bridge from its model. That
        // condition is tested first because the model is dereferenced at once, and other items
        // have none. Null until the item exists, which is why one caller polls it.
        // shared_from_this() lets the caller share ownership of the bridge.
        for (QQuickItem *item : m_view->rootObject()->findChildren<QQuickItem *>())
            if (item->property("runsStartupFlow").toBool())
                if (auto *bridge = qobject_cast<UpdateScreenBridge *>(
                        item->property("model").value<QObject *>()->property("bridge").value<QObject *>()))
                    return bridge->shared_from_this();
        return nullptr;
    }
    // A post with Markdown in its body, bold text and a list, so the dialog is shown with
    // formatted content. The publishing time is the moment of the call and differs between runs.
    static NewsPost pinnedPost()
    {
        NewsPost post;
        post.id = QStringLiteral("p1");
        post.title = QStringLiteral("Arena season 3 is here");
        post.body = QStringLiteral("New rewards, a **faster** queue and fixes.\n\n- Ranked rooms\n- Daily tasks");
        post.pinned = true;
        post.publishedAt = UtcTime::fromDateTime(QDateTime::currentDateTimeUtc());
        return post;
    }
    // A fresh rig whose channel is connected to the bundled fake bot.
    void connectToBot(test::FakeBotHarness &bot)
    {
        // The old rig is destroyed before the new one is built. Assigning the new one directly
        // would construct it first, with two rigs alive at once. Whatever was scripted or seeded
        // on the old rig is lost, so this call comes before seeding, choosing a look or showing a
        // view.
        m_rig.reset();
        m_rig = std::make_unique<test::AppRig>(std::chrono::milliseconds(1500), bot.url());
        QVERIFY(bot.startBundled(serviceLocator().get<BotProcessService>()));
        serviceLocator().get<WsService>().connect();
        // connect() only starts the connection. Returning before it stands would let a test look
        // at controls that are still disabled for want of a bot.
        QTRY_COMPARE_WITH_TIMEOUT(serviceLocator().get<WsService>().status(), WsStatus::connected,
                                  bf::test::kPatienceMs);
    }
    // Null while nothing in the window has the focus, so callers test it before they ask for its
    // name.
    QQuickItem *focused() const { return m_view->activeFocusItem(); }
    // The captions of the shown buttons cut although their button has the
    // room its label asks for.
    QStringList cutCaptions() const
    {
        // Walks the visible items, and for every truncated text climbs to the nearest ancestor
        // that has an object in its look property, taken here as the button. Each finding carries
        // the caption, the button's name and both widths, so a failed comparison with an empty
        // list already explains itself.
        QStringList cut;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            // A hidden item hides its children too, so the whole branch is left out and pages of
            // other tabs add nothing to the list.
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickText") && item->property("truncated").toBool()) {
                for (QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
                    if (at->property("look").value<QObject *>()) {
                        // Only a button with its full wanted width counts. At width 119.8 and
                        // implicit width 120, 120.3 >= 120 holds and the cut caption is reported;
                        // at width 100 it is not, because there the button itself was squeezed.
                        // The half pixel absorbs rounding.
                        if (at->width() + 0.5 >= at->implicitWidth())
                            cut << QStringLiteral("%1 (%2: %3 of %4)")
                                       .arg(item->property("text").toString(), at->objectName())
                                       .arg(at->width())
                                       .arg(at->implicitWidth());
                        // The climb ends at the first such ancestor, reported or not, so a button
                        // nested in another styled item is judged by its own width alone.
                        break;
                    }
                }
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(m_view->contentItem());
        return cut;
    }
    // Whether the item lies wholly inside the view of the page that scrolls it.
    static bool inViewOf(QQuickItem *item, QQuickItem *page)
    {
        // Mapping to the page itself, not to its moving content, gives a position relative to the
        // visible part, so the scroll offset is already included. With a page 500 high, an item
        // from 460 to 500.4 passes and one from 470 to 510 does not. Only the vertical direction
        // is checked.
        const QRectF area = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
        return area.top() >= -0.5 && area.bottom() <= page->height() + 0.5;
    }
    // The scroll bar shown beside a Flickable (null while there is none).
    QQuickItem *scrollBarOf(QQuickItem *flickable) const
    {
        // The bar is matched by the Flickable it belongs to, not by its place, so the bar of
        // another scrolling area is not taken by mistake.
        for (QQuickItem *item : m_view->contentItem()->findChildren<QQuickItem *>())
            if (item->inherits("QQuickScrollBar") && item->property("flickable").value<QQuickItem *>() == flickable)
                return item;
        return nullptr;
    }
    // Reads the index from the container of the pages, not from the rail, so it tells which page
    // is current whatever the rail highlights. Usable only while the home shell exists.
    int currentTab() const { return find(QStringLiteral("homePages"))->property("currentIndex").toInt(); }

private Q_SLOTS:
    // Runs once, before the first init(), so the variable is set by the time any rig is built.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }

    void init()
    {
        // Qt Test applies this to the current test function only, so it is repeated for each one
        // here. The pattern matches any text, which turns a QML binding warning, or the one raised
        // by waitFor(), into a failure.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_rig = std::make_unique<test::AppRig>();
        m_stops = 0;
        // Replaces the real stop by a counter, so confirming a sign-out ends no process and the
        // test can tell how often it was asked for. The co_return is what makes the lambda a
        // coroutine. It captures this, so cleanup() has to clear it again.
        setRegistryBotStop([this]() -> QCoro::Task<> {
            ++m_stops;
            co_return;
        });
    }
    // Runs after a failed test as well, so no test needs to tidy up before an early return. The
    // order matters: first the view, whose items use the services, then the callback, then the
    // rig, and last the parts the update service was given. Resetting something a test already
    // released does nothing.
    void cleanup()
    {
        m_view.reset();
        setRegistryBotStop({});
        m_rig.reset();
        m_updateApi.reset();
        m_updateDir.reset();
    }

    // Before restore() only the splash may exist, because it is not yet known which page comes
    // next. Afterwards the splash has to go and the e-mail field has to take the focus by itself.
    void splashThenSignInWithTheEmailFocused()
    {
        show();
        QVERIFY(find(QStringLiteral("splash")));
        QVERIFY(!find(QStringLiteral("signInPage")));
        test::await(rig().auth->restore());
        QQuickItem *emailField = waitFor(QStringLiteral("emailField"));
        QTRY_VERIFY(!find(QStringLiteral("splash")));
        QTRY_VERIFY(emailField->hasActiveFocus());
        // Its keyboard: e-mail characters, no capital first.
        QCOMPARE(emailField->property("inputMethodHints").value<Qt::InputMethodHints>(),
                 Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
        // Without a stored session nothing asks the account's backend; the
        // start-up flow after the first frame may have asked for the news.
        QVERIFY(rig().backend.requestsTo(fake::routes::check).isEmpty());
        QVERIFY(rig().backend.requestsTo(fake::routes::signIn).isEmpty());
        // Compares all recorded requests with those for the news, so both 0 == 0 and 1 == 1 pass,
        // while a request to any other route makes the left side larger and fails.
        QCOMPARE(rig().backend.requests().size(), rig().backend.requestsTo(fake::routes::news).size());
    }

    void failedSignInsShowTheirTextAndReenableTheFields_data()
    {
        // A status of 0 means that no status is scripted: the wrong password is refused by the
        // fake accounts themselves, and the stalled row gets a fault in place of a reply.
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "wrong" << 0 << false << "Invalid email or password";
        QTest::newRow("429") << FakeAccounts::kDemoPassword << 429 << false
                             << "Too many attempts. Wait a few minutes and try again";
        QTest::newRow("stalled server") << FakeAccounts::kDemoPassword << 0 << true
                                        << "Backend unreachable. Check the address and network";
    }
    void failedSignInsShowTheirTextAndReenableTheFields()
    {
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(bool, stall);
        QFETCH(QString, message);
        if (stall) {
            // The request gives up soon, as the product's own limit would.
            m_rig.reset();
            // The first rig is released before this one is built so that the two never exist
            // together. This must precede startSignedOut(), as the view uses the services of the
            // rig that is current when it is shown.
            m_rig = std::make_unique<test::AppRig>(std::chrono::milliseconds(1500));
        }
        startSignedOut();
        RouteScript script;
        if (status)
            script.status = status;
        if (stall)
            script.fault = Fault::stall;
        // The row with the wrong password scripts nothing, so its request goes through the fake
        // backend's normal handling. The script is set for one sign-in request only.
        if (status || stall)
            rig().backend.scriptOnce(routes::signIn, script);
        signIn(FakeAccounts::kConfirmed, password);
        QQuickItem *button = find(QStringLiteral("signInButton"));
        // The busy state is checked only in the stalled row, where the 1500 ms limit leaves time
        // to see it. In the other rows the answer may arrive before the label could be observed.
        if (stall) {
            QTRY_COMPARE(text(button), QStringLiteral("Signing in..."));
            QVERIFY(!button->isEnabled());
            QVERIFY(!find(QStringLiteral("emailField"))->isEnabled());
            QVERIFY(!find(QStringLiteral("passwordField"))->isEnabled());
        }
        QQuickItem *error = waitFor(QStringLiteral("errorLine"));
        QCOMPARE(text(error), message);
        // The fields have to be usable again as soon as the error is visible; there is no retry
        // here, so an error shown while they are still locked fails the test.
        QVERIFY(find(QStringLiteral("emailField"))->isEnabled());
        QVERIFY(find(QStringLiteral("passwordField"))->isEnabled());
        QCOMPARE(text(button), QStringLiteral("Sign in"));
        QVERIFY(button->isEnabled());
        // Pressed by the mouse, it shows no keyboard focus once enabled again.
        QVERIFY(!test::showsFocusRing(button));
    }

    void languageChangeRetranslatesTheErrorAndKeepsTypedText()
    {
        startSignedOut();
        signIn(FakeAccounts::kConfirmed, QStringLiteral("wrong"));
        QQuickItem *error = waitFor(QStringLiteral("errorLine"));
        QQuickItem *emailField = find(QStringLiteral("emailField"));
        test::await(rig().language().setLocale(AppLocale{QStringLiteral("hi"), {}, {}}));
        // The expected text is fetched again on each try, so it is the wording of the language in
        // force at that moment. Alone this would pass even if the language never changed, which is
        // why the next check rules out the English sentence.
        QTRY_COMPARE(text(error), AppLocalizations::of().authErrorInvalid());
        QVERIFY(text(error) != QStringLiteral("Invalid email or password"));
        // The same pointer proves that the page was retranslated in place. A rebuilt page would
        // have a new field and would have lost what the user typed.
        QCOMPARE(find(QStringLiteral("emailField")), emailField); // the page stays
        QCOMPARE(text(emailField), FakeAccounts::kConfirmed);
    }

    void revokedTokenOfAnUnconfirmedAccountPrefillsTheEmail()
    {
        rig().storeSignedIn(FakeAccounts::kUnconfirmed, false);
        // The session is stored first and its token revoked afterwards, both before restore(), so
        // the start-up check meets a token that the device still holds and the backend refuses.
        rig().backend.accounts().revokeAll(FakeAccounts::kUnconfirmed);
        startSignedOut();
        QQuickItem *emailField = find(QStringLiteral("emailField"));
        QCOMPARE(text(emailField), FakeAccounts::kUnconfirmed);
        QTRY_VERIFY(find(QStringLiteral("passwordField"))->hasActiveFocus());
        bool notice = false;
        // The notice is looked for by its wording, over every item of the page. Items without text
        // compare as empty, and |= keeps the result true once a visible match has been seen.
        for (auto *item : find(QStringLiteral("signInPage"))->findChildren<QQuickItem *>())
            notice |= item->isVisible() && text(item) == QStringLiteral("Email confirmed — please sign in again");
        QVERIFY(notice);
    }

    void signInShowsTheHomeShellAndARenewalKeepsIt()
    {
        startSignedOut();
        signIn(FakeAccounts::kConfirmed, FakeAccounts::kDemoPassword);
        // A QPointer turns null when its object is destroyed, so the later check can tell a kept
        // page from a rebuilt one even if the new page happened to reuse the same address.
        QPointer<QQuickItem> home = waitFor(QStringLiteral("homePage"));
        QVERIFY(!find(QStringLiteral("signInPage")));
        const QString before = rig().auth->session()->botToken;
        // With rotation on, the check made by refresh() brings a new bot token. The test needs
        // that real change of session, since an unchanged one would give the shell no reason to
        // rebuild.
        rig().backend.accounts().setRotateOnCheck(true);
        test::await(rig().auth->refresh());
        QVERIFY(rig().auth->session()->botToken != before);
        // Gives the event loop time for a deferred deletion or rebuild; checked right away, a page
        // about to be replaced would still look intact.
        QTest::qWait(50);
        QVERIFY(home);
        QCOMPARE(find(QStringLiteral("homePage")), home.data());
    }

    void aTabRequestBeforeTheHomePageIsHonouredAfterItsFirstFrame()
    {
        // The request is made before any view exists, so it has to be kept until the home page can
        // act on it. The page takes it after its first frame, hence the retrying comparison with
        // index 3 below.
        homeTabRequest().set(HomeTab::news);
        startSignedIn(FakeAccounts::kConfirmed, true);
        QQuickItem *home = find(QStringLiteral("homePage"));
        QQuickItem *pages = find(QStringLiteral("homePages"));
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 3);
        // The request is cleared once honoured. If it stayed set, it would still be pending for
        // the next home page.
        QCOMPARE(homeTabRequest().value(), std::nullopt);
        QVERIFY(home);
        // A request while the page exists switches at once.
        homeTabRequest().set(HomeTab::settings);
        // No retry here: on an existing page the switch has to have happened by the time set()
        // returns.
        QCOMPARE(pages->property("currentIndex").toInt(), 5);
    }

    void pagesAreBuiltOnceAndKeptAlive()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        // The settings page is already there before the test opens its tab. find() does not ask
        // for visibility, so this shows that the page was built, not that it is on screen.
        QPointer<QQuickItem> settings = find(QStringLiteral("settingsPage"));
        QVERIFY(settings);
        openTab(4);
        QTRY_VERIFY(find(QStringLiteral("accountEmail")) && find(QStringLiteral("accountEmail"))->isVisible());
        openTab(5);
        QTRY_VERIFY(settings->isVisible());
        openTab(0);
        // Leaving the tab must hide the page without destroying it. The QPointer and the
        // comparison below show that the same object is still in place, with whatever state it
        // holds.
        QTRY_VERIFY(!settings->isVisible());
        QVERIFY(settings);
        QCOMPARE(find(QStringLiteral("settingsPage")), settings.data());
    }

    void offlineBannerFollowsTheSession()
    {
        rig().storeSignedIn(FakeAccounts::kConfirmed, true);
        // The failing reply serves the start-up check and leaves an offline session. The later
        // refresh() is expected to succeed, which is what takes the banner away.
        rig().script(routes::check, 500);
        show();
        test::await(rig().auth->restore());
        QVERIFY(rig().auth->session()->offline);
        QQuickItem *banner = waitFor(QStringLiteral("offlineBanner"));
        openTab(5);
        // The tab is remembered after the switch to Settings, so that the renewed session can be
        // shown to change the banner alone and not to send the user back to another page.
        const int tab = find(QStringLiteral("homePages"))->property("currentIndex").toInt();
        test::await(rig().auth->refresh());
        QTRY_VERIFY(!banner->isVisible());
        QCOMPARE(find(QStringLiteral("homePages"))->property("currentIndex").toInt(), tab);
    }

    // Closes the dialog in three ways, by Cancel, by Escape and by a press outside. Each round
    // waits until the dialog is fully open and then until it is hidden, because input sent during
    // a transition might not reach it.
    void signOutCancelledByButtonOrEscapeNeverStopsTheBot()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(4);
        auto *dialog = find<QObject>(QStringLiteral("logoutDialog"));
        QVERIFY(dialog);

        click(waitFor(QStringLiteral("logoutButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(findIn(dialog, QStringLiteral("logoutCancel")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        click(find(QStringLiteral("logoutButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());

        click(find(QStringLiteral("logoutButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The point (5, 5) lies in the corner of the 900 x 620 window, away from the dialog.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); // outside
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // A stop wrongly started by one of the three rounds gets time to run before the counter is
        // read; checked at once, 0 would prove little.
        QTest::qWait(50);
        QCOMPARE(m_stops, 0);
        QVERIFY(rig().auth->session());
        QVERIFY(rig().tokenStored());
    }

    void signOutConfirmedStopsTheBotThenShowsSignIn()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(4);
        auto *dialog = find<QObject>(QStringLiteral("logoutDialog"));
        click(waitFor(QStringLiteral("logoutButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(findIn(dialog, QStringLiteral("logoutConfirm")));
        waitFor(QStringLiteral("signInPage"));
        // Read as soon as the sign-in page is up, so the bot has to be stopped before the page
        // changes, and only once for the one confirmation.
        QCOMPARE(m_stops, 1);
        QVERIFY(!rig().tokenStored());
        QVERIFY(!find(QStringLiteral("homePage")));
    }

    void offlineSessionShowsNoPrompt()
    {
        startSignedIn(FakeAccounts::kUnconfirmed, false, true);
        openTab(4);
        // Waiting for the account card first gives the next line its meaning: before the tab is
        // built, the prompt would be missing in any case.
        waitFor(QStringLiteral("accountEmail"));
        QVERIFY(!find(QStringLiteral("verifyPrompt")));
    }

    void resendFromTheAccountCard_data()
    {
        // The accepted resend starts the count-down and disables the button, while a failed one
        // must leave the button usable with its old label, so the user can try again without
        // waiting.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("202") << false
                             << "If the address isn't confirmed yet, the email will arrive within a couple of minutes. "
                                "Check your spam folder."
                             << "Resend in 60s" << false;
        QTest::newRow("refused port") << true << "Backend unreachable. Check the address and network"
                                      << "Resend email" << true;
    }
    void resendFromTheAccountCard()
    {
        QFETCH(bool, refused);
        QFETCH(QString, snack);
        QFETCH(QString, label);
        QFETCH(bool, enabled);
        startSignedIn(FakeAccounts::kUnconfirmed, false);
        openTab(4);
        QQuickItem *resend = waitFor(QStringLiteral("resendButton"));
        QCOMPARE(text(resend), QStringLiteral("Resend email"));
        QVERIFY(find(QStringLiteral("confirmedButton"))->isEnabled());
        // The address is changed only after the sign-in, so the session is restored normally and
        // only the resend meets the closed port, which refuses the connection at once instead of
        // timing out.
        if (refused)
            rig().authBackendUrl = QStringLiteral("http://127.0.0.1:%1").arg(test::closedLoopbackPort());
        click(resend);
        // The message is awaited, the label is then compared without a retry. In the accepted row
        // the label must therefore still read 60 seconds when the message is seen.
        QTRY_COMPARE(snackText(), snack);
        QCOMPARE(text(resend), label);
        QCOMPARE(resend->isEnabled(), enabled);
    }

    // A site page that opens says nothing; one that does not says so in a snack bar.
    void sitePagesThatDoNotOpenShowASnackBar()
    {
        startSignedOut();
        QQuickItem *createAccount = waitFor(QStringLiteral("createAccountButton"));
        click(createAccount);
        // The fake host records every attempt to open an address, failed or not, which is why the
        // count is 1 here and 2 after the refused attempt at the end.
        QTRY_COMPARE(rig().host.urls.opened.size(), 1);
        QTest::qWait(50);
        QCOMPARE(snackText(), QString());
        // From here on the fake host reports that the address could not be opened.
        rig().host.urls.result = false;
        click(createAccount);
        QTRY_COMPARE(snackText(), QStringLiteral("Couldn't open the website"));
        QCOMPARE(rig().host.urls.opened.size(), 2);
    }

    void settingsDialogOfTheSignInPageClosesTheUsualWays()
    {
        startSignedOut();
        click(find(QStringLiteral("settingsButton")));
        auto *dialog = find<QObject>(QStringLiteral("settingsDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        click(find(QStringLiteral("settingsButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void paletteCardsFillRowsOfThree()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(5);
        QQuickItem *selector = waitFor(QStringLiteral("paletteSelector"));
        QList<QQuickItem *> cards;
        // The order of the names is the order in which the cards are expected, since the checks
        // below derive row and column from the position in this list.
        for (const char *id : {"mono", "gold", "teal", "ruby", "emerald", "sapphire", "amber", "sakura", "ice"}) {
            cards << find(QStringLiteral("palette_") + QLatin1String(id));
            QVERIFY2(cards.last(), id);
        }
        QTRY_VERIFY(selector->width() > 0);
        // The last card is the one to wait for, as it stands at the end of the third row and moves
        // with changes in the rows above it.
        settle(cards[8]);
        // Three cards and two gaps of 12 share the row. A selector 624 wide gives (624 - 24) / 3 =
        // 200 for each card, with the columns starting at 0, 212 and 424.
        const qreal w = (selector->width() - 24) / 3;
        for (int i = 0; i < cards.size(); ++i) {
            QVERIFY(qAbs(cards[i]->width() - w) < 0.01);
            const QPointF at = cards[i]->mapToItem(selector, QPointF(0, 0));
            // Adding a half before the cut to int rounds to the nearest column, so small rounding
            // in the layout does no harm. With w = 200, x = 424 gives 424 / 212 + 0.5 = 2.5, so
            // column 2, as expected for i = 2, 5 and 8.
            QCOMPARE(int(at.x() / (w + 12) + 0.5), i % 3);
        }
        QVERIFY(cards[0]->y() < cards[3]->y() && cards[3]->y() < cards[6]->y());
        click(cards[1]);
        QTRY_COMPARE(serviceLocator().get<PaletteCubit>().state(), QStringLiteral("gold"));
        QTRY_VERIFY(cards[1]->property("selected").toBool());
        QVERIFY(!cards[0]->property("selected").toBool());
    }

    // A heading of Settings is selected by a drag and copied as shown.
    void aDragCopiesAHeading()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(5);
        QQuickItem *title = waitFor(QStringLiteral("paletteTitle"));
        QVERIFY(title);
        QCOMPARE(test::dragCopy(m_view.get(), title), QStringLiteral("Colour scheme"));
    }

    void languageAndThemeChoicesKeepTheTab()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(5);
        QQuickItem *language = waitFor(QStringLiteral("languageSelector"));
        QCOMPARE(language->property("currentText").toString(), QStringLiteral("English"));
        // Emits the signal a combo box sends when the user chooses, without opening the list.
        // Emitting it does not move the current index, so the "Deutsch" expected below can only
        // come from the language that was actually set.
        QMetaObject::invokeMethod(language, "activated", Q_ARG(int, 2)); // the user picks the third entry
        QTRY_COMPARE(serviceLocator().get<LocalizationCubit>().state().language, QStringLiteral("de"));
        QTRY_COMPARE(language->property("currentText").toString(), QStringLiteral("Deutsch"));
        // The choice has to reach the stored preferences as well, or it would be gone at the next
        // start.
        QTRY_COMPARE(rig().prefs->getString(QStringLiteral("locale_code")),
                     std::optional<QString>(QStringLiteral("de")));
        QCOMPARE(find(QStringLiteral("homePages"))->property("currentIndex").toInt(), 5);

        QQuickItem *mono = find(QStringLiteral("palette_mono"));
        // The preview is dark before any choice of theme in this test. After the click on the
        // light segment it has to turn light although the chosen palette stays the same.
        QVERIFY(mono->property("previewDark").toBool());
        QQuickItem *light = find(QStringLiteral("theme_light"));
        QVERIFY(light);
        click(light);
        QTRY_COMPARE(serviceLocator().get<ThemeCubit>().state(), ThemeMode::light);
        QTRY_VERIFY(!mono->property("previewDark").toBool());
        QVERIFY(mono->property("selected").toBool()); // the choice stays
        QCOMPARE(find(QStringLiteral("homePages"))->property("currentIndex").toInt(), 5);
    }

    // The settings dialog of the sign-in page and its language
    // drop-down have surfaces of their own, and the entries the pointer or the
    // keys highlight, and the current one, keep the palette's readable colours.
    void dialogAndDropDownAreOpaqueAndReadable_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("palette");
        // One row for each pair of theme and palette, read from the application's own list, so a
        // palette added there is tested without a change here.
        for (const char *theme : {"light", "dark"})
            for (const PaletteSet &set : AppPalettes::all())
                QTest::addRow("%s-%s", theme, qPrintable(set.id)) << QString::fromLatin1(theme) << set.id;
    }
    void dialogAndDropDownAreOpaqueAndReadable()
    {
        QFETCH(QString, theme);
        QFETCH(QString, palette);
        const PaletteSet &set = AppPalettes::byId(palette);
        const AppPalette &p = theme == QLatin1String("light") ? set.light : set.dark;
        // The look is set before the first frame, so no colour change is under way when the pixels
        // are compared.
        chooseLook(theme, palette);
        startSignedOut();
        click(find(QStringLiteral("settingsButton")));
        auto *dialog = find<QObject>(QStringLiteral("settingsDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto *surface = dialog->property("background").value<QQuickItem *>();
        QCOMPARE(colorOf(surface).alpha(), 255);
        // Away from the dialog's own content the window shows its surface alone,
        // nothing of the sign-in page behind it, also once it has settled.
        const QPoint inside = surface->mapToScene(QPointF(surface->width() - 40, surface->height() / 2)).toPoint();
        // The pixel on the screen is compared, not just the property: an opaque colour could still
        // be drawn with a fading opacity. The retry allows for the frames still to be drawn.
        QTRY_COMPARE(m_view->grabWindow().pixelColor(inside), colorOf(surface));
        QTest::qWait(250);
        QCOMPARE(m_view->grabWindow().pixelColor(inside), colorOf(surface));

        QQuickItem *combo = findIn(dialog, QStringLiteral("languageSelector"));
        QVERIFY(combo);
        auto *popup = openByKeyboard(combo);
        QVERIFY(popup);
        QCOMPARE(colorOf(popup->property("background").value<QQuickItem *>()).alpha(), 255);
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        // English is current and is entry 0, so one press of Down highlights entry 1. The two
        // entries looked up below stand for the current and the highlighted case.
        QTRY_COMPARE(combo->property("highlightedIndex").toInt(), 1);
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QQuickItem *current = test::findItem(list, QStringLiteral("comboEntry0"));
        QQuickItem *highlighted = test::findItem(list, QStringLiteral("comboEntry1"));
        QVERIFY(current && highlighted);
        QCOMPARE(colorOf(highlighted->property("background").value<QQuickItem *>()), argb(p.accentSoft));
        QCOMPARE(colorOf(test::findItem(highlighted, QStringLiteral("comboEntryText"))), argb(p.text));
        // The current entry has no fill of its own, so its text lies directly on the popup's
        // surface. That is why the contrast is measured against the surface as well as against the
        // highlight.
        QCOMPARE(colorOf(current->property("background").value<QQuickItem *>()).alpha(), 0);
        QCOMPARE(colorOf(test::findItem(current, QStringLiteral("comboEntryText"))), argb(p.text));
        QVERIFY(test::findItem(current, QStringLiteral("comboEntryCheck"))->isVisible());
        const QColor surfaceColor = colorOf(popup->property("background").value<QQuickItem *>());
        // The highlight colour may be translucent, so it is first laid over the popup's surface.
        // Measuring against the raw colour would give the contrast for something the user never
        // sees.
        const QColor soft = test::over(argb(p.accentSoft), surfaceColor);
        // 4.5 to 1 is the minimum that WCAG asks of normal-sized text at level AA.
        QVERIFY(test::contrast(argb(p.text), soft) >= 4.5);
        QVERIFY(test::contrast(argb(p.text), surfaceColor) >= 4.5);
        // The popup opens clear of its own field, several entries high.
        QTRY_VERIFY(popup->property("height").toReal() >= 120);
        auto *popupItem = popup->property("background").value<QQuickItem *>();
        const QRectF field = combo->mapRectToScene(QRectF(0, 0, combo->width(), combo->height()));
        const QRectF shownPopup = popupItem->mapRectToScene(QRectF(0, 0, popupItem->width(), popupItem->height()));
        // Both rectangles are in scene coordinates, since the field and the popup have different
        // parents. The retry on the height before this keeps a popup that is still growing from
        // passing by being small.
        QVERIFY2(!field.intersects(shownPopup),
                 qPrintable(QStringLiteral("field %1..%2, popup %3..%4")
                                .arg(field.top())
                                .arg(field.bottom())
                                .arg(shownPopup.top())
                                .arg(shownPopup.bottom())));
        // Enter takes the highlighted entry, as a click would.
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        // Entry 1 of the list is Russian, so the changed language shows that Enter took the
        // highlighted entry and not the current one.
        QTRY_COMPARE(rig().language().state().language, QStringLiteral("ru"));
    }

    // Every rail label fits its rail without a break inside a word, in
    // every language, selected and not, and selecting never resizes it.
    void railLabelsNeverBreakInsideAWord_data()
    {
        QTest::addColumn<QString>("language");
        for (const AppLanguage &language : appLanguages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }
    void railLabelsNeverBreakInsideAWord()
    {
        QFETCH(QString, language);
        chooseLanguage(language);
        startSignedIn(FakeAccounts::kConfirmed, true);
        QList<QQuickItem *> labels;
        for (int i = 0; i < 6; ++i)
            labels << test::findItem(find(QStringLiteral("rail%1").arg(i)), QStringLiteral("railLabel"));
        // The font sizes are noted once, before the loop opens any tab, and every later state is
        // compared with them. A label that shrinks or grows when selected would differ.
        QList<int> sizes;
        for (QQuickItem *label : labels)
            sizes << label->property("font").value<QFont>().pixelSize();
        for (int selected = 0; selected < 6; ++selected) {
            openTab(selected);
            QTRY_COMPARE(find(QStringLiteral("homePages"))->property("currentIndex").toInt(), selected);
            for (int i = 0; i < 6; ++i) {
                QQuickItem *label = labels[i];
                const QString text = label->property("text").toString();
                // A label may take at most one line for each word. Two words on two lines pass;
                // two words on three lines mean that one was split.
                const qsizetype words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
                QVERIFY2(label->property("lineCount").toInt() <= words, qPrintable(text));
                QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
                // A single long word that is not split keeps the line count right but may run over
                // the edge, and this catches that case.
                QVERIFY2(label->property("contentWidth").toReal() <= label->width(), qPrintable(text));
                QCOMPARE(label->property("font").value<QFont>().pixelSize(), sizes[i]);
            }
            // With BF_SCREENSHOT_DIR set: the rail with the first and the last tab selected.
            const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
            // Saving is a side product of the same run, so the pictures show states that have just
            // passed the checks. Without the variable the loop goes straight on.
            if (!dir.isEmpty() && (selected == 0 || selected == 5)) {
                QTest::qWait(100);
                const QImage rail = m_view->grabWindow().copy(0, 0, 90, 460);
                QVERIFY(rail.save(QStringLiteral("%1/rail-%2-%3.png").arg(dir, language).arg(selected)));
            }
        }
    }

    // Pressing the resend button starts the count-down without moving
    // either button, in short and long languages.
    void verifyPromptButtonsKeepTheirPlaces_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "ru"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void verifyPromptButtonsKeepTheirPlaces()
    {
        QFETCH(QString, language);
        chooseLanguage(language);
        startSignedIn(FakeAccounts::kUnconfirmed, false);
        openTab(4);
        QQuickItem *resend = waitFor(QStringLiteral("resendButton"));
        QQuickItem *confirmed = find(QStringLiteral("confirmedButton"));
        // Both buttons are measured only after the second one has come to rest, since a reference
        // taken during the layout would make the later exact comparison fail.
        settle(confirmed);
        const QString idle = text(resend);
        const QPointF resendAt = resend->mapToScene(QPointF(0, 0));
        const QPointF confirmedAt = confirmed->mapToScene(QPointF(0, 0));
        const qreal width = resend->width();
        click(resend);
        // The label shows 60 only during the first second, and the retry has to catch it in that
        // time.
        QTRY_COMPARE(text(resend), verifyResendLabel(60));
        // Makes sure the label really changed. If the idle text and the count-down were the same,
        // the unmoved buttons would prove nothing.
        QVERIFY(text(resend) != idle);
        settle(confirmed);
        // Exact equality on purpose: the button has to reserve the room for its longest label from
        // the start, so not even a small change of width is accepted.
        QCOMPARE(resend->width(), width);
        QCOMPARE(resend->mapToScene(QPointF(0, 0)), resendAt);
        QCOMPARE(confirmed->mapToScene(QPointF(0, 0)), confirmedAt);
    }

    // However the start-up news dialog closes, typing then goes to the e-mail field.
    void typingReachesTheEmailFieldAfterTheStartupDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("press outside") << "outside";
    }
    void typingReachesTheEmailFieldAfterTheStartupDialog()
    {
        QFETCH(QString, how);
        startSignedOut();
        QQuickItem *email = waitFor(QStringLiteral("emailField"));
        QVERIFY(email);
        // The item that runs the start-up flow may appear a little after the sign-in page, so the
        // bridge is polled before it is used.
        QTRY_VERIFY(updateScreen());
        // The result is kept but not awaited here, because the steps that close the dialog come
        // after this line.
        auto closed = updateScreen()->showNewsDialog(pinnedPost());
        // Made for the post and gone once closed.
        QPointer<QObject> dialog;
        // The dialog is created for the post, so it is looked up again on each try. The QPointer
        // turns null by itself when the dialog is deleted later.
        QTRY_VERIFY((dialog = find<QObject>(QStringLiteral("startupNewsDialog")))
                    && dialog->property("opened").toBool());
        if (how == QLatin1String("button"))
            click(findIn(dialog, QStringLiteral("startupNewsClose")));
        else if (how == QLatin1String("escape"))
            QTest::keyClick(m_view.get(), Qt::Key_Escape);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(m_view.get(), Qt::Key_Return);
        else
            QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Either state is fine: the dialog may already be deleted, or be hidden and waiting for
        // its deletion. Testing the pointer first keeps the second half from touching a deleted
        // object.
        QTRY_VERIFY(!dialog || !dialog->property("visible").toBool());
        // The keys go to the window and no field is clicked first, so the text arrives only if
        // closing the dialog gave the focus back to the e-mail field.
        test::typeText(m_view.get(), QStringLiteral("me@example.com"));
        QTRY_COMPARE(text(email), QStringLiteral("me@example.com"));
    }

    // At the smallest window the error line opens below the fields without
    // moving them, and the register hint stays whole, in the languages whose
    // lines are tallest or longest: in view, or, with the long network error
    // and a snack bar taking room, reached by scrolling the page to its end.
    void signInPageHoldsStill_data()
    {
        // The unreachable rows use a stalled request and a failing site link, so that the long
        // network error and a snack bar are on the page together.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("unreachable");
        for (const char *language : {"en", "ja", "zh-Hant", "hi"})
            QTest::newRow(language) << QString::fromLatin1(language) << false;
        for (const char *language : {"en", "ru", "de", "hi"})
            QTest::addRow("%s unreachable, snack bar", language) << QString::fromLatin1(language) << true;
    }
    void signInPageHoldsStill()
    {
        QFETCH(QString, language);
        QFETCH(bool, unreachable);
        if (unreachable) {
            // The request gives up soon, as the product's own limit would.
            m_rig.reset();
            m_rig = std::make_unique<test::AppRig>(std::chrono::milliseconds(1500));
            RouteScript script;
            script.fault = Fault::stall;
            rig().backend.scriptOnce(routes::signIn, script);
        }
        chooseLanguage(language);
        startSignedOut();
        // The view opens at 900 x 620 and is reduced here, before the reference position is taken;
        // the fields are allowed to move for the new size, but not for the error.
        m_view->resize(800, 560);
        QQuickItem *email = waitFor(QStringLiteral("emailField"));
        settle(email);
        const QPointF before = email->mapToScene(QPointF(0, 0));
        signIn(FakeAccounts::kConfirmed, unreachable ? FakeAccounts::kDemoPassword : QStringLiteral("wrong"));
        QQuickItem *error = waitFor(QStringLiteral("errorLine"));
        QVERIFY(error);
        settle(error);
        QCOMPARE(email->mapToScene(QPointF(0, 0)), before);
        // Climbs three parents from the error line to the Flickable around the form. This depends
        // on how the QML is nested, and the check of the type below fails plainly if a level is
        // added or removed.
        auto *scroller = qobject_cast<QQuickItem *>(error->parentItem()->parentItem()->parentItem());
        QVERIFY(scroller && scroller->inherits("QQuickFlickable"));
        if (unreachable) {
            rig().host.urls.result = false;
            click(find(QStringLiteral("createAccountButton")));
            QTRY_VERIFY(!snackText().isEmpty());
            // The page ends above the bar; what no longer fits is reached by
            // scrolling, and a thumb that stays says so before any scroll.
            QVERIFY(test::settled(m_view.get(), [&] { return scroller->property("contentHeight").toReal(); }));
            // Whether the content overflows depends on the language, so the scroll bar is demanded
            // only where there is something to scroll. Half a pixel is allowed for rounding.
            if (scroller->property("contentHeight").toReal() > scroller->height() + 0.5) {
                QQuickItem *bar = nullptr;
                QTRY_VERIFY((bar = scrollBarOf(scroller)));
                // A thumb that shows itself only briefly would still be visible right after it
                // appears. After this wait, full opacity means that it stays.
                QTest::qWait(300); // past the thumb's fade
                auto *thumb = bar->property("contentItem").value<QQuickItem *>();
                QVERIFY(bar->isVisible() && thumb);
                QCOMPARE(thumb->opacity(), 1.0);
            }
            // Scrolls to the very end. Content of 700 in a page of 520 gives 180; content of 480
            // would give -40, and the maximum with 0 keeps such a page at its top.
            scroller->setProperty("contentY",
                                  std::max<qreal>(0,
                                                  scroller->property("contentHeight").toReal() - scroller->height()));
        }
        QQuickItem *hint = find(QStringLiteral("registerHint"));
        QQuickItem *settings = find(QStringLiteral("settingsButton"));
        QVERIFY(test::settled(m_view.get(), [&] { return hint->mapToScene(QPointF(0, 0)); }));
        const QRectF shown = hint->mapRectToScene(QRectF(0, 0, hint->width(), hint->height()));
        const qreal end = scroller->mapToScene(QPointF(0, scroller->height())).y();
        // The hint has to end above both the page's lower edge and the settings button, whichever
        // is higher. With the page ending at 540 and the button starting at 520, the limit is
        // 520.5.
        QVERIFY2(
            shown.bottom() <= std::min(end, settings->mapToScene(QPointF(0, 0)).y()) + 0.5 && shown.top() >= 0,
            qPrintable(
                QStringLiteral("hint at %1 to %2, the page ends at %3").arg(shown.top()).arg(shown.bottom()).arg(end)));
        // A hint squeezed by the layout would still have a fitting rectangle, so its wanted height
        // is compared with the height it got.
        QVERIFY(hint->property("implicitHeight").toReal() <= hint->height() + 0.5);
        if (const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR"); !dir.isEmpty())
            QVERIFY(m_view->grabWindow().save(
                QStringLiteral("%1/sign-in-error-800x560-%2%3.png")
                    .arg(dir, language, unreachable ? QStringLiteral("-unreachable") : QString())));
    }

    // Tab reaches every rail tab in order, each shows its focus, and Enter opens it.
    void tabReachesEachRailTabAndEnterOpensIt()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        for (int tab = 0; tab < 6; ++tab) {
            QQuickItem *destination = find(QStringLiteral("rail%1").arg(tab));
            // Each search goes on from where the last one left the focus. The message names the
            // control that has it now, which shows where the tab order went astray.
            QVERIFY2(test::tabUntil(m_view.get(), [&](QQuickItem *item) { return item == destination; }),
                     qPrintable(QStringLiteral("rail %1 never focused; focus on %2")
                                    .arg(tab)
                                    .arg(focused() ? focused()->objectName() : QStringLiteral("nothing"))));
            QVERIFY(test::showsFocusRing(destination));
            // Even tabs are opened with Space and odd ones with Return, so one pass covers both
            // keys.
            QTest::keyClick(m_view.get(), tab % 2 ? Qt::Key_Return : Qt::Key_Space);
            QTRY_COMPARE(currentTab(), tab);
        }
    }

    // The rail as a tab bar: arrows on a focused tab, Ctrl+Tab and Ctrl+Shift+Tab from anywhere.
    void railStepsByArrowsAndCtrlTab_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        QTest::newRow("Down") << 2 << int(Qt::Key_Down) << int(Qt::NoModifier) << 3;
        QTest::newRow("Up") << 2 << int(Qt::Key_Up) << int(Qt::NoModifier) << 1;
        QTest::newRow("Down from the last wraps") << 5 << int(Qt::Key_Down) << int(Qt::NoModifier) << 0;
        QTest::newRow("Ctrl+Tab") << 2 << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 3;
        // Qt reports Shift together with Tab as the separate key Backtab, so the row sends that
        // key along with the Shift modifier.
        QTest::newRow("Ctrl+Shift+Tab") << 2 << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                        << 1;
        QTest::newRow("Ctrl+Shift+Tab from the first wraps")
            << 0 << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 5;
    }
    void railStepsByArrowsAndCtrlTab()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(from);
        QTRY_COMPARE(currentTab(), from);
        // The columns hold plain integers, and the key and the modifiers are turned back into
        // their Qt types here.
        QTest::keyClick(m_view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(currentTab(), to);
        // The focus has to move along with the selection, otherwise the next arrow key would start
        // again from the old tab.
        QCOMPARE(focused(), find(QStringLiteral("rail%1").arg(to)));
    }

    // Enter with nothing focused presses the primary action; Enter on a
    // focused button presses that one; Space alone does nothing; Escape cancels.
    void signOutDialogKeys_data()
    {
        // The keys are sent in order to the open dialog. The first Tab is expected on Cancel and
        // the second on the confirming button, so a new button or a changed order in the dialog
        // changes what these rows mean.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("outcome"); // "signed out", "cancelled" or "open"
        QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << "signed out";
        QTest::newRow("keypad Enter") << QList<int>{Qt::Key_Enter} << "signed out";
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << "open";
        QTest::newRow("Tab to Cancel, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << "cancelled";
        QTest::newRow("Tab twice to Sign out, Space")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << "signed out";
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << "cancelled";
    }
    void signOutDialogKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, outcome);
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(4);
        auto *dialog = find<QObject>(QStringLiteral("logoutDialog"));
        QVERIFY(dialog);
        click(waitFor(QStringLiteral("logoutButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        for (int key : keys) {
            QTest::keyClick(m_view.get(), Qt::Key(key));
            // After each Tab something must have the focus and show it, even in rows that go on
            // with another key.
            if (key == Qt::Key_Tab)
                QVERIFY(focused() && test::showsFocusRing(focused()));
        }
        if (outcome == QLatin1String("signed out")) {
            QVERIFY(waitFor(QStringLiteral("signInPage")));
            QCOMPARE(m_stops, 1);
            // Leaves here because signing out removes the session and the home page, so the checks
            // below would look at a dialog and a button that no longer belong to the screen.
            return;
        }
        if (outcome == QLatin1String("cancelled"))
            QTRY_VERIFY(!dialog->property("visible").toBool());
        // In the row where the dialog stays open there is no change to wait for, so a wrongly
        // closing dialog gets this time to show itself.
        QTest::qWait(100);
        QCOMPARE(dialog->property("visible").toBool(), outcome == QLatin1String("open"));
        QCOMPARE(m_stops, 0);
        QVERIFY(rig().auth->session());
        if (outcome == QLatin1String("cancelled")) // the focus returns to the button that opened it
            QCOMPARE(focused(), find(QStringLiteral("logoutButton")));
    }

    // Every button of the settings tab is reached by Tab and shows its focus:
    // the theme's segments, the palette cards, the About links and buttons.
    // Enter and Return press a focused button outside dialogs as Space does,
    // on the controls' template (Sign out) and on Qt Quick alone (Create account).
    void enterPressesAFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("create account, Return") << "createAccountButton" << int(Qt::Key_Return);
        QTest::newRow("create account, keypad Enter") << "createAccountButton" << int(Qt::Key_Enter);
        QTest::newRow("sign out, Return") << "logoutButton" << int(Qt::Key_Return);
        QTest::newRow("sign out, keypad Enter") << "logoutButton" << int(Qt::Key_Enter);
    }
    void enterPressesAFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        const bool signOut = button == QLatin1String("logoutButton");
        if (signOut) {
            startSignedIn(FakeAccounts::kConfirmed, true);
            openTab(4);
        } else {
            startSignedOut();
        }
        QVERIFY(waitFor(button));
        // The button is reached by Tab instead of being given the focus directly, so the test also
        // fails if it drops out of the tab order.
        QVERIFY(test::tabUntil(m_view.get(), [&](QQuickItem *item) { return item->objectName() == button; }));
        // A real Enter on the keypad carries the keypad modifier, and a handler may look at it, so
        // it is sent along with that key only.
        QTest::keyClick(m_view.get(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (signOut)
            QTRY_VERIFY(find<QObject>(QStringLiteral("logoutDialog"))->property("opened").toBool());
        else
            QTRY_COMPARE(rig().host.urls.opened.size(), 1);
    }

    // A page shown for the first time after a change of language lays out its
    // buttons for the new captions: none is cut where its button has room.
    void buttonLabelsAreWholeOnAPagesFirstShowing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char *language : {"ru", "de", "ja", "zh", "hi", "ko"})
            for (const QSize size : {QSize(800, 560), QSize(1600, 1000)})
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << size;
    }
    void buttonLabelsAreWholeOnAPagesFirstShowing()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        startSignedIn(FakeAccounts::kConfirmed, true);
        m_view->resize(size);
        // The language changes while the home shell is already on screen. Pages that have not been
        // shown yet were built with the old captions and have to fit the new ones the first time
        // they appear.
        chooseLanguage(language);
        for (const int tab : {4, 2, 3, 5, 1, 0}) {
            openTab(tab);
            QTRY_COMPARE(currentTab(), tab);
            QVERIFY(test::settled(m_view.get(), [&] { return find(QStringLiteral("homePages"))->implicitWidth(); }));
            QTest::qWait(50);
            // Comparing with an empty list makes a failure print the cut captions, with their
            // buttons and widths.
            QCOMPARE(cutCaptions(), QStringList());
        }
    }

    // Tab past the last palette card reaches the controls below the fold:
    // each stop is scrolled into view, on the way down and back up.
    void theFocusedControlIsScrolledIntoView()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(5);
        QQuickItem *page = waitFor(QStringLiteral("settingsPage"));
        QVERIFY(page);
        QVERIFY(waitFor(QStringLiteral("paletteSelector")));
        // A page that fits entirely would never scroll and would pass every check below, so
        // overflow is a condition of the test.
        QVERIFY(page->property("contentHeight").toReal() > page->height());
        // The focus starts on the last rail tab, given with the reason Tab, so the next presses
        // lead into the page as they would for a keyboard user.
        find(QStringLiteral("rail5"))->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *last = nullptr;
        // The loop normally ends when the focus leaves the settings page. The limit of 60 keeps a
        // closed circle of focus inside the page from running forever.
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(m_view.get(), Qt::Key_Tab);
            QQuickItem *item = focused();
            QVERIFY(item);
            if (!test::within(item, QStringLiteral("settingsPage")))
                break;
            last = item;
            QTRY_VERIFY2(inViewOf(item, page), qPrintable(item->objectName()));
        }
        QVERIFY(last);
        // Shows that the walk really moved the page. The start is originY and not simply 0,
        // because a Flickable may place the origin of its content elsewhere.
        QVERIFY(page->property("contentY").toReal() > page->property("originY").toReal());
        // The loop above ended on a control outside the page, so the focus is put back on the last
        // one inside before walking upwards.
        last->forceActiveFocus(Qt::TabFocusReason);
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(m_view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY2(inViewOf(focused(), page), qPrintable(focused()->objectName()));
        }
        // The keys scroll the page where the focused control leaves them.
        QTest::keyClick(m_view.get(), Qt::Key_End);
        // The end position is the content height less the page height, counted from the origin.
        // With 1400, 560 and an origin of 0 the page has to stop at 840.
        QTRY_COMPARE(page->property("contentY").toReal(),
                     page->property("contentHeight").toReal() - page->height() + page->property("originY").toReal());
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        QTRY_COMPARE(page->property("contentY").toReal(), page->property("originY").toReal());
    }

    void everySettingsControlShowsItsFocus()
    {
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(5);
        QVERIFY(waitFor(QStringLiteral("paletteSelector")));
        find(QStringLiteral("rail5"))->forceActiveFocus(Qt::TabFocusReason);
        // Collects the names of each focused item and of its ancestors, because the focus may land
        // on an unnamed or inner part, such as the press area of a palette card, while the known
        // name belongs to the item around it.
        QSet<QString> reached;
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(m_view.get(), Qt::Key_Tab);
            QQuickItem *item = focused();
            QVERIFY(item);
            // The first rail tab comes round again after the last control, which ends the walk
            // before its limit of 60 steps.
            if (item->objectName() == QLatin1String("rail0"))
                break;
            // Only buttons are asked for a focus ring. Other stops, such as the language box,
            // still count as reached but are not judged here.
            if (item->inherits("QQuickAbstractButton"))
                QVERIFY2(test::showsFocusRing(item),
                         qPrintable(
                             QStringLiteral("no focus shown on %1 %2")
                                 .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName())));
            for (QQuickItem *at = item; at; at = at->parentItem())
                if (!at->objectName().isEmpty())
                    reached.insert(at->objectName());
        }
        // These names cover the three theme segments and the first and last palette card; if the
        // walk ended early, the missing one is named in the failure.
        for (const char *name : {"theme_light", "theme_dark", "theme_system", "palette_mono", "palette_ice"})
            QVERIFY2(reached.contains(QLatin1String(name)), name);
        if (const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR"); !dir.isEmpty()) {
            test::findItem(find(QStringLiteral("palette_gold")), QStringLiteral("pressArea"))
                ->forceActiveFocus(Qt::TabFocusReason);
            QTest::qWait(300);
            QVERIFY(m_view->grabWindow().save(dir + QStringLiteral("/focus-palette-card.png")));
            find(QStringLiteral("theme_system"))->forceActiveFocus(Qt::TabFocusReason);
            QTest::qWait(300);
            QVERIFY(m_view->grabWindow().save(dir + QStringLiteral("/focus-theme-segment.png")));
        }
        // Space on the focused segment chooses it, with its focus in view.
        find(QStringLiteral("theme_light"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_COMPARE(serviceLocator().get<ThemeCubit>().state(), ThemeMode::light);
    }

    // The log panel stays dark in the light variant: its Auto-scroll box and
    // Clear button ring their focus in the panel's text colour, which stands
    // out from the panel at 3:1 or more, as the page's text colour would not.
    void theLogPanelsControlsShowTheirFocusOnThePanel_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("palette");
        for (const char *theme : {"light", "dark"})
            for (const char *palette : {"mono", "gold", "ice"})
                QTest::addRow("%s %s", theme, palette) << QString::fromLatin1(theme) << QString::fromLatin1(palette);
    }
    void theLogPanelsControlsShowTheirFocusOnThePanel()
    {
        QFETCH(QString, theme);
        QFETCH(QString, palette);
        chooseLook(theme, palette);
        startSignedIn(FakeAccounts::kConfirmed, true);
        openTab(0);
        QQuickItem *panel = waitFor(QStringLiteral("logPanel"));
        QVERIFY(panel);
        for (const char *name : {"autoScrollBox", "clearLogButton"}) {
            QQuickItem *control = find(QString::fromLatin1(name));
            QVERIFY(control);
            control->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(test::showsFocusRing(control));
            QQuickItem *ring = nullptr;
            // The ring is searched for below the control, and only a visible one counts, since a
            // ring may exist all the time and be hidden without focus.
            for (QQuickItem *item : control->findChildren<QQuickItem *>())
                if (item->objectName() == QLatin1String("focusRing") && item->isVisible())
                    ring = item;
            QVERIFY(ring);
            // The dotted name is a grouped property, which QObject::property() does not resolve,
            // so it is read through QQmlProperty.
            const QColor colour = QQmlProperty::read(ring, QStringLiteral("border.color")).value<QColor>();
            const double ratio = test::contrast(colour, colorOf(panel));
            // The ring is compared with the panel behind it and not with the page. The message
            // gives both colours and the ratio with two decimals.
            QVERIFY2(ratio >= 3.0,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                    .arg(QLatin1String(name), colour.name(), colorOf(panel).name())
                                    .arg(ratio, 0, 'f', 2)));
        }
        if (const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR"); !dir.isEmpty()) {
            find(QStringLiteral("autoScrollBox"))->forceActiveFocus(Qt::TabFocusReason);
            QTest::qWait(300);
            QVERIFY(
                m_view->grabWindow().save(QStringLiteral("%1/focus-auto-scroll-%2-%3.png").arg(dir, theme, palette)));
        }
    }

    // Not a check: with BF_SCREENSHOT_DIR set it saves the tabs at the smallest
    // and at a large window size, in light and dark, in seven languages:
    // Settings, Tasks with a row's panel open, Support and News.
    void tabScreenshots_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char *theme : {"light", "dark"})
            for (const char *language : {"en", "ru", "de", "ja", "zh", "hi", "ko"})
                for (const QSize size : {QSize(800, 560), QSize(1580, 980)})
                    QTest::addRow("%s-%s-%dx%d", theme, language, size.width(), size.height())
                        << QString::fromLatin1(theme) << QString::fromLatin1(language) << size;
    }
    void tabScreenshots()
    {
        QFETCH(QString, theme);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        // Skips before the bot is started, so an ordinary run spends no time on the 28 rows of two
        // themes, seven languages and two sizes.
        if (dir.isEmpty())
            QSKIP("BF_SCREENSHOT_DIR not set");
        test::FakeBotHarness bot;
        connectToBot(bot);
        // Seeding comes after connectToBot(), which replaces the rig and with it the backend that
        // holds the posts.
        rig().backend.news().seedDemo();
        // No image: nothing here serves one.
        for (auto &post : rig().backend.news().posts())
            post.json.erase("image_url");
        rig().backend.support().seedDemo(FakeAccounts::kConfirmed);
        chooseLook(theme);
        chooseLanguage(language);
        startSignedIn(FakeAccounts::kConfirmed, true);
        m_view->resize(size);
        // The news and the support messages are fetched explicitly, so the pages have their
        // content before the first picture and do not depend on when they would load it
        // themselves.
        test::await(rig().news->refresh());
        test::await(rig().support->refresh());
        const QString tag = QStringLiteral("%1-%2-%3x%4").arg(theme, language).arg(size.width()).arg(size.height());
        auto save = [&](const QString &screen) {
            QTest::qWait(500); // the layouts and the theme settle
            QVERIFY(m_view->grabWindow().save(QStringLiteral("%1/tab-%2-%3.png").arg(dir, screen, tag)));
        };
        openTab(5);
        waitFor(QStringLiteral("paletteSelector"));
        save(QStringLiteral("settings"));
        openTab(1);
        QVERIFY(waitFor(QStringLiteral("tasksList")));
        QTRY_VERIFY(find(QStringLiteral("header_arena")));
        click(find(QStringLiteral("header_arena")));
        QTRY_VERIFY(find(QStringLiteral("panel_arena"))->isVisible());
        save(QStringLiteral("tasks"));
        auto *tasks = find(QStringLiteral("tasksList"));
        // Puts the top of the panel 200 pixels below the top of the list. A panel at 600 within
        // the content gives a contentY of 400, so the row's header stays in the picture.
        tasks->setProperty("contentY",
                           find(QStringLiteral("panel_arena"))
                                   ->mapToItem(tasks->property("contentItem").value<QQuickItem *>(), QPointF(0, 0))
                                   .y()
                               - 200);
        save(QStringLiteral("tasks-panel"));
        openTab(2);
        waitFor(QStringLiteral("supportPage"));
        save(QStringLiteral("support"));
        openTab(3);
        waitFor(QStringLiteral("newsPage"));
        save(QStringLiteral("news"));
        // The view goes before the bot is stopped, so the screen does not react to the lost
        // connection. The stop is awaited while the harness, a local of this function, still
        // exists.
        m_view.reset();
        test::await(serviceLocator().get<BotProcessService>().stop());
    }

    // Not a check: with BF_SCREENSHOT_DIR set (and a real display for the
    // scripts' fonts) it saves the screens in light and dark, at the smallest
    // window, in the seven languages whose scripts and lengths differ most.
    void screenshots_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("language");
        for (const char *theme : {"light", "dark"})
            for (const char *language : {"en", "ru", "de", "ja", "zh", "hi", "ko"})
                QTest::addRow("%s-%s", theme, language) << QString::fromLatin1(theme) << QString::fromLatin1(language);
    }
    void screenshots()
    {
        QFETCH(QString, theme);
        QFETCH(QString, language);
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("BF_SCREENSHOT_DIR not set");
        test::await(serviceLocator().get<ThemeCubit>().setTheme(theme == QLatin1String("light") ? ThemeMode::light
                                                                                                : ThemeMode::dark));
        chooseLanguage(language);
        // The names are built from screen, theme and language, such as sign-in-dark-ja.png, so the
        // rows do not overwrite each other's pictures.
        auto save = [&](const QString &screen) {
            QTest::qWait(400); // the theme's colour change and the layouts settle
            QVERIFY(m_view->grabWindow().save(QStringLiteral("%1/%2-%3-%4.png").arg(dir, screen, theme, language)));
        };
        // Sign-in, with the error line of a wrong password.
        startSignedOut();
        m_view->resize(800, 560);
        signIn(FakeAccounts::kConfirmed, QStringLiteral("wrong"));
        waitFor(QStringLiteral("errorLine"));
        save(QStringLiteral("sign-in"));
        // Its settings dialog, then the language drop-down with the entry
        // below the current one highlighted by the keyboard.
        click(find(QStringLiteral("settingsButton")));
        auto *dialog = find<QObject>(QStringLiteral("settingsDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        save(QStringLiteral("sign-in-settings"));
        QVERIFY(openByKeyboard(findIn(dialog, QStringLiteral("languageSelector"))));
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        save(QStringLiteral("language-drop-down"));
        // Two presses are needed: the first closes the drop-down, the second the dialog below it.
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // The home shell on an offline session.
        m_view.reset();
        // A second view on the same rig. The session is stored after the view is shown, which is
        // early enough, since it is read only when restore() runs.
        show();
        m_view->resize(800, 560);
        // An offline session is what a failed start-up check leaves.
        rig().storeSignedIn(FakeAccounts::kUnconfirmed, false);
        rig().script(routes::check, 500);
        test::await(rig().auth->restore());
        waitFor(QStringLiteral("offlineBanner"));
        save(QStringLiteral("home-offline"));
        // The account tab of an online session with an unconfirmed e-mail.
        test::await(rig().cubit().refresh());
        openTab(4);
        waitFor(QStringLiteral("verifyPrompt"));
        save(QStringLiteral("account"));
        click(find(QStringLiteral("resendButton")));
        // Waits for the first second of the count-down, so that the button has changed before the
        // picture is taken.
        QTRY_COMPARE(text(find(QStringLiteral("resendButton"))), verifyResendLabel(60));
        save(QStringLiteral("account-countdown"));
        openTab(5);
        waitFor(QStringLiteral("paletteSelector"));
        save(QStringLiteral("settings"));
    }

    // Not a check: with BF_SCREENSHOT_DIR set it saves the snack bars of the
    // shell where they used to cover what comes next: the bot page's site
    // failure, the settings' update check, and a start-up message raised
    // under the news dialog (shown once the dialog closed).
    void snackBarScreenshots_data() { test::addScreenshotRows({"en", "de", "hi"}); }
    void snackBarScreenshots()
    {
        // The rows come from a shared helper, which has to provide columns named mode and language
        // for these two lines to work.
        QFETCH(QString, mode);
        QFETCH(QString, language);
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("BF_SCREENSHOT_DIR not set");
        // A connected bot, so that "Start task" is enabled, and an update
        // service for the settings' check.
        test::FakeBotHarness bot;
        connectToBot(bot);
        m_updateApi = std::make_unique<UpdateApi>();
        m_updateDir = std::make_unique<QTemporaryDir>();
        // Registered after connectToBot(), as a service put in before would belong to the
        // discarded rig, and before the screens that use it are shown.
        serviceLocator().registerSingleton(std::make_unique<UpdateService>(
            *m_updateApi, serviceLocator().get<StorageService>(), serviceLocator().get<BotProcessService>(),
            test::updateServiceOptions(rig().backend.baseUrl(), m_updateDir->filePath(QStringLiteral("install")),
                                       m_updateDir->filePath(QStringLiteral("scratch")))));
        chooseLook(mode);
        chooseLanguage(language);
        startSignedIn(FakeAccounts::kConfirmed, true);
        auto save = [&](const QString &screen) {
            QTest::qWait(400); // the snack bar's entrance and the theme settle
            QVERIFY(
                m_view->grabWindow().save(QStringLiteral("%1/snack-%2-%3-%4.png").arg(dir, screen, mode, language)));
        };
        // The bot page: its title opens the site, which fails here.
        openTab(0);
        // An enabled start button shows that the page has taken note of the connected bot, so the
        // picture shows the page in its normal state.
        QTRY_VERIFY(find(QStringLiteral("startButton"))->isEnabled());
        rig().host.urls.result = false;
        click(waitFor(QStringLiteral("siteTitle")));
        QTRY_VERIFY(!snackText().isEmpty());
        save(QStringLiteral("bot-site"));

        // The settings' check for updates, against the backend's "nothing new".
        openTab(5);
        QQuickItem *check = waitFor(QStringLiteral("checkUpdatesAction"));
        auto *settings = find(QStringLiteral("settingsPage"));
        // Scrolls the settings to their end to bring the update button into view before the click;
        // the maximum with 0 leaves a page that fits at its top.
        settings->setProperty("contentY",
                              std::max<qreal>(0, settings->property("contentHeight").toReal() - settings->height()));
        click(check);
        QTRY_VERIFY_WITH_TIMEOUT(!snackText().isEmpty() && check->isEnabled(), bf::test::kPatienceMs);
        save(QStringLiteral("settings-update-check"));

        // The start-up order: the bot step's message, then the news dialog over it.
        const std::shared_ptr<UpdateScreen> screen = updateScreen();
        QVERIFY(screen);
        openTab(0);
        // The message is raised first and the dialog opened directly after it, with no wait
        // between, so the message has to be held back and shown only once the dialog has closed.
        screen->snack(AppLocalizations::of().updBotUpdated(QStringLiteral("2.0.1")));
        auto news = screen->showNewsDialog(pinnedPost());
        QTRY_VERIFY(waitFor(QStringLiteral("startupNewsClose")));
        save(QStringLiteral("startup-news"));
        click(find(QStringLiteral("startupNewsClose")));
        // The text must be showing after the dialog is gone. If the message had run its time
        // beneath the dialog, nothing would be left to see here.
        QTRY_VERIFY(!snackText().isEmpty());
        save(QStringLiteral("startup-bot-updated"));
        m_view.reset();
        test::await(serviceLocator().get<BotProcessService>().stop());
    }
};

// Supplies main(), which creates the application object and runs the private slots as tests, each
// once for every row of the slot with the same name and _data. The moc file is included below
// because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
