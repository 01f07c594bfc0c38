// The feed state against the loopback backend on a manual clock: failures
// that keep the posts, the merge of kept older posts, the single-flight
// refresh, loadMore's generation guard, the seen marker and the start-up posts.
#include "features/news/cubits/news_cubit.h"

#include "core/language/localization_cubit.h"
#include "core/storage/preferences_store.h"
#include "core/storage/storage_service.h"
#include "core/time/manual_clock.h"
#include "fake_backend.h"
#include "support/coro_test.h"
#include "support/fake_host.h"

#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

namespace {

// The instant the manual clock starts at in each test. Post times are counted from this constant
// and not from the clock, so they stay put when a test advances it.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
// One minute in microseconds, the unit in which seenAt is compared.
constexpr qint64 kMinute = 60'000'000;

// Turns the milliseconds of kNow into microseconds before subtracting. A negative argument gives a
// time after kNow: minutesAgo(-30) is 12:30.
qint64 minutesAgo(int minutes) { return kNow.toMSecsSinceEpoch() * 1000 - minutes * kMinute; }

// Keeps the list's order, so comparing with a QStringList checks the order of the posts as well as
// their presence.
QStringList ids(const QList<NewsPost> &posts)
{
    QStringList out;
    for (const NewsPost &p : posts)
        out << p.id;
    return out;
}

} // namespace

// The backend listens once and serves each test, while the objects behind the smart pointers are
// built anew in init(). They are declared in the order they depend on each other, so destruction,
// which runs in reverse, takes the cubit before the clock, API, language and storage it was given.
class TestNewsCubit : public QObject {
    Q_OBJECT

    fake::FakeBackend m_backend;
    // Replacing the directory removes the old one with its preferences file, so no test starts
    // with the seen marker or shown ids of another.
    std::unique_ptr<QTemporaryDir> m_dir;
    test::FakeSecureStore m_secure;
    std::shared_ptr<PreferencesStore> m_prefs;
    std::unique_ptr<StorageService> m_storage;
    std::unique_ptr<LocalizationCubit> m_language;
    std::unique_ptr<NewsApi> m_api;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<NewsCubit> m_cubit;

    fake::FakeNews &news() { return m_backend.news(); }
    NewsCubit &cubit() { return *m_cubit; }
    // Counts what the backend has logged since init() cleared its log. Refreshes and loadMore use
    // the same route and both count.
    int newsRequests() const { return int(m_backend.requestsTo(fake::routes::news).size()); }

    // A cubit over the same preferences, as the next start of the launcher.
    void restart()
    {
        // make_unique builds the new cubit before the assignment destroys the old one, so both
        // exist for a moment; the old one is closed first. In init() there is none yet, as
        // cleanup() has reset it.
        if (m_cubit)
            m_cubit->close();
        m_cubit = std::make_unique<NewsCubit>(*m_api, *m_storage, *m_language, *m_clock,
                                              NewsCubitOptions{[url = m_backend.baseUrl()] { return url; }});
    }
    // Post i is firstMinutesAgo + i minutes old, so the numbers run from newest to oldest: a count
    // of 3 from 10 minutes with prefix "p" gives p0 at 11:50, p1 at 11:49 and p2 at 11:48.
    void addPosts(const QString &lang, int count, int firstMinutesAgo, const QString &prefix, bool pinned = false)
    {
        for (int i = 0; i < count; ++i)
            news().add(lang, QStringLiteral("%1%2").arg(prefix).arg(i), minutesAgo(firstMinutesAgo + i), pinned);
    }
    void waitIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!cubit().state().loading && !cubit().state().loadingMore, bf::test::kPatienceMs);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.listen()); }
    void init()
    {
        // The backend outlives the test, so its scripts, log and posts are emptied before a new
        // cubit can ask for anything.
        m_backend.clearScripts();
        m_backend.clearLog();
        news().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        m_prefs = std::make_shared<PreferencesStore>(m_dir->filePath(QStringLiteral("preferences.json")));
        m_storage = std::make_unique<StorageService>(m_prefs, &m_secure);
        m_language = std::make_unique<LocalizationCubit>(*m_storage);
        BackendClientOptions options = NewsApi::defaultOptions();
        // Short, so that the "stall" row fails quickly. The delays scripted in these tests, 300 ms
        // at the longest, have to stay below it or the delayed answers would turn into failures.
        options.receiveTimeout = 400ms;
        m_api = std::make_unique<NewsApi>(options);
        m_clock = std::make_unique<ManualClock>(kNow);
        restart();
    }
    void cleanup()
    {
        // A reply still in flight when the client goes leaves its coroutine
        // frames suspended for good: a test waits for the answers it caused.
        QVERIFY2(!m_cubit || (!m_cubit->state().loading && !m_cubit->state().loadingMore),
                 "a news request is still in flight at teardown");
        // The cubit goes before the language it was built over. The language goes here too because
        // the next init() replaces the storage first, and an old LocalizationCubit would then
        // outlive the storage it was given.
        m_cubit.reset();
        m_language.reset();
    }

    void failuresSetFailedAndKeepThePosts_data()
    {
        // A status of 0 leaves the script's own status alone, for rows where only the fault
        // matters. A status of 200 also selects the malformed body below.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fault");
        QTest::newRow("200 as text/plain") << 0 << int(fake::Fault::wrongContentType);
        QTest::newRow("404") << 404 << int(fake::Fault::none);
        QTest::newRow("503") << 503 << int(fake::Fault::none);
        QTest::newRow("stall") << 0 << int(fake::Fault::stall);
        QTest::newRow("malformed post") << 200 << int(fake::Fault::none);
    }
    void failuresSetFailedAndKeepThePosts()
    {
        QFETCH(int, status);
        QFETCH(int, fault);
        addPosts(QStringLiteral("en"), 3, 10, QStringLiteral("p"));
        // A good first refresh gives the failing one a list to keep.
        test::await(cubit().refresh());
        QCOMPARE(ids(cubit().state().posts), (QStringList{"p0", "p1", "p2"}));

        fake::RouteScript script;
        script.fault = fake::Fault(fault);
        if (status)
            script.status = status;
        // The only post in this answer has no title: a well-formed reply with status 200 must
        // still count as a failure and leave the list as it was.
        if (status == 200)
            script.body =
                Json::array({Json{{"id", "x"}, {"body", "no title"}, {"published_at", "2026-03-01T10:00:00Z"}}});
        // Scripted for one request only, so the last refresh of this test gets the ordinary answer
        // and clears the failed flag.
        m_backend.scriptOnce(fake::routes::news, script);
        test::await(cubit().refresh());
        QVERIFY(cubit().state().failed);
        QVERIFY(!cubit().state().loading);
        QVERIFY(cubit().state().loaded);
        QCOMPARE(ids(cubit().state().posts), (QStringList{"p0", "p1", "p2"}));

        test::await(cubit().refresh());
        QVERIFY(!cubit().state().failed);
    }

    void keptOlderPostsFollowTheLanguage()
    {
        // Two posts more than the ten unpinned ones a page holds: e10 and e11 are left for
        // loadMore.
        addPosts(QStringLiteral("en"), 12, 10, QStringLiteral("e"));
        addPosts(QStringLiteral("ru"), 2, 10, QStringLiteral("r"));
        // The first refresh keeps nothing older (no language remembered yet).
        test::await(cubit().refresh());
        QCOMPARE(cubit().state().posts.size(), 10);
        QVERIFY(cubit().state().hasMore);
        test::await(cubit().loadMore());
        QCOMPARE(cubit().state().posts.size(), 12);
        QVERIFY(!cubit().state().hasMore);

        // Same language: the page, then the loaded posts older than its last
        // unpinned one; hasMore stays as loadMore left it.
        news().add(QStringLiteral("en"), QStringLiteral("fresh"), minutesAgo(1));
        // The oldest post of all, yet it is listed first because it is pinned. The page is then
        // pin, fresh and e0 to e8, and the kept posts are those older than e8: e9, e10 and e11, 14
        // in all. Taking the pinned post's age as the limit would lose them.
        news().add(QStringLiteral("en"), QStringLiteral("pin"), minutesAgo(500), true);
        test::await(cubit().refresh());
        QCOMPARE(ids(cubit().state().posts),
                 (QStringList{"pin", "fresh", "e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "e10",
                              "e11"}));
        QVERIFY(!cubit().state().hasMore);

        // The first language change passes the filter even when the news
        // language stays English; a second change within English does not.
        const int before = newsRequests();
        // Accounts for one of the two requests expected below; the change to German makes the
        // other.
        test::await(cubit().start());
        test::await(m_language->setLocale(AppLocale{QStringLiteral("de"), {}, {}}));
        waitIdle();
        QTRY_COMPARE(newsRequests(), before + 2);
        test::await(m_language->setLocale(AppLocale{QStringLiteral("fr"), {}, {}}));
        // Nothing to wait for when no request is expected, so the event loop gets a moment in
        // which a wrong one would reach the backend.
        QTest::qWait(50);
        QCOMPARE(newsRequests(), before + 2);

        // Russian replaces the whole list.
        test::await(m_language->setLocale(AppLocale{QStringLiteral("ru"), {}, {}}));
        QTRY_COMPARE(ids(cubit().state().posts), (QStringList{"r0", "r1"}));
        QCOMPARE(m_backend.requestsTo(fake::routes::news).last().query.queryItemValue("lang"), QStringLiteral("ru"));
    }

    void hasMoreCountsUnpinnedPosts_data()
    {
        QTest::addColumn<int>("pinned");
        QTest::addColumn<int>("unpinned");
        QTest::addColumn<bool>("hasMore");
        // Ten posts in total, but only 8 of them unpinned. Counting the pinned ones would take
        // this for a full page and wrongly promise more.
        QTest::newRow("10 with 2 pinned") << 2 << 8 << false;
        QTest::newRow("12 with 2 pinned") << 2 << 10 << true;
        QTest::newRow("9 unpinned") << 0 << 9 << false;
    }
    void hasMoreCountsUnpinnedPosts()
    {
        QFETCH(int, pinned);
        QFETCH(int, unpinned);
        QFETCH(bool, hasMore);
        addPosts(QStringLiteral("en"), pinned, 1, QStringLiteral("pin"), true);
        addPosts(QStringLiteral("en"), unpinned, 10, QStringLiteral("u"));
        test::await(cubit().refresh());
        QCOMPARE(cubit().state().posts.size(), pinned + unpinned);
        QCOMPARE(cubit().state().hasMore, hasMore);
    }

    void loadMoreRules()
    {
        addPosts(QStringLiteral("en"), 2, 1, QStringLiteral("pin"), true);
        // A full page of posts already listed: hasMore stays, nothing appended,
        // and the next loadMore asks with the same `before`.
        addPosts(QStringLiteral("en"), 10, 10, QStringLiteral("u"));
        // Runs before the script is set, so the list starts with the real first page: 2 pinned and
        // 10 unpinned posts.
        test::await(cubit().refresh());
        fake::RouteScript same;
        same.status = 200;
        same.body = Json::array();
        for (const auto &p : news().posts())
            if (!p.pinned)
                same.body->push_back(p.json);
        // Unlike scriptOnce, this holds for both loadMore calls, until clearScripts() below.
        m_backend.script(fake::routes::news, same);
        test::await(cubit().loadMore());
        test::await(cubit().loadMore());
        QCOMPARE(cubit().state().posts.size(), 12);
        QVERIFY(cubit().state().hasMore);
        const auto sent = m_backend.requestsTo(fake::routes::news);
        QCOMPARE(sent.size(), 3);
        // Entry 0 is the refresh, entries 1 and 2 are the loadMore calls. The expected value is
        // the published_at text of the post added last, u9, which is the oldest one listed.
        QCOMPARE(sent[1].query.queryItemValue("before"),
                 QString::fromStdString(news().posts().last().json["published_at"].get<std::string>()));
        QCOMPARE(sent[2].query.queryItemValue("before"), sent[1].query.queryItemValue("before"));

        // A failed loadMore sets failed and keeps the list and hasMore.
        m_backend.clearScripts();
        m_backend.scriptOnce(fake::routes::news, {.status = 404});
        test::await(cubit().loadMore());
        QVERIFY(cubit().state().failed);
        QVERIFY(cubit().state().hasMore);
        QCOMPARE(cubit().state().posts.size(), 12);
    }

    void threeRefreshesDuringAPassMakeTwoRequests()
    {
        addPosts(QStringLiteral("en"), 2, 10, QStringLiteral("p"));
        // The delay keeps the first pass open while the other two calls arrive. They share one
        // further request, which makes two in total; a refresh after that starts a third.
        m_backend.script(fake::routes::news, {.delay = 150ms});
        auto a = cubit().refresh();
        auto b = cubit().refresh();
        auto c = cubit().refresh();
        test::await(std::move(a));
        test::await(std::move(b));
        test::await(std::move(c));
        QCOMPARE(newsRequests(), 2);
        test::await(cubit().refresh());
        QCOMPARE(newsRequests(), 3);
    }

    void loadMoreOverlappingARefreshIsDropped()
    {
        addPosts(QStringLiteral("en"), 12, 10, QStringLiteral("p"));
        test::await(cubit().refresh());
        m_backend.scriptOnce(fake::routes::news, {.delay = 300ms});
        auto more = cubit().loadMore();
        // The delayed answer must be taken by loadMore before the refresh is sent; otherwise the
        // refresh could use up the script.
        QTRY_COMPARE(m_backend.heldCount(), 1);
        test::await(cubit().refresh());
        test::await(std::move(more));
        // The late answer held p10 and p11. It is dropped, so they are not appended and hasMore
        // still announces them, but loadingMore has to be cleared all the same.
        QCOMPARE(cubit().state().posts.size(), 10);
        QVERIFY(!cubit().state().loadingMore);
        QVERIFY(cubit().state().hasMore);
    }

    void shownTabMarksSeenAndTheMarkerSurvivesARestart()
    {
        addPosts(QStringLiteral("en"), 3, 10, QStringLiteral("p"));
        test::await(cubit().start());
        QCOMPARE(cubit().state().unread(), 3);
        cubit().setVisible(true);
        QTRY_COMPARE(cubit().state().unread(), 0);
        // The marker takes the time of the newest post, p0, and not the time at which the tab was
        // shown.
        QCOMPARE(cubit().state().seenAt->micros, minutesAgo(10));

        restart();
        test::await(cubit().start());
        QCOMPARE(cubit().state().seenAt->micros, minutesAgo(10));
        QCOMPARE(cubit().state().unread(), 0);

        // A newer post is unread; the marker never moves back.
        news().add(QStringLiteral("en"), QStringLiteral("new"), minutesAgo(2));
        // This cubit has not been made visible since the restart, so the refresh counts the new
        // post without marking it.
        test::await(cubit().refresh());
        QCOMPARE(cubit().state().unread(), 1);
        // One microsecond past 11:59, later than the newest post at 11:58. markSeen() must leave
        // the stored text exactly as it is, down to the last digit.
        m_prefs->setString(QStringLiteral("news_seen_at"), QStringLiteral("2026-03-01T11:59:00.000001Z"));
        restart();
        test::await(cubit().start());
        test::await(cubit().markSeen());
        QCOMPARE(m_prefs->getString(QStringLiteral("news_seen_at")).value_or(QString()),
                 QStringLiteral("2026-03-01T11:59:00.000001Z"));
    }

    void aPostFromTheFutureDoesNotHideLaterPosts()
    {
        news().add(QStringLiteral("en"), QStringLiteral("skewed"), minutesAgo(-24 * 60));
        test::await(cubit().start());
        cubit().setVisible(true);
        // Joins the tab's refresh: its marking is over before the clock moves.
        test::await(cubit().refresh());
        QVERIFY(cubit().state().seenAt.has_value());
        // The post is dated a day ahead, but the marker stops at the clock's noon. Set to the
        // post's own time, it would hide whatever is published during the next day.
        QCOMPARE(cubit().state().seenAt->micros, minutesAgo(0));

        // The tab is left (the half-hourly refresh meanwhile would mark it
        // seen); an hour later a new post arrives: it counts.
        cubit().setVisible(false);
        m_clock->advance(60min);
        news().add(QStringLiteral("en"), QStringLiteral("later"), minutesAgo(-30));
        test::await(cubit().refresh());
        // With the marker at 12:00, both the post from 12:30 and the one dated a day ahead are
        // later, hence two.
        QCOMPARE(cubit().state().unread(), 2);
    }

    void leavingTheTabBeforeTheRefreshEndsMarksNothing()
    {
        addPosts(QStringLiteral("en"), 2, 10, QStringLiteral("p"));
        m_backend.script(fake::routes::news, {.delay = 200ms});
        cubit().setVisible(true);
        cubit().setVisible(false);
        QTRY_VERIFY(cubit().state().loaded);
        waitIdle();
        // Gives a marking that wrongly follows the refresh time to run before its absence is
        // checked.
        QTest::qWait(20);
        QVERIFY(!cubit().state().seenAt);
        QVERIFY(!m_prefs->getString(QStringLiteral("news_seen_at")));
        QCOMPARE(cubit().state().unread(), 2);
    }

    void refreshesEvery1800Seconds()
    {
        // Each answer comes a moment after its request is counted.
        m_backend.script(fake::routes::news, {.delay = 100ms});
        test::await(cubit().start());
        QCOMPARE(newsRequests(), 1);
        // One second short of the interval; the next second completes it and must bring exactly
        // one request.
        m_clock->advance(1799s);
        QTest::qWait(20);
        QCOMPARE(newsRequests(), 1);
        m_clock->advance(1s);
        QTRY_COMPARE(newsRequests(), 2);
        m_clock->advance(1800s);
        QTRY_COMPARE(newsRequests(), 3);
        // A request is counted before it is answered, so the last one may still be open here, and
        // cleanup() requires that none is.
        waitIdle();
    }

    void startupPostsAcrossStarts()
    {
        news().add(QStringLiteral("en"), QStringLiteral("older"), minutesAgo(60), true);
        news().add(QStringLiteral("en"), QStringLiteral("newer"), minutesAgo(30), true);
        // The newest post of the three, but not pinned, so it is not offered at start-up. The
        // pinned ones come newest first, one for each start, and then nothing.
        news().add(QStringLiteral("en"), QStringLiteral("plain"), minutesAgo(1));
        auto first = test::await(cubit().takeStartupPost());
        QCOMPARE(first->id, QStringLiteral("newer"));
        restart();
        auto second = test::await(cubit().takeStartupPost());
        QCOMPARE(second->id, QStringLiteral("older"));
        restart();
        QVERIFY(!test::await(cubit().takeStartupPost()));
        QCOMPARE(*m_prefs->getStringList(QStringLiteral("news_popup_shown")), (QStringList{"newer", "older"}));
    }

    void theTwentyFirstIdDropsTheOldest()
    {
        QStringList stored;
        for (int i = 0; i < 20; ++i)
            stored << QStringLiteral("old%1").arg(i);
        // The stored list is already at its limit of 20. Adding "pin" makes 21, so old0 is dropped
        // from the front and old1 becomes the first.
        m_prefs->setStringList(QStringLiteral("news_popup_shown"), stored);
        news().add(QStringLiteral("en"), QStringLiteral("pin"), minutesAgo(5), true);
        QCOMPARE(test::await(cubit().takeStartupPost())->id, QStringLiteral("pin"));
        const QStringList now = *m_prefs->getStringList(QStringLiteral("news_popup_shown"));
        QCOMPARE(now.size(), 20);
        QCOMPARE(now.first(), QStringLiteral("old1"));
        QCOMPARE(now.last(), QStringLiteral("pin"));
    }
};

// A QCoreApplication is enough: the tests need an event loop for their waits and network replies,
// but no window.
QTEST_GUILESS_MAIN(TestNewsCubit)
#include "tst_news_cubit.moc"
