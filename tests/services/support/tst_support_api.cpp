// The support client against the loopback backend: the status table of every
// route, the records it reads, the ticket id as one segment, and a ticket
// created at most once when the connection drops after the request.
#include "services/support/support_api.h"

#include "fake_backend.h"
#include "support/coro_test.h"
#include "support/loopback.h"

#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

namespace {

// Sent as it stands after "Bearer " in the Authorization header. The fake does not know it, so
// tests that use it either script the answer or expect a failure.
const char *kToken = "tok-123";

// A complete ticket with one message. It serves as the answer to a single-ticket route, as an
// entry of the list and as the starting point that readsSummaries() changes one field at a time.
Json ticketJson(const char *id = "t1")
{
    return Json{{"id", id},
                {"number", 7},
                {"category", "bot"},
                {"subject", "S"},
                {"status", "open"},
                {"created_at", "2026-01-01T10:00:00Z"},
                {"last_message_at", "2026-01-01T11:00:00Z"},
                {"has_reply", false},
                {"messages",
                 Json::array(
                     {Json{{"id", "m1"}, {"author", "user"}, {"body", "B"}, {"created_at", "2026-01-01T10:00:00Z"}}})}};
}

// Gives success a name too, so that the status table can compare both outcomes as text. An error
// comes out with its prefix, as in SupportErrorKind.closed.
QString kindName(std::optional<SupportErrorKind> kind)
{
    return kind ? supportErrorKindName(*kind) : QStringLiteral("ok");
}

} // namespace

class TestSupportApi : public QObject {
    Q_OBJECT

    fake::FakeBackend m_backend;
    // Rebuilt for each test and declared after the backend, so it is destroyed before it.
    std::unique_ptr<SupportApi> m_api;

    // Runs one operation; the kind it threw, none when it succeeded.
    std::optional<SupportErrorKind> run(const QString &route, const QString &base)
    {
        const QString t = QString::fromLatin1(kToken);
        // Only SupportException is turned into a kind. Any other exception leaves the helper and
        // fails the test, which also shows that the client lets no foreign exception through on
        // these routes.
        try {
            // The route picks the operation, and the results are dropped because only the outcome
            // counts. The last branch takes any route not named above it as close, so a new route
            // needs its own branch.
            if (route == fake::routes::supportTickets)
                (void)test::await(m_api->tickets(base, t));
            else if (route == fake::routes::supportTicket)
                (void)test::await(m_api->ticket(base, t, QStringLiteral("t1")));
            else if (route == fake::routes::supportCreate)
                (void)test::await(
                    m_api->create(base, t, QStringLiteral("body"), TicketCategory::bot, QStringLiteral("subj")));
            else if (route == fake::routes::supportReply)
                (void)test::await(m_api->reply(base, t, QStringLiteral("t1"), QStringLiteral("hi")));
            else
                (void)test::await(m_api->close(base, t, QStringLiteral("t1")));
        } catch (const SupportException &e) {
            return e.kind();
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.listen()); }
    void init()
    {
        BackendClientOptions options = SupportApi::defaultOptions();
        // Keeps the stall rows short: the table has one for each of its five routes, and each
        // waits for this time-out.
        options.receiveTimeout = 300ms;
        m_api = std::make_unique<SupportApi>(options);
        m_backend.clearScripts();
        m_backend.clearLog();
        // Tests count tickets and take the first one, so none may be left from an earlier test.
        m_backend.support().clear();
    }

    void statusTable_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("status"); // 0: stall, -1: refused connection
        QTest::addColumn<QString>("kind");
        // The contacts route is left out because it reports a failure as an empty result and has
        // no error kind to compare.
        const QString routes[] = {fake::routes::supportTickets, fake::routes::supportTicket,
                                  fake::routes::supportCreate, fake::routes::supportReply, fake::routes::supportClose};
        // Server errors, silence and a refused connection all become network, while 4xx codes
        // without a meaning of their own, such as 400 and 499, become unknown. The same table
        // holds for each route, so a reply and a list treat 409 alike.
        const std::pair<int, const char *> table[] = {
            {200, "ok"},           {201, "ok"},       {301, "unknown"}, {400, "unknown"}, {401, "unauthorized"},
            {403, "unauthorized"}, {404, "notFound"}, {409, "closed"},  {422, "invalid"}, {429, "rateLimited"},
            {499, "unknown"},      {500, "network"},  {503, "network"}, {0, "network"},   {-1, "network"}};
        // Crosses five routes with fifteen outcomes, 75 rows in all. The status is part of the row
        // name, so a failure names both the route and the code.
        for (const QString &route : routes)
            for (const auto &[status, kind] : table)
                QTest::addRow("%s %d", qPrintable(route), status)
                    << route << status
                    << (QByteArray(kind) == "ok" ? QStringLiteral("ok") : QStringLiteral("SupportErrorKind.") + kind);
    }
    void statusTable()
    {
        QFETCH(QString, route);
        QFETCH(int, status);
        QFETCH(QString, kind);
        QString base = m_backend.baseUrl();
        fake::RouteScript script;
        // The request arrives but no answer follows, so the client's receive time-out has to end
        // it.
        if (status == 0)
            script.fault = fake::Fault::stall;
        else if (status == -1)
            base = QStringLiteral("http://127.0.0.1:%1").arg(test::closedLoopbackPort());
        else
            script.status = status;
        // A success still has to be read, so it needs a body of the right form: an array for the
        // list and a single ticket for the other routes.
        if (status == 200 || status == 201)
            script.body = route == fake::routes::supportTickets ? Json::array({ticketJson()}) : ticketJson();
        // The target is a live route on the same backend, so a client that followed it would leave
        // a second request in the log.
        if (status == 301)
            script.headers = {{"Location", (m_backend.baseUrl() + "/api/v1/support/tickets").toUtf8()}};
        m_backend.script(route, script);
        QCOMPARE(kindName(run(route, base)), kind);
        // Redirects are never followed.
        if (status > 0)
            QCOMPARE(m_backend.requests().size(), 1);
    }

    void sendsTheSessionHeadersAndTheBodyInOrder()
    {
        // Set before the call, because the client is given no hardware id as an argument and must
        // take it from here.
        setCurrentHardwareId(QStringLiteral("hw-1"));
        m_backend.script(fake::routes::supportCreate, {.status = 201, .body = ticketJson()});
        // The three extra slashes must be dropped, or the request would not be logged under the
        // create route. No value from run() means the ticket was created and read.
        QVERIFY(!run(fake::routes::supportCreate, m_backend.baseUrl() + QStringLiteral("///")));
        const auto sent = m_backend.requestsTo(fake::routes::supportCreate);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].header("Authorization").value_or(""), QByteArray("Bearer tok-123"));
        QCOMPARE(sent[0].header("X-Hardware-Id").value_or(""), QByteArray("hw-1"));
        // Compares exact bytes, so the order of the keys counts: category, subject, body. The
        // arguments of create() come in another order, with the body first.
        QCOMPARE(sent[0].body, QByteArray("{\"category\":\"bot\",\"subject\":\"subj\",\"body\":\"body\"}"));

        // The contacts carry no credentials.
        (void)test::await(m_api->contacts(m_backend.baseUrl()));
        QVERIFY(!m_backend.requestsTo(fake::routes::supportContacts).first().header("Authorization"));
    }

    void refusedBaseUrlSendsNothing()
    {
        // Plain http is refused for a named host, although the loopback addresses in this class
        // are reached over http.
        QCOMPARE(kindName(run(fake::routes::supportTickets, QStringLiteral("http://support.example"))),
                 QStringLiteral("SupportErrorKind.insecureUrl"));
        // contacts() does not throw: the same refusal shows as an empty result.
        QVERIFY(test::await(m_api->contacts(QStringLiteral("ftp://127.0.0.1"))).isEmpty());
        QVERIFY(m_backend.requests().isEmpty());
    }

    void ticketIdIsOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path"); // empty: refused before any request
        QTest::newRow("empty") << ""
                               << "";
        // A lone dot or two dots would be resolved as a path step, even when escaped, and lead to
        // another route. Such ids are therefore refused, as is an empty one, which would leave the
        // path of the list.
        QTest::newRow("dot") << "."
                             << "";
        QTest::newRow("dot dot") << ".."
                                 << "";
        // The expected path is in decoded form. The question mark must be escaped when sent,
        // otherwise "c" would arrive as a query and the path would end at "a b".
        QTest::newRow("query and space") << "a b?c"
                                         << "/api/v1/support/tickets/a b?c";
        // The slashes must be escaped too. Sent plainly, the dots would climb out of the tickets
        // path and reach a different route with the user's token.
        QTest::newRow("slash") << "../../instances/check"
                               << "/api/v1/support/tickets/../../instances/check";
    }
    void ticketIdIsOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        // The fake knows neither the token nor the ticket.
        try {
            (void)test::await(m_api->ticket(m_backend.baseUrl(), QString::fromLatin1(kToken), id));
            QFAIL("no such ticket");
        } catch (const SupportException &e) {
            // The kind is fixed only for ids refused before sending. For the others any
            // SupportException will do, since the test is about the path checked below.
            QCOMPARE(e.kind(), path.isEmpty() ? SupportErrorKind::notFound : e.kind());
        }
        if (path.isEmpty()) {
            QVERIFY(m_backend.requests().isEmpty());
            return;
        }
        // One request with the whole id in its path and an empty query shows that nothing in the
        // id was taken as URL syntax.
        QCOMPARE(m_backend.requests().size(), 1);
        QCOMPARE(m_backend.requests().first().path, path);
        QVERIFY(m_backend.requests().first().query.isEmpty());
    }

    void aDroppedCreateIsSentOnce()
    {
        // A token the fake accepts, because here it must really handle the request and store the
        // ticket before it drops the connection.
        const QString token = m_backend.accounts().issueToken(fake::FakeAccounts::kConfirmed, QStringLiteral("hw"));
        m_backend.script(fake::routes::supportCreate, {.fault = fake::Fault::dropAfterHandling});
        m_backend.script(fake::routes::supportReply, {.fault = fake::Fault::dropAfterHandling});
        try {
            (void)test::await(m_api->create(m_backend.baseUrl(), token, QStringLiteral("body"), TicketCategory::bot,
                                            QStringLiteral("subject")));
            QFAIL("the answer never came");
        } catch (const SupportException &e) {
            QCOMPARE(e.kind(), SupportErrorKind::network);
        }
        // The store shows that the request took effect, and the log below shows that it was sent
        // once. A client that retried on a lost connection would leave two tickets.
        QCOMPARE(m_backend.support().tickets().size(), 1);
        QCOMPARE(m_backend.requestsTo(fake::routes::supportCreate).size(), 1);
        // Taken from the store, since create() threw and never returned an id.
        const QString id = m_backend.support().tickets().first().id;
        try {
            (void)test::await(m_api->reply(m_backend.baseUrl(), token, id, QStringLiteral("again")));
            QFAIL("the answer never came");
        } catch (const SupportException &e) {
            QCOMPARE(e.kind(), SupportErrorKind::network);
        }
        // One message from the create and one from the reply; a repeated reply would make three.
        QCOMPARE(m_backend.support().tickets().first().messages.size(), 2);
    }

    void readsSummaries_data()
    {
        // The value is JSON, so quotes matter: number=12.0 sets a number and number="12" sets a
        // text. An empty change leaves the ticket as it is.
        QTest::addColumn<QString>("change");   // key=json value; key=- removes it
        QTest::addColumn<QString>("expected"); // number|category|status|hasReply, or "" when unreadable
        QTest::newRow("as sent") << ""
                                 << "7|bot|open|0";
        QTest::newRow("number 12.0") << "number=12.0"
                                     << "12|bot|open|0";
        // The fraction is cut off, not rounded, so 12.7 gives 12.
        QTest::newRow("number 12.7") << "number=12.7"
                                     << "12|bot|open|0";
        QTest::newRow("number text") << "number=\"12\""
                                     << "";
        QTest::newRow("number 1e300") << "number=1e300"
                                      << "";
        // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would read as ticket 0, so
        // the summary is refused instead.
        QTest::newRow("number past int") << "number=4294967296"
                                         << "";
        QTest::newRow("category license") << "category=\"license\""
                                          << "7|license|open|0";
        // A category this client does not know becomes other, and the ticket stays in the list.
        QTest::newRow("category billing") << "category=\"billing\""
                                          << "7|other|open|0";
        QTest::newRow("status open") << "status=\"open\""
                                     << "7|bot|open|0";
        // An unknown or missing status counts as open.
        QTest::newRow("status new") << "status=\"new\""
                                    << "7|bot|open|0";
        QTest::newRow("status missing") << "status=-"
                                        << "7|bot|open|0";
        QTest::newRow("status waiting") << "status=\"waiting_user\""
                                        << "7|bot|waitingUser|0";
        QTest::newRow("has reply") << "has_reply=true"
                                   << "7|bot|open|1";
        QTest::newRow("has reply missing") << "has_reply=-"
                                           << "7|bot|open|0";
        // Dates have no fallback: one that is missing or cannot be parsed makes the whole summary
        // unreadable, as does a missing subject.
        QTest::newRow("created_at unparsable") << "created_at=\"soon\""
                                               << "";
        QTest::newRow("created_at missing") << "created_at=-"
                                            << "";
        QTest::newRow("subject missing") << "subject=-"
                                         << "";
    }
    void readsSummaries()
    {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        // Starts from a readable ticket, so the one changed field decides the result.
        Json json = ticketJson();
        if (!change.isEmpty()) {
            const QString key = change.section(QLatin1Char('='), 0, 0);
            // Takes all that follows the first equals sign, so a value may contain more of them.
            const QString value = change.section(QLatin1Char('='), 1);
            if (value == QLatin1String("-"))
                json.erase(key.toStdString());
            else
                json[key.toStdString()] = *parseJson(value.toUtf8());
        }
        const auto summary = TicketSummary::fromJson(json);
        if (expected.isEmpty()) {
            QVERIFY(!summary);
            return;
        }
        QVERIFY(summary);
        // Both arrays are indexed by enum value and must keep the order of their enums.
        const char *categories[] = {"bot", "launcher", "license", "other"};
        const char *statuses[] = {"open", "inProgress", "waitingUser", "resolved", "closed"};
        QCOMPARE(QStringLiteral("%1|%2|%3|%4")
                     .arg(summary->number)
                     .arg(QLatin1String(categories[int(summary->category)]),
                          QLatin1String(statuses[int(summary->status)]))
                     .arg(int(summary->hasReply)),
                 expected);
    }

    void onlyTheAdminAuthorIsSupport_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<bool>("fromSupport");
        // The author is written as JSON, quotes included. An empty text leaves the key out.
        QTest::newRow("admin") << "\"admin\"" << true;
        QTest::newRow("user") << "\"user\"" << false;
        // Even the word "support" does not count as support; only "admin" does.
        QTest::newRow("support") << "\"support\"" << false;
        QTest::newRow("none") << "" << false;
    }
    void onlyTheAdminAuthorIsSupport()
    {
        QFETCH(QString, author);
        QFETCH(bool, fromSupport);
        Json message{{"id", "m"}, {"body", "b"}, {"created_at", "2026-01-01T10:00:00Z"}};
        if (!author.isEmpty())
            message["author"] = *parseJson(author.toUtf8());
        // Dereferenced for each row, so a message without an author must still be readable and
        // counts as the user's.
        QCOMPARE(TicketMessage::fromJson(message)->fromSupport, fromSupport);
    }

    void contactsKeepOnlyHttpsLinks()
    {
        // One link of each sort, to show that a refused link is dropped alone and does not take
        // the good one with it.
        m_backend.support().contacts = Json{{"telegram_url", "http://t.me/x"}, {"max_url", "https://max.ru/q"}};
        const SupportContacts contacts = test::await(m_api->contacts(m_backend.baseUrl()));
        QVERIFY(!contacts.telegramUrl);
        QCOMPARE(contacts.maxUrl.value_or(QString()), QStringLiteral("https://max.ru/q"));
        // A server error gives empty contacts, not an exception as on the ticket routes.
        m_backend.script(fake::routes::supportContacts, {.status = 503});
        QVERIFY(test::await(m_api->contacts(m_backend.baseUrl())).isEmpty());
    }

    void exceptionText()
    {
        // Fixes the exact text, including the enum's prefix within the brackets.
        QCOMPARE(SupportException(SupportErrorKind::rateLimited).toString(),
                 QStringLiteral("SupportException(SupportErrorKind.rateLimited)"));
    }
};

QTEST_GUILESS_MAIN(TestSupportApi)
#include "tst_support_api.moc"
