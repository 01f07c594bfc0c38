// The Support tab offscreen over the support state and the loopback backend:
// the list signed out and in, the new-request form (validation, sending,
// failure, success), and one request (reply, close dialog, notes). With
// BF_SCREENSHOT_DIR set, `screenshots` saves the list, the form and a
// conversation, light and dark.
#include "app_rig.h"
#include "core/theme/app_palettes.h"
#include "shared/ui/shown_text.h"
#include "support/contrast.h"
#include "support/coro_test.h"
#include "support/frames.h"
#include "support/harness_view.h"
#include "support/keyboard_focus.h"
#include "support/quick_items.h"
#include "support/screenshot_rows.h"
#include "support/text_drag.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTextOption>
#include <QtTest>

#include <functional>
#include <memory>

using namespace bf;
using namespace std::chrono_literals;
using fake::FakeAccounts;

// Each test gets its own rig and builds its own view, so data rows share nothing. Tests drive the
// page through object names and dynamic properties, then check the result against the cubit, the
// fake desk or the backend's request log. The usual order is signIn(), show(), then openForm() or
// openTicket(), because the buttons and rows those two press are there only for a signed-in
// account. Changes made directly on the desk reach the page only through a refresh or a poll.
class TestSupportPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppRig> m_rig;
    // Null until a test calls show(), and every lookup helper below dereferences it. It is
    // declared after the rig, so default destruction also drops the page before the state behind
    // it.
    std::unique_ptr<QQuickView> m_view;

    test::AppRig &rig() { return *m_rig; }
    SupportCubit &cubit() { return *rig().support; }
    fake::FakeSupport &desk() { return rig().backend.support(); }

    // A failed QVERIFY in a helper normally returns from the helper alone, so the calling test
    // runs on after it. A second call builds the new view before the old one goes; a test that
    // needs the page gone first resets m_view itself.
    void show(const QString &mode = QStringLiteral("dark"))
    {
        m_view =
            test::showHarness(QStringLiteral("tests/features/support/SupportPageHarness.qml"), mode, QSize(812, 760));
        QVERIFY(m_view);
    }
    QQuickItem *find(const QString &name) const { return test::findItem(m_view->contentItem(), name); }
    // isVisible() is the effective visibility, so an item inside a hidden parent counts as not
    // shown. It says nothing about scrolling: a row outside the viewport still counts as shown.
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    // Reaches what is not an item, such as the view models and the dialog. A null result serves
    // the tests as the sign that the form or the request is not open.
    QObject *object(const QString &name) const { return test::findObject(m_view->contentItem(), name); }
    // Every visible item of that name in the visual tree, in its order.
    QList<QQuickItem *> all(const QString &name) const
    {
        QList<QQuickItem *> found;
        // Walks childItems() because delegates hang on the visual tree and need not be QObject
        // children of the page. The std::function captures itself by reference so that the lambda
        // can recurse. A parent is listed before its descendants, and the search goes on below a
        // match.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == name && child->isVisible())
                    found << child;
                collect(child);
            }
        };
        collect(m_view->contentItem());
        return found;
    }
    QQuickItem *focused() const { return m_view->activeFocusItem(); }
    // A missing item reads as an empty string, so a comparison with an expected text fails with a
    // message instead of crashing. A check for emptiness cannot tell the two cases apart.
    QString text(const QString &name) const { return find(name) ? find(name)->property("text").toString() : QString(); }
    // The login result is dropped because the cubit's state is what counts: a refused login shows
    // up as a timeout of the wait. Waiting for loading to end as well keeps the list's first fetch
    // from mixing with what the test does next.
    void signIn(const QString &email = FakeAccounts::kConfirmed)
    {
        (void)test::await(rig().auth->login(email, FakeAccounts::kDemoPassword));
        QTRY_VERIFY(cubit().state().signedIn && !cubit().state().loading);
    }
    // Presses the item with the pointer at its centre, so input takes the same route as a user's.
    // A disabled or hidden item is waited for and then fails the test. The item is looked up once,
    // so it must not be recreated during the waits.
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name));
        QTRY_VERIFY(item->isVisible() && item->isEnabled());
        // Until the scene rests the layouts may still move it.
        QVERIFY(test::settled(m_view.get(), [&] { return item->mapToScene(QPointF(0, 0)); }));
        // Computed only after the scene has settled; a position taken earlier could point at
        // whatever the layout has moved there since.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        test::pointAndClick(m_view.get(), centre);
    }
    // Needs a signed-in account, since the button is hidden otherwise. It returns once the form's
    // model exists, which is why callers use object("newTicketModel") without a null check.
    void openForm()
    {
        click(QStringLiteral("supportNew"));
        QTRY_VERIFY(object(QStringLiteral("newTicketModel")));
    }
    // The page with one request of the account open.
    void openTicket(const QString &status)
    {
        // The reference points into the desk's own store, so the id is copied out and the later
        // steps look the request up by it.
        fake::FakeTicket &ticket =
            desk().create(FakeAccounts::kConfirmed, "bot", "Stuck in the lobby", "It never presses Battle.");
        const QString id = ticket.id;
        desk().replyFromSupport(id, "Please send the log.");
        // Set after the reply, so the request carries the status the test asked for whatever the
        // reply did to it.
        desk().find(id)->status = status;
        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("ticketRow")));
        click(QStringLiteral("ticketRow"));
        // Opening the view and receiving the conversation are two steps, and hasDetail marks the
        // second. On a timeout the message tells which one is stuck: no view, no detail request
        // sent, or an error answered.
        QTRY_VERIFY2(object(QStringLiteral("ticketViewModel"))
                         && object(QStringLiteral("ticketViewModel"))->property("hasDetail").toBool(),
                     qPrintable(
                         QStringLiteral("request view %1, %2 detail requests, error \"%3\"")
                             .arg(object(QStringLiteral("ticketViewModel")) ? "open" : "not open")
                             .arg(rig().backend.requestsTo(fake::routes::supportTicket).size())
                             .arg(object(QStringLiteral("ticketViewModel"))
                                      ? object(QStringLiteral("ticketViewModel"))->property("errorText").toString()
                                      : QString())));
    }

private Q_SLOTS:
    // Runs once before the first init(), so every rig of the run is built with this directory in
    // the environment.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }
    void init()
    {
        // Turns any warning, QML binding errors included, into a failure. Qt Test forgets these
        // patterns after each test function, so the call belongs here and not in initTestCase().
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_rig = std::make_unique<test::AppRig>();
        // Emptied before the cubit starts, so the tests can count requests from zero and take
        // first() as the one they made.
        desk().clear();
        cubit().start();
        // The first load must be over before the test begins, or its requests would end up in the
        // counts of a test that reads the log.
        QTRY_VERIFY(!cubit().state().loading);
    }
    void cleanup()
    {
        // The page goes first because its QML is bound to the state the rig owns; the other order
        // would leave live bindings on destroyed objects for a moment.
        m_view.reset();
        m_rig.reset();
    }

    void signedOutShowsTheContactsAndTheHintOnly()
    {
        show();
        QTRY_VERIFY(shown(QStringLiteral("telegramCard")));
        QVERIFY(shown(QStringLiteral("maxCard")));
        QVERIFY(shown(QStringLiteral("signInHint")));
        QVERIFY(!shown(QStringLiteral("supportNew")));
        // The start has already fetched the contacts, so the log is cleared to count only what the
        // refresh button sends.
        rig().backend.clearLog();
        click(QStringLiteral("supportRefresh"));
        QTRY_COMPARE(rig().backend.requestsTo(fake::routes::supportContacts).size(), 1);
        QCOMPARE(rig().backend.requestsTo(fake::routes::supportTickets).size(), 0);

        // The page is already on screen here, unlike in most tests, so this checks that it follows
        // a sign-in without being rebuilt.
        signIn();
        QTRY_VERIFY(shown(QStringLiteral("supportEmpty")));
        QVERIFY(!shown(QStringLiteral("signInHint")));
    }

    void formValidation_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("subjectError");
        QTest::addColumn<bool>("bodyError");
        QTest::newRow("empty") << ""
                               << "" << true << true;
        // Four characters long, yet expected to fail: blanks around the subject do not count,
        // which leaves one letter. The three letters of "abc" in the next row are enough.
        QTest::newRow("spaces and a letter") << "   a"
                                             << "text" << true << false;
        QTest::newRow("blank body") << "abc"
                                    << " \n " << false << true;
        QTest::newRow("valid") << "abc"
                               << "text" << false << false;
    }
    void formValidation()
    {
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(bool, subjectError);
        QFETCH(bool, bodyError);
        signIn();
        show();
        openForm();
        QObject *form = object(QStringLiteral("newTicketModel"));
        // Written straight into the model, so the rules are tested apart from the text fields;
        // typing has its own test below.
        form->setProperty("subject", subject);
        form->setProperty("body", body);
        // Nothing shows before the first press of "Send".
        QVERIFY(form->property("subjectError").toString().isEmpty());
        click(QStringLiteral("formSend"));
        QTRY_COMPARE(!form->property("subjectError").toString().isEmpty(), subjectError);
        QCOMPARE(!form->property("bodyError").toString().isEmpty(), bodyError);
        if (subjectError || bodyError) {
            // That nothing was sent cannot be waited for, so a wrongly sent request gets 50 ms to
            // reach the desk before the check.
            QTest::qWait(50);
            QVERIFY(desk().tickets().isEmpty());
            // Then the errors follow every keystroke.
            form->setProperty("subject", QStringLiteral("abc"));
            // Checked without a retry: the error has to be gone as soon as the property is
            // written. In the "blank body" row the subject had no error before either, so the step
            // only shows that none appears.
            QVERIFY(form->property("subjectError").toString().isEmpty());
            return;
        }
        // Success opens the new request, first in the list.
        QTRY_VERIFY(shown(QStringLiteral("ticketView")));
        QCOMPARE(desk().tickets().size(), 1);
        QCOMPARE(cubit().state().tickets.first().id, desk().tickets().first().id);
        QCOMPARE(desk().tickets().first().subject, QStringLiteral("abc"));
    }

    // Typing goes to the form's first text field as soon as it shows, and a
    // request of the list opens from the keyboard.
    void theKeyboardReachesTheFormAndTheList()
    {
        signIn();
        show();
        openForm();
        // No click comes before the typing, so the letters arrive in the subject only if the form
        // itself gave that field the focus.
        test::typeText(m_view.get(), QStringLiteral("Lobby"));
        QTRY_COMPARE(object(QStringLiteral("newTicketModel"))->property("subject").toString(), QStringLiteral("Lobby"));
        click(QStringLiteral("formCancel"));

        desk().create(FakeAccounts::kConfirmed, "bot", "Stuck in the lobby", "It never presses Battle.");
        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("ticketRow")));
        // Tabs through the page until the focus is within a row, with 20 as the bound, so a row
        // that cannot be reached gives null instead of an endless loop.
        QQuickItem *row = test::tabUntil(
            m_view.get(), [](QQuickItem *item) { return test::within(item, QStringLiteral("ticketRow")); }, 20);
        QVERIFY(row);
        QVERIFY(test::showsFocusRing(row));
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_VERIFY(shown(QStringLiteral("ticketView")));
    }

    // The topic drop-down's highlighted and current entries read well in
    // both themes and every palette.
    void topicEntriesReadInEveryLook()
    {
        signIn();
        show();
        openForm();
        QQuickItem *box = find(QStringLiteral("categoryField"));
        QVERIFY(box);
        for (const char *mode : {"light", "dark"}) {
            for (const PaletteSet &set : AppPalettes::all()) {
                // The look changes on the running engine, so one open form serves every pair of
                // mode and palette, and the colours must follow through their bindings.
                QVERIFY(test::applyLook(m_view->engine(), QLatin1String(mode), set.id));
                const test::DropDownContrast c = test::dropDownContrast(box);
                const QByteArray where = QByteArray(mode) + ' ' + set.id.toLatin1();
                QVERIFY2(c.failure.isEmpty(), qPrintable(c.failure));
                // 4.5 to 1 is the WCAG AA minimum for normal text. The entry that is both current
                // and highlighted is measured on its own, since its text and background may pair
                // differently than in either state alone.
                QVERIFY2(c.current >= 4.5, where.constData());
                QVERIFY2(c.highlighted >= 4.5, where.constData());
                QVERIFY2(c.currentHighlighted >= 4.5, where.constData());
            }
        }
    }

    void sendingDisablesTheFormAndA429ShowsItsText()
    {
        signIn();
        show();
        openForm();
        QObject *form = object(QStringLiteral("newTicketModel"));
        form->setProperty("subject", QStringLiteral("The bot stops"));
        form->setProperty("body", QStringLiteral("In the arena lobby."));
        // The delay keeps the request in flight for 300 ms, long enough for the polling checks to
        // catch the form while it is sending. The script answers one request only.
        rig().backend.scriptOnce(fake::routes::supportCreate, {.status = 429, .delay = 300ms});
        click(QStringLiteral("formSend"));
        QTRY_VERIFY(form->property("sending").toBool());
        for (const char *name : {"formBack", "categoryField", "subjectField", "bodyField", "formSend", "formCancel"})
            QVERIFY2(!find(QLatin1String(name))->isEnabled(), name);
        QTRY_VERIFY(!form->property("sending").toBool());
        // The failure must leave the form as it was: the typed subject is still there and the
        // button is on again, so the user can retry without typing anew.
        QCOMPARE(text(QStringLiteral("formError")), QStringLiteral("Too many requests — try again in an hour"));
        QCOMPARE(form->property("subject").toString(), QStringLiteral("The bot stops"));
        QVERIFY(find(QStringLiteral("formSend"))->isEnabled());
    }

    // A renewal or a pre-launch check that signs out takes the home page
    // with it: what was typed comes back for the same account only.
    void aTypedTicketSurvivesAForcedSignOut_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same account") << FakeAccounts::kConfirmed << true;
        QTest::newRow("another account") << FakeAccounts::kUnconfirmed << false;
    }
    void aTypedTicketSurvivesAForcedSignOut()
    {
        QFETCH(QString, account);
        QFETCH(bool, kept);
        // Created before the sign-in so that the list already holds it and the reply draft below
        // belongs to a request that exists.
        const QString id = desk().create(FakeAccounts::kConfirmed, "bot", "Stuck", "In the lobby.").id;
        signIn();
        show();
        openForm();
        QObject *form = object(QStringLiteral("newTicketModel"));
        form->setProperty("category", 2);
        form->setProperty("subject", QStringLiteral("Half written"));
        form->setProperty("body", QStringLiteral("The bot stops"));
        // Stored through the cubit because the form is open and the request's view is not; a reply
        // typed in the view is expected back from the same place at the end.
        cubit().setReplyDraft(id, QStringLiteral("A reply"));
        test::await(rig().auth->logoutRevoked());
        QTRY_VERIFY(shown(QStringLiteral("signInHint")));
        QVERIFY(!object(QStringLiteral("newTicketModel")));
        // Destroys the page and its models while the rig lives on, so whatever returns after the
        // next sign-in can only come from the state outside the page.
        m_view.reset();

        signIn(account);
        show();
        if (!kept) {
            // Waits for the signed-in list first; looking for the form's model straight away would
            // pass merely because the page is not ready yet.
            QTRY_VERIFY(shown(QStringLiteral("supportNew")));
            QVERIFY(!object(QStringLiteral("newTicketModel")));
            openForm();
            QVERIFY(object(QStringLiteral("newTicketModel"))->property("subject").toString().isEmpty());
            QVERIFY(cubit().replyDraft(id).isEmpty());
            return;
        }
        // Nobody presses the button for a new request here: the kept draft alone has to bring the
        // form back.
        QTRY_VERIFY(object(QStringLiteral("newTicketModel")));
        form = object(QStringLiteral("newTicketModel"));
        QCOMPARE(form->property("category").toInt(), 2);
        QCOMPARE(form->property("subject").toString(), QStringLiteral("Half written"));
        QCOMPARE(form->property("body").toString(), QStringLiteral("The bot stops"));
        // Cancel drops the draft; the reply waits in its request.
        click(QStringLiteral("formCancel"));
        QTRY_VERIFY(shown(QStringLiteral("ticketRow")));
        QVERIFY(cubit().newTicketDraft().isEmpty());
        click(QStringLiteral("ticketRow"));
        QTRY_VERIFY(object(QStringLiteral("ticketViewModel")));
        QCOMPARE(object(QStringLiteral("ticketViewModel"))->property("replyText").toString(),
                 QStringLiteral("A reply"));
    }

    void replies()
    {
        signIn();
        show();
        openTicket(QStringLiteral("waiting_user"));
        QObject *ticket = object(QStringLiteral("ticketViewModel"));
        QVERIFY(ticket);
        // Taken before any sending, so the check at the end proves that exactly one message was
        // added over three presses: one blank, one failed and one accepted.
        const int before = int(desk().tickets().first().messages.size());
        ticket->setProperty("replyText", QStringLiteral("   "));
        click(QStringLiteral("replySend"));
        // A blank reply should send nothing, which can only be checked after giving a wrong
        // request some time to appear.
        QTest::qWait(100);
        QCOMPARE(rig().backend.requestsTo(fake::routes::supportReply).size(), 0);

        // A failed reply keeps the text and shows the failure.
        ticket->setProperty("replyText", QStringLiteral("Here is the log"));
        // Scripted for one request, so the second press of the same button gets the backend's
        // normal answer and the kept text goes through.
        rig().backend.scriptOnce(fake::routes::supportReply, {.status = 503});
        click(QStringLiteral("replySend"));
        QTRY_VERIFY(shown(QStringLiteral("ticketError")));
        QCOMPARE(text(QStringLiteral("ticketError")), QStringLiteral("No connection to the server — try again later"));
        QCOMPARE(ticket->property("replyText").toString(), QStringLiteral("Here is the log"));

        click(QStringLiteral("replySend"));
        QTRY_VERIFY(ticket->property("replyText").toString().isEmpty());
        QCOMPARE(desk().tickets().first().messages.size(), before + 1);
        QVERIFY(!shown(QStringLiteral("ticketError")));
    }

    // Tab and Shift+Tab leave a multi-line field as they leave any other
    // (no tab is typed), and Ctrl+Enter asks for the text to be sent.
    void multiLineFieldsPassTabOnAndCtrlEnterSends_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next");
        QTest::newRow("a request's reply") << "replyField"
                                           << "replySend";
        QTest::newRow("a new request's details") << "bodyField"
                                                 << "formSend";
    }
    void multiLineFieldsPassTabOnAndCtrlEnterSends()
    {
        QFETCH(QString, field);
        QFETCH(QString, next);
        signIn();
        show();
        const bool reply = field == QLatin1String("replyField");
        if (reply)
            openTicket(QStringLiteral("waiting_user"));
        else
            openForm();
        QQuickItem *frame = find(field);
        QVERIFY(frame);
        // The named item is the frame around the editor, so the editor is found by its Qt class,
        // which both TextEdit and TextArea inherit. If there were several, the last one would be
        // used.
        QQuickItem *area = nullptr;
        for (QQuickItem *item : frame->findChildren<QQuickItem *>())
            if (item->inherits("QQuickTextEdit"))
                area = item;
        QVERIFY(area);
        area->forceActiveFocus(Qt::TabFocusReason);
        test::typeText(m_view.get(), QStringLiteral("Log"));
        QTest::keyClick(m_view.get(), Qt::Key_Tab);
        QCOMPARE(area->property("text").toString(), QStringLiteral("Log"));
        QVERIFY(!test::within(focused(), field));
        QVERIFY2(test::within(focused(), next), qPrintable(focused()->objectName()));
        // Going back must land on the same editor with its text unchanged, which shows that
        // neither key typed a tab or replaced the text.
        QTest::keyClick(m_view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), area);
        QCOMPARE(area->property("text").toString(), QStringLiteral("Log"));

        // Each case has its own proof of sending. The reply is complete and reaches the backend;
        // the form has no subject, so the press shows as a validation error and nothing is posted.
        QTest::keyClick(m_view.get(), Qt::Key_Return, Qt::ControlModifier);
        if (reply) {
            QTRY_COMPARE(rig().backend.requestsTo(fake::routes::supportReply).size(), 1);
        } else {
            // Sent: the missing subject's error shows.
            QTRY_VERIFY(!object(QStringLiteral("newTicketModel"))->property("subjectError").toString().isEmpty());
        }
        // Enter with Ctrl held must not also break the line in the editor.
        QVERIFY(!area->property("text").toString().contains(u'\n'));
    }

    // A drag over support's reply selects it and Ctrl+C copies it as written;
    // the right button's menu copies it too.
    void aDragCopiesAReply()
    {
        // The thumb and its skin tone are two code points and four UTF-16 units, so a copy that
        // split or dropped part of the emoji would differ from the original.
        const QString reply = QStringLiteral(u"Please send the log \U0001F44D\U0001F3FD, then restart.");
        const QString id =
            desk().create(FakeAccounts::kConfirmed, "bot", "Stuck in the lobby", "It never presses Battle.").id;
        desk().replyFromSupport(id, reply);
        signIn();
        show();
        test::await(cubit().refresh());
        click(QStringLiteral("ticketRow"));
        QTRY_VERIFY(shown(QStringLiteral("supportBubble")));
        // Searched inside support's bubble, because the account's own message has an item of the
        // same name.
        QQuickItem *body = test::findItem(find(QStringLiteral("supportBubble")), QStringLiteral("messageBody"));
        QVERIFY(body);
        QTRY_COMPARE(body->property("text").toString(), reply);
        // Dragged again while the page still lays itself out.
        QPoint from;
        QVERIFY(QTest::qWaitFor(
            [&] {
            // Both ends are recomputed on every try, one pixel inside the edges so that press and
            // release hit the text. The last start point is kept for the right click below.
            from = body->mapToScene(QPointF(1, body->height() / 2)).toPoint();
            const QPoint to = body->mapToScene(QPointF(body->width() - 1, body->height() / 2)).toPoint();
            QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
            // The pointer travels in ten steps because a single jump may not count as a drag. For
            // a text 200 pixels wide each step is about 20, and the tenth ends exactly on the
            // target.
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(m_view.get(), from + (to - from) * step / 10);
            QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to);
            return body->property("selectedText").toString() == reply;
            },
            10000));
        // Cleared before each copy, so a copy that does nothing cannot pass on the text left by an
        // earlier one.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), reply);

        QGuiApplication::clipboard()->clear();
        // Twenty pixels into the text, so the click falls on the selection, which must survive the
        // right button for the menu to copy it.
        QTest::mouseClick(m_view.get(), Qt::RightButton, Qt::NoModifier, from + QPoint(20, 0));
        QQuickItem *copy = nullptr;
        QTRY_VERIFY((copy = test::findVisibleItem(m_view->contentItem(), QStringLiteral("copyItem"))));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                          copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2)).toPoint());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), reply);
    }

    // A row's texts are selected by a drag, which opens nothing; a click on
    // them still opens the request, whose subject is copied as written.
    void aRowsTextsAreCopiedAndAClickOnThemOpens()
    {
        desk().create(FakeAccounts::kConfirmed, "bot", "Stuck in the lobby", "It never presses Battle.");
        signIn();
        show();
        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("ticketNumber")));
        const QString number = text(QStringLiteral("ticketNumber"));
        QVERIFY(!number.isEmpty());
        // dragCopy() goes over the same item that is clicked below, so the two gestures are told
        // apart on one target. The 100 ms after it give a wrongly opened request time to show.
        QCOMPARE(test::dragCopy(m_view.get(), find(QStringLiteral("ticketNumber"))), number);
        QTest::qWait(100);
        QVERIFY(!object(QStringLiteral("ticketViewModel")));

        click(QStringLiteral("ticketNumber"));
        QTRY_VERIFY(shown(QStringLiteral("ticketViewSubject")));
        QCOMPARE(test::dragCopy(m_view.get(), find(QStringLiteral("ticketViewSubject"))),
                 QStringLiteral("Stuck in the lobby"));
    }

    // "All requests" drops the reply box's text, also while the reply is on
    // its way: the reply is posted once and never comes back as a draft.
    void backDropsTheReplyText_data()
    {
        QTest::addColumn<bool>("sendFirst");
        QTest::newRow("typed") << false;
        QTest::newRow("sent, back before the answer") << true;
    }
    void backDropsTheReplyText()
    {
        QFETCH(bool, sendFirst);
        signIn();
        show();
        openTicket(QStringLiteral("waiting_user"));
        const QString id = desk().tickets().first().id;
        object(QStringLiteral("ticketViewModel"))->setProperty("replyText", QStringLiteral("Here is the log"));
        if (sendFirst) {
            // No status is given, so the reply is accepted as usual, only 300 ms late. That leaves
            // time to press back while the view is still busy.
            rig().backend.scriptOnce(fake::routes::supportReply, {.delay = 300ms});
            click(QStringLiteral("replySend"));
            QTRY_VERIFY(object(QStringLiteral("ticketViewModel"))->property("busy").toBool());
        }
        click(QStringLiteral("ticketBack"));
        QTRY_VERIFY(shown(QStringLiteral("ticketRow")));
        if (sendFirst)
            QTRY_COMPARE(rig().backend.requestsTo(fake::routes::supportReply).size(), 1);
        // Longer than the 300 ms delay, so the answer arrives after the view has been left. The
        // checks that follow would catch a late answer that puts the text back as a draft.
        QTest::qWait(400);
        QVERIFY(cubit().replyDraft(id).isEmpty());
        click(QStringLiteral("ticketRow"));
        QTRY_VERIFY(object(QStringLiteral("ticketViewModel")));
        QVERIFY(object(QStringLiteral("ticketViewModel"))->property("replyText").toString().isEmpty());
        // Counted after reopening, so a reply posted a second time on the way back in would show
        // as 2.
        QCOMPARE(rig().backend.requestsTo(fake::routes::supportReply).size(), sendFirst ? 1 : 0);
    }

    // A poll of the list that changes one request tells its row alone, and a
    // poll of the open request that brings a message adds its bubble alone:
    // the other rows and bubbles stay the same items, the page keeps its place.
    void pollsKeepTheOtherRowsAndThePlace()
    {
        QStringList ids;
        for (int i = 0; i < 12; ++i)
            ids << desk().create(FakeAccounts::kConfirmed, "bot", QStringLiteral("Request %1").arg(i), "It stops.").id;
        // All twelve answers go to the first request. With its opening message that makes 13
        // bubbles, rows 0 to 12, tall enough to scroll.
        for (int i = 0; i < 12; ++i)
            desk().replyFromSupport(
                ids.first(),
                QStringLiteral("Answer %1 of the support team, with the steps to try next. ").arg(i).repeated(4));
        signIn();
        show();
        test::await(cubit().refresh());
        QTRY_COMPARE(all(QStringLiteral("ticketRow")).size(), 12);
        QQuickItem *list = find(QStringLiteral("ticketList"));
        // The list must be able to scroll by more than 400, or the position set next would lie
        // past the end and could be pulled back without any poll.
        QTRY_VERIFY(list->property("contentHeight").toReal() > list->height() + 400);
        list->setProperty("contentY", 400.0);
        // The item pointers are the evidence: equal lists after the poll mean that no delegate was
        // destroyed and made again, which equal texts would not show.
        const QList<QQuickItem *> rows = all(QStringLiteral("ticketRow"));
        auto *rowModel = find(QStringLiteral("ticketRows"))->property("model").value<QAbstractItemModel *>();
        QVERIFY(rowModel);
        QSignalSpy rowChanged(rowModel, &QAbstractItemModel::dataChanged);
        QSignalSpy rowReset(rowModel, &QAbstractItemModel::modelReset);
        QSignalSpy rowsIn(rowModel, &QAbstractItemModel::rowsInserted);
        QSignalSpy rowsOut(rowModel, &QAbstractItemModel::rowsRemoved);
        QSignalSpy rowsMoved(rowModel, &QAbstractItemModel::rowsMoved);
        const int changedRow = 5;
        // Taken from the cubit's list by position, since the order on screen need not be the order
        // of creation.
        const QString changedId = cubit().state().tickets.at(changedRow).id;
        desk().find(changedId)->status = QStringLiteral("resolved");
        test::await(cubit().refresh());
        QTRY_COMPARE(rowChanged.size(), 1);
        QCOMPARE(rowChanged.first().first().toModelIndex().row(), changedRow);
        QCOMPARE(rowReset.size() + rowsIn.size() + rowsOut.size() + rowsMoved.size(), 0);
        QCOMPARE(all(QStringLiteral("ticketRow")), rows);
        QCOMPARE(list->property("contentY").toReal(), 400.0);

        // The request with the long conversation, scrolled, polled.
        QVERIFY(QMetaObject::invokeMethod(list, "openTicket", Q_ARG(QString, ids.first())));
        QTRY_COMPARE(all(QStringLiteral("messageBody")).size(), 13);
        QQuickItem *view = find(QStringLiteral("ticketView"));
        QTRY_VERIFY(view->property("contentHeight").toReal() > view->height() + 400);
        view->setProperty("contentY", 400.0);
        const QList<QQuickItem *> bubbles = all(QStringLiteral("messageBody"));
        auto *messages = find(QStringLiteral("ticketMessages"))->property("model").value<QAbstractItemModel *>();
        QVERIFY(messages);
        QSignalSpy messageChanged(messages, &QAbstractItemModel::dataChanged);
        QSignalSpy messageReset(messages, &QAbstractItemModel::modelReset);
        QSignalSpy messagesIn(messages, &QAbstractItemModel::rowsInserted);
        QSignalSpy messagesOut(messages, &QAbstractItemModel::rowsRemoved);
        desk().replyFromSupport(ids.first(), QStringLiteral("And one more."));
        // The shorter interval is set after the spies are in place and the message is waiting, so
        // the page's own poll brings the message and its signal cannot be missed.
        object(QStringLiteral("ticketViewModel"))->setProperty("pollInterval", 100);
        QTRY_COMPARE_WITH_TIMEOUT(messagesIn.size(), 1, bf::test::kPatienceMs);
        // The second argument of rowsInserted is the first new row. Index 13 is right after the
        // existing rows 0 to 12, so the message was appended.
        QCOMPARE(messagesIn.first().at(1).toInt(), 13);
        QCOMPARE(messageChanged.size() + messageReset.size() + messagesOut.size(), 0);
        QTRY_COMPARE(all(QStringLiteral("messageBody")).size(), 14);
        QCOMPARE(all(QStringLiteral("messageBody")).mid(0, 13), bubbles);
        QCOMPARE(view->property("contentY").toReal(), 400.0);
    }

    // A request far longer than any real one is laid out cut (the bubble
    // measures its body unwrapped); the request keeps it whole.
    void aHugeRequestIsShownCut()
    {
        // Each text exceeds the limit in its own way: the subject has 12 times as many characters
        // as the limit, the body is a single word of 3 times, and the reply has 21 times with
        // spaces to wrap at.
        const QString subject = QStringLiteral("Stuck ").repeated(2 * kMaxShownTextLength);
        const QString body = QString(3 * kMaxShownTextLength, QLatin1Char('w'));
        const QString reply = QStringLiteral("Please send the log. ").repeated(kMaxShownTextLength);
        const QString id = desk().create(FakeAccounts::kConfirmed, "bot", subject, body).id;
        desk().replyFromSupport(id, reply);
        signIn();
        show();
        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("ticketRow")));
        QCOMPARE(text(QStringLiteral("ticketSubject")), shownText(subject));
        click(QStringLiteral("ticketRow"));
        QTRY_VERIFY(shown(QStringLiteral("messageBody")));
        QCOMPARE(text(QStringLiteral("ticketViewSubject")), shownText(subject));
        // Selectable, a body is shown as written: one long word wraps anywhere.
        QStringList bodies;
        QList<bool> anywhere;
        // Unlike all(), this walk takes hidden items too and reads text and wrap mode in one pass,
        // so both lists have the same order: the request's body, then support's reply.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == QLatin1String("messageBody")) {
                    bodies << child->property("text").toString();
                    anywhere << (child->property("wrapMode").toInt() == QTextOption::WrapAnywhere);
                }
                collect(child);
            }
        };
        collect(m_view->contentItem());
        QCOMPARE(bodies, QStringList({boundedText(body), boundedText(reply)}));
        QCOMPARE(anywhere, QList<bool>({true, false}));
        // Only the display is cut: the state still holds every character of the subject.
        QCOMPARE(cubit().state().tickets.first().subject, subject);
    }

    void closeDialogAndNotes()
    {
        signIn();
        show();
        openTicket(QStringLiteral("resolved"));
        QObject *ticket = object(QStringLiteral("ticketViewModel"));
        QVERIFY(ticket);
        QTRY_VERIFY(shown(QStringLiteral("resolvedNote")));
        QVERIFY(shown(QStringLiteral("replyBox")));

        // The dialog object exists while it is closed, so it is looked up once and its properties
        // show each opening and closing.
        QObject *dialog = object(QStringLiteral("closeTicketDialog"));
        click(QStringLiteral("ticketClose"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        // Visible turns false only when the closing is over, so the next press of the button is
        // not swallowed by a dialog on its way out.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(ticket->property("status").toString(), QStringLiteral("resolved"));

        click(QStringLiteral("ticketClose"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // An empty QVariant stands for an answer without a yes, and the request must stay as it
        // is. The argument is wrapped in a QVariant because functions declared in QML take their
        // parameters that way.
        QMetaObject::invokeMethod(dialog, "done", Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(ticket->property("status").toString(), QStringLiteral("resolved"));

        click(QStringLiteral("ticketClose"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QMetaObject::invokeMethod(dialog, "done", Q_ARG(QVariant, QVariant(true)));
        // Closing goes through the backend, so the status is waited for here, while the two
        // refusals above are compared at once.
        QTRY_COMPARE(ticket->property("status").toString(), QStringLiteral("closed"));
        QTRY_VERIFY(shown(QStringLiteral("closedNote")));
        QVERIFY(!shown(QStringLiteral("replyBox")));
        QVERIFY(!shown(QStringLiteral("resolvedNote")));
    }

    // Not a check: with BF_SCREENSHOT_DIR set it saves the screens light and dark.
    void screenshots_data() { test::addScreenshotRows({"en", "de", "hi"}); }
    void screenshots()
    {
        QFETCH(QString, mode);
        QFETCH(QString, language);
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("BF_SCREENSHOT_DIR not set");
        // Language and demo requests are set up before the sign-in and the page, so the first load
        // already has them.
        test::await(rig().language().setLocale(AppLocale{language, {}, {}}));
        desk().seedDemo(FakeAccounts::kConfirmed);
        signIn();
        show(mode);
        // The half second lets animations finish before the grab. A name comes out as
        // support-list-dark-en.png. The QVERIFY leaves only the lambda, so a failed save does not
        // stop the remaining screens.
        auto save = [&](const QString &screen) {
            QTest::qWait(500);
            QVERIFY(
                m_view->grabWindow().save(QStringLiteral("%1/support-%2-%3-%4.png").arg(dir, screen, mode, language)));
        };
        QTRY_VERIFY(shown(QStringLiteral("ticketRow")));
        save(QStringLiteral("list"));
        // A refresh under way: its button is off until the answer.
        rig().backend.scriptOnce(fake::routes::supportTickets, {.delay = 2000ms});
        click(QStringLiteral("supportRefresh"));
        // The answer takes 2 s, well over the half second save() waits, so the picture is taken
        // while the button is still off.
        QTRY_VERIFY(!find(QStringLiteral("supportRefresh"))->isEnabled());
        save(QStringLiteral("list-refreshing"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("supportRefresh"))->isEnabled(), bf::test::kPatienceMs);
        openForm();
        QObject *form = object(QStringLiteral("newTicketModel"));
        form->setProperty("subject", QStringLiteral("ab"));
        // The details are empty, so this press sends nothing and the saved form shows its errors.
        click(QStringLiteral("formSend"));
        save(QStringLiteral("form"));
        QQuickItem *topic = find(QStringLiteral("categoryField"));
        QMetaObject::invokeMethod(topic->property("popup").value<QObject *>(), "open");
        // With the popup open this moves the highlight and not the current entry, so the picture
        // shows both marks on different entries.
        QMetaObject::invokeMethod(topic, "incrementCurrentIndex");
        save(QStringLiteral("form-topic"));
        QMetaObject::invokeMethod(topic->property("popup").value<QObject *>(), "close");
        click(QStringLiteral("formCancel"));
        QTRY_VERIFY(shown(QStringLiteral("ticketRow")));
        click(QStringLiteral("ticketRow"));
        QTRY_VERIFY(object(QStringLiteral("ticketViewModel"))
                    && object(QStringLiteral("ticketViewModel"))->property("hasDetail").toBool());
        save(QStringLiteral("conversation"));
        // Support's reply selected, its menu open.
        QQuickItem *reply = test::findItem(find(QStringLiteral("supportBubble")), QStringLiteral("messageBody"));
        QVERIFY(reply);
        QMetaObject::invokeMethod(reply, "selectAll");
        // The click has to land on the selected text, 40 pixels in from its left edge, so that the
        // menu opens over the selection.
        QTest::mouseClick(m_view.get(), Qt::RightButton, Qt::NoModifier,
                          reply->mapToScene(QPointF(40, reply->height() / 2)).toPoint());
        QTRY_VERIFY(test::findVisibleItem(m_view->contentItem(), QStringLiteral("copyItem")));
        save(QStringLiteral("conversation-menu"));
    }
};

// Supplies main() with a GUI application. The class with Q_OBJECT lives in this source file and
// not in a header, so its moc output must be included below it for the test to link.
QTEST_MAIN(TestSupportPage)
#include "tst_support_page.moc"
