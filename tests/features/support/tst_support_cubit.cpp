// The support state over the registry rig and the loopback backend on a
// manual clock: contacts for everybody, the token guard of the list, the
// polls, the ticket operations and their merge, and the account's drafts.
#include "app_rig.h"
#include "support/coro_test.h"

#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;
using fake::FakeAccounts;

class TestSupportCubit : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppRig> m_rig;

    test::AppRig &rig() { return *m_rig; }
    SupportCubit &cubit() { return *rig().support; }
    fake::FakeSupport &desk() { return rig().backend.support(); }
    int requests(const QString &route) const { return int(m_rig->backend.requestsTo(route).size()); }
    void signIn(const QString &email = FakeAccounts::kConfirmed)
    {
        (void)test::await(rig().auth->login(email, FakeAccounts::kDemoPassword));
        QTRY_VERIFY(!cubit().state().loading && cubit().state().signedIn);
    }
    QStringList ids() const
    {
        QStringList out;
        for (const TicketSummary &t : m_rig->support->state().tickets)
            out << t.id;
        return out;
    }

private Q_SLOTS:
    void init()
    {
        m_rig = std::make_unique<test::AppRig>();
        desk().clear();
        cubit().start();
        QTRY_COMPARE(requests(fake::routes::supportContacts), 1);
        QTest::qWait(30);
        rig().backend.clearLog();
    }
    void cleanup() { m_rig.reset(); }

    void signedOutAsksOnlyForTheContactsAndLinksStick()
    {
        test::await(cubit().refresh());
        QVERIFY(!cubit().state().signedIn);
        QVERIFY(!cubit().state().loading);
        QCOMPARE(requests(fake::routes::supportContacts), 1);
        QCOMPARE(requests(fake::routes::supportTickets), 0);
        QCOMPARE(cubit().state().telegramUrl.value_or(QString()), QStringLiteral("https://t.me/quenvale_support"));

        // Only a MAX link now, and an http Telegram link: the shown one stays.
        desk().contacts = Json{{"telegram_url", "http://t.me/other"}, {"max_url", "https://max.ru/new"}};
        test::await(cubit().refresh());
        QCOMPARE(cubit().state().telegramUrl.value_or(QString()), QStringLiteral("https://t.me/quenvale_support"));
        QCOMPARE(cubit().state().maxUrl.value_or(QString()), QStringLiteral("https://max.ru/new"));
        rig().backend.script(fake::routes::supportContacts, {.status = 503});
        test::await(cubit().refresh());
        QVERIFY(cubit().state().maxUrl.has_value());

        // Sign-in lists, sign-out empties the list and keeps the links.
        rig().backend.clearScripts();
        desk().create(FakeAccounts::kConfirmed, "bot", "First", "body");
        signIn();
        QCOMPARE(ids(), QStringList{"t1"});
        test::await(rig().auth->logout());
        QVERIFY(!cubit().state().signedIn);
        QVERIFY(cubit().state().tickets.isEmpty());
        QVERIFY(!cubit().state().loaded);
        QVERIFY(cubit().state().maxUrl.has_value());
    }

    // A list, or a failure, for a token that is no longer the session's is dropped.
    void aTokenChangeDuringTheListDropsIt_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("list") << 0;
        QTest::newRow("failure") << 503;
    }
    void aTokenChangeDuringTheListDropsIt()
    {
        QFETCH(int, status);
        desk().create(FakeAccounts::kConfirmed, "bot", "Mine", "body");
        signIn();
        fake::RouteScript slow{.delay = 300ms};
        if (status)
            slow.status = status;
        rig().backend.scriptOnce(fake::routes::supportTickets, slow);
        auto pass = cubit().refresh();
        QTRY_COMPARE(rig().backend.heldCount(), 1);
        test::await(rig().auth->logout());
        signIn(FakeAccounts::kUnconfirmed);
        test::await(std::move(pass));
        QVERIFY(!cubit().state().error);
        QVERIFY(ids().isEmpty());
    }

    void listFailuresKeepTheListUntilTheNextSuccess()
    {
        desk().create(FakeAccounts::kConfirmed, "bot", "Mine", "body");
        signIn();
        rig().backend.scriptOnce(fake::routes::supportTickets, {.status = 429});
        test::await(cubit().refresh());
        QCOMPARE(cubit().state().error, std::optional(SupportErrorKind::rateLimited));
        QCOMPARE(ids(), QStringList{"t1"});
        test::await(cubit().refresh());
        QVERIFY(!cubit().state().error);
    }

    void pollsEvery900sThen120sWhileShown()
    {
        signIn();
        QCOMPARE(cubit().pollPeriod(), std::optional(SupportCubit::kHiddenPoll));
        rig().backend.clearLog();
        rig().clock.advance(900s);
        QTRY_COMPARE(requests(fake::routes::supportTickets), 1);

        cubit().setVisible(true);
        QTRY_COMPARE(requests(fake::routes::supportTickets), 2);
        cubit().setVisible(true);
        QTest::qWait(30);
        QCOMPARE(requests(fake::routes::supportTickets), 2);
        QCOMPARE(cubit().pollPeriod(), std::optional(SupportCubit::kVisiblePoll));
        rig().clock.advance(120s);
        QTRY_COMPARE(requests(fake::routes::supportTickets), 3);

        // Leaving does not refresh; coming back does and restarts the period.
        cubit().setVisible(false);
        cubit().setVisible(true);
        QTRY_COMPARE(requests(fake::routes::supportTickets), 4);
        rig().clock.advance(119s);
        QTest::qWait(30);
        QCOMPARE(requests(fake::routes::supportTickets), 4);
    }

    void operationsMergeIntoTheList()
    {
        desk().create(FakeAccounts::kConfirmed, "bot", "Old", "body");
        signIn();
        const TicketDetail created = test::await(cubit().create("details", TicketCategory::license, "New one"));
        QCOMPARE(ids(), (QStringList{"t2", "t1"}));
        QCOMPARE(created.summary.category, TicketCategory::license);

        desk().replyFromSupport("t1", "answer");
        test::await(cubit().refresh());
        QCOMPARE(cubit().state().unread(), 1);
        (void)test::await(cubit().reply("t1", "thanks"));
        QCOMPARE(ids(), (QStringList{"t2", "t1"}));
        QCOMPARE(cubit().state().unread(), 0);
        (void)test::await(cubit().closeTicket("t2"));
        QCOMPARE(cubit().state().tickets.first().status, TicketStatus::closed);
        try {
            (void)test::await(cubit().reply("t2", "more"));
            QFAIL("a closed ticket takes no reply");
        } catch (const SupportException &e) {
            QCOMPARE(e.kind(), SupportErrorKind::closed);
        }

        // A ticket the list lacks is put first when opened.
        desk().create(FakeAccounts::kConfirmed, "other", "Elsewhere", "body");
        (void)test::await(cubit().open("t3"));
        QCOMPARE(ids(), (QStringList{"t3", "t2", "t1"}));
    }

    void resultsForAnEndedSessionAreNotKept()
    {
        signIn();
        rig().backend.scriptOnce(fake::routes::supportCreate, {.delay = 300ms});
        auto create = cubit().create("details", TicketCategory::bot, "Late");
        QTRY_COMPARE(rig().backend.heldCount(), 1);
        test::await(rig().auth->logout());
        (void)test::await(std::move(create));
        QVERIFY(cubit().state().tickets.isEmpty());

        try {
            (void)test::await(cubit().open("t1"));
            QFAIL("no session");
        } catch (const SupportException &e) {
            QCOMPARE(e.kind(), SupportErrorKind::unauthorized);
        }
    }

    void draftsSurviveASignOutOfTheSameAccountOnly()
    {
        signIn();
        cubit().setNewTicketDraft({TicketCategory::launcher, "Half", "written"});
        cubit().setReplyDraft("t9", "reply text");
        test::await(rig().auth->logout());
        // Signed out, nobody reads them (a page built before the next
        // session reaches the state must not show them to another account).
        QVERIFY(cubit().newTicketDraft().isEmpty());
        QVERIFY(cubit().replyDraft("t9").isEmpty());
        signIn();
        QCOMPARE(cubit().newTicketDraft(), (TicketDraft{TicketCategory::launcher, "Half", "written"}));
        QCOMPARE(cubit().replyDraft("t9"), QStringLiteral("reply text"));
        test::await(rig().auth->logout());
        signIn(FakeAccounts::kUnconfirmed);
        QVERIFY(cubit().newTicketDraft().isEmpty());
        QVERIFY(cubit().replyDraft("t9").isEmpty());
    }

    // A sent reply stops being the ticket's draft even when no view is left
    // to empty its field; what the user typed since stays.
    void aSentReplyIsNoDraft_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("draftAfter");
        QTest::newRow("the sent text") << "Here is the log "
                                       << "";
        QTest::newRow("typed since") << "Another question"
                                     << "Another question";
    }
    void aSentReplyIsNoDraft()
    {
        QFETCH(QString, draft);
        QFETCH(QString, draftAfter);
        const QString id = desk().create(FakeAccounts::kConfirmed, "bot", "Stuck", "In the lobby.").id;
        signIn();
        cubit().setReplyDraft(id, draft);
        (void)test::await(cubit().reply(id, QStringLiteral("Here is the log")));
        QCOMPARE(cubit().replyDraft(id), draftAfter);
    }
};

QTEST_GUILESS_MAIN(TestSupportCubit)
#include "tst_support_cubit.moc"
