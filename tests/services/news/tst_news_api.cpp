// The news client against the loopback backend: the request it sends, the
// posts it reads, and every failure as no page.
#include "services/news/news_api.h"

#include "fake_backend.h"
#include "support/coro_test.h"

#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

namespace {

// Starts from the client's own defaults so that only the two time-outs differ from them. The
// receive time-out has to stay above the 100 ms gap of the trickle row and below the total: only
// then does a slow answer end on the 1500 ms total instead of on a silent gap.
BackendClientOptions quickOptions()
{
    BackendClientOptions options = NewsApi::defaultOptions();
    options.receiveTimeout = 400ms;
    options.totalTimeout = 1500ms;
    return options;
}

// A post that reads without error, so a test can break or enlarge one field and know that field is
// the reason for the result. Only the id varies between calls.
Json post(const char *id)
{
    return Json{{"id", id}, {"kind", "news"}, {"title", "T"}, {"body", "B"}, {"published_at", "2026-01-01T10:00:00Z"}};
}

} // namespace

// The backend listens once and serves all the tests, while the client is built anew by init().
class TestNewsApi : public QObject {
    Q_OBJECT

    fake::FakeBackend m_backend;
    // Declared after the backend, so it is destroyed first and never outlives the server it talks
    // to.
    std::unique_ptr<NewsApi> m_api;

    // Asks for Russian news and puts two extra slashes after the base URL, so the tests that go
    // through here also need the client to drop trailing slashes. No value means the request
    // failed; an empty list is still a page.
    std::optional<QList<NewsPost>> fetch(std::optional<UtcTime> before = std::nullopt)
    {
        return test::await(m_api->fetch(m_backend.baseUrl() + QStringLiteral("//"), QStringLiteral("ru"), before));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.listen()); }
    // QtTest calls this before each data row as well as each plain test. Without the clearing, a
    // script or logged request from one row would reach the next, and the checks for exactly one
    // request would count too many.
    void init()
    {
        m_api = std::make_unique<NewsApi>(quickOptions());
        m_backend.clearScripts();
        m_backend.clearLog();
        m_backend.news().clear();
    }

    void sendsTheQueryWithoutCredentials_data()
    {
        // The column is a plain integer, so a negative number stands for no instant; the test
        // turns it into an empty optional.
        QTest::addColumn<qint64>("before"); // -1: none
        QTest::addColumn<QString>("query");
        QTest::newRow("first page") << qint64(-1) << "lang=ru&limit=10";
        // UtcTime counts microseconds and Qt gives milliseconds, hence the factor of 1000.
        const qint64 base = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC).toMSecsSinceEpoch() * 1000;
        // 120'000 microseconds are exactly 120 ms, so three digits are enough and the query ends
        // in .120Z.
        QTest::newRow("milliseconds") << base + 120'000 << "lang=ru&limit=10&before=2026-01-02T03:04:05.120Z";
        // 123'456 is not a whole number of milliseconds, so all six digits must be sent; three
        // would move the instant.
        QTest::newRow("microseconds") << base + 123'456 << "lang=ru&limit=10&before=2026-01-02T03:04:05.123456Z";
    }
    void sendsTheQueryWithoutCredentials()
    {
        QFETCH(qint64, before);
        QFETCH(QString, query);
        // The store was emptied by init(), so the page has no posts, yet it must still come back
        // as a value.
        QVERIFY(fetch(before < 0 ? std::nullopt : std::optional<UtcTime>(UtcTime{before})).has_value());
        const auto sent = m_backend.requestsTo(fake::routes::news);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].path, QStringLiteral("/api/v1/news"));
        // The decoded text is compared, so escaping of the colons does not matter, but the order
        // of the parameters does.
        QCOMPARE(sent[0].query.toString(QUrl::FullyDecoded), query);
        QVERIFY(!sent[0].header("Authorization"));
        QVERIFY(!sent[0].header("X-Hardware-Id"));
    }

    void pagesByBeforeWithoutSkippingOrRepeating()
    {
        // Two posts a microsecond apart: paging from the newer one's instant
        // gives exactly the older one.
        auto &news = m_backend.news();
        // The extra 500 microseconds give the instants a part below the millisecond, which a
        // reader or writer working in milliseconds would lose.
        const qint64 t = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch() * 1000 + 500;
        // Ten posts at t + 1000 up to t + 10000 fill the first page exactly, as the client asks
        // for ten. The two added below are left for the second page.
        for (int i = 0; i < 10; ++i)
            news.add(QStringLiteral("ru"), QStringLiteral("n%1").arg(i), t + 1000 * (i + 1));
        news.add(QStringLiteral("ru"), QStringLiteral("older"), t - 1);
        news.add(QStringLiteral("ru"), QStringLiteral("oldest"), t - 2);
        const auto first = fetch();
        QVERIFY(first && first->size() == 10);
        // Pages come newest first, so last() is n0 at t + 1000. The bound is exclusive: with an
        // inclusive one n0 would come again and the size would be 3, not 2.
        const auto next = fetch(first->last().publishedAt);
        QVERIFY(next.has_value());
        QCOMPARE(next->size(), 2);
        QCOMPARE(next->at(0).id, QStringLiteral("older"));
        // The fraction here ends in 499 microseconds; cut to milliseconds it would read as 000 and
        // fail.
        QCOMPARE(next->at(0).publishedAt.micros, t - 1);
    }

    void refusedBaseUrlSendsNothing_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("plain http to a host") << "http://news.example";
        // A loopback address, so it is the scheme that gets this row refused and not the host.
        QTest::newRow("ftp") << "ftp://127.0.0.1";
        QTest::newRow("no host") << "https://";
        QTest::newRow("empty") << "";
    }
    void refusedBaseUrlSendsNothing()
    {
        QFETCH(QString, base);
        // Calls the client directly, because the helper would put the backend's address in place
        // of the refused one.
        QVERIFY(!test::await(m_api->fetch(base, QStringLiteral("en"))).has_value());
        QVERIFY(m_backend.requests().isEmpty());
    }

    // A trickle of bytes, each within the receive time-out, still ends; so
    // does a body past the cap.
    void endlessOrHugeAnswersGiveNoPage_data()
    {
        // Held as an int so that -1 can mark the row that needs a large body instead of a fault.
        QTest::addColumn<int>("fault");
        QTest::newRow("a byte every 100 ms") << int(fake::Fault::trickle);
        QTest::newRow("a body over 4 MB") << -1;
    }
    void endlessOrHugeAnswersGiveNoPage()
    {
        QFETCH(int, fault);
        fake::RouteScript script;
        if (fault == int(fake::Fault::trickle)) {
            script.fault = fake::Fault::trickle;
            // 100 ms between bytes is well inside the 400 ms receive time-out, which therefore
            // never fires; the 1500 ms total must end the request.
            script.delay = 100ms;
        } else {
            Json big = post("big");
            // This text alone is 4194320 characters, 16 more than 4 MB. The post is otherwise
            // readable and the status is 200, so only its size can cost the page.
            big["body"] = std::string(4 * 1024 * 1024 + 16, 'x');
            script.status = 200;
            script.body = Json::array({big});
        }
        m_backend.script(fake::routes::news, script);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!fetch().has_value());
        // Well above the 1500 ms total, to leave room for a slow machine, yet low enough to catch
        // a request that goes on trickling.
        QVERIFY2(timer.elapsed() < 5000, "the request ended on its overall limit");
    }

    void readsPosts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected"); // "" when unreadable
        const QByteArray base =
            "\"id\":\"a\",\"title\":\"T\",\"body\":\"B\",\"published_at\":\"2026-01-01T10:00:00.000001Z\"";
        // `extra` starts with its own comma because it is appended to the base fields. Rows that
        // must lack or spoil a base field write out the whole object instead.
        auto row = [&](const char *name, const QByteArray &extra, const char *expected) {
            QTest::newRow(name) << QByteArray("{" + base + extra + "}") << QString::fromLatin1(expected);
        };
        row("minimal", "", "news|-|-|unpinned|1767261600000001");
        row("patch notes", ",\"kind\":\"patch_notes\",\"version\":\"1.2.0\"",
            "patchNotes|1.2.0|-|unpinned|1767261600000001");
        row("upcoming", ",\"kind\":\"upcoming\",\"version\":null", "upcoming|-|-|unpinned|1767261600000001");
        // A kind that is unknown or not text falls back to news, so a new kind on the server does
        // not hide the post.
        row("unknown kind", ",\"kind\":\"poll\"", "news|-|-|unpinned|1767261600000001");
        row("kind not text", ",\"kind\":3", "news|-|-|unpinned|1767261600000001");
        row("https image", ",\"image_url\":\"https://i.example/a.png\"",
            "news|-|https://i.example/a.png|unpinned|1767261600000001");
        // An image link that is not https is dropped, and the post is kept without it.
        row("http image", ",\"image_url\":\"http://i.example/a.png\"", "news|-|-|unpinned|1767261600000001");
        row("image a number", ",\"image_url\":5", "news|-|-|unpinned|1767261600000001");
        // The scheme is matched by case, so capitals count as not https.
        row("HTTPS image in capitals", ",\"image_url\":\"HTTPS://i.example/a.png\"",
            "news|-|-|unpinned|1767261600000001");
        row("pinned", ",\"pinned\":true", "news|-|-|pinned|1767261600000001");
        row("pinned null", ",\"pinned\":null", "news|-|-|unpinned|1767261600000001");
        // Unlike kind and image_url, pinned and version make the post unreadable when they have
        // the wrong type; null counts as absent for both.
        row("pinned text", ",\"pinned\":\"yes\"", "");
        row("version a number", ",\"version\":1", "");
        QTest::newRow("no title") << QByteArray(
            "{\"id\":\"a\",\"body\":\"B\",\"published_at\":\"2026-01-01T10:00:00Z\"}")
                                  << "";
        QTest::newRow("id a number") << QByteArray(
            "{\"id\":1,\"title\":\"T\",\"body\":\"B\",\"published_at\":\"2026-01-01T10:00:00Z\"}")
                                     << "";
        QTest::newRow("bad date") << QByteArray(
            "{\"id\":\"a\",\"title\":\"T\",\"body\":\"B\",\"published_at\":\"yesterday\"}")
                                  << "";
        // Past the microsecond count: it once read in the opposite era, as the newest post of all.
        QTest::newRow("year 300000") << QByteArray(
            "{\"id\":\"a\",\"title\":\"T\",\"body\":\"B\",\"published_at\":\"300000-01-01T00:00:00Z\"}")
                                     << "";
    }
    void readsPosts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        // Dereferenced unchecked, so each row must be valid JSON even where the post in it is
        // unreadable.
        const auto parsed = NewsPost::fromJson(*parseJson(json));
        if (expected.isEmpty()) {
            QVERIFY(!parsed);
            return;
        }
        QVERIFY(parsed);
        // Indexed by the enum's value: the order must follow the enum, and a new kind needs an
        // entry here.
        const char *kinds[] = {"news", "patchNotes", "upcoming"};
        // One joined string lets a failed comparison show all the fields together.
        const QString shown = QStringList{QString::fromLatin1(kinds[int(parsed->kind)]), parsed->version.value_or("-"),
                                          parsed->imageUrl.value_or("-"), parsed->pinned ? "pinned" : "unpinned",
                                          QString::number(parsed->publishedAt.micros)}
                                  .join(QLatin1Char('|'));
        QCOMPARE(shown, expected);
    }

    // A page is taken whole or not at all: a readable post beside a broken one is not returned
    // alone.
    void oneUnreadablePostSpoilsThePage()
    {
        fake::RouteScript script;
        script.status = 200;
        Json broken = post("b");
        broken.erase("title");
        script.body = Json::array({post("a"), broken});
        m_backend.script(fake::routes::news, script);
        QVERIFY(!fetch().has_value());
    }

    void newsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::newRow("ru") << "ru"
                            << "ru";
        QTest::newRow("uk") << "uk"
                            << "en";
        QTest::newRow("de") << "de"
                            << "en";
        QTest::newRow("zh") << "zh"
                            << "en";
    }
    void newsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        // Only the language is filled in; ru keeps its own news and the other languages in the
        // table get English.
        QCOMPARE(newsLangFor(AppLocale{language, {}, {}}), lang);
    }
};

QTEST_GUILESS_MAIN(TestNewsApi)
#include "tst_news_api.moc"
