// JSON from outside nested far past any real document, or a body past its
// limit: every reader ends in its own malformed-input failure and the process
// lives. (The JSON library copies, compares and dumps recursively, so a deep
// value that got through would exhaust the stack.)
#include "core/storage/preferences_store.h"
#include "features/tasks/cubits/save_notice.h"
#include "features/tasks/models/tasks_config.h"
#include "services/account/auth_api.h"
#include "services/bot/ws_event.h"
#include "services/news/news_api.h"
#include "services/support/support_api.h"
#include "services/updates/bot_release_manifest.h"
#include "services/updates/bot_update_exception.h"
#include "services/updates/update_api.h"
#include "services/web/bounded_client_options.h"

#include "support/coro_test.h"
#include "support/fake_backend_names.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

namespace {

enum class Body { pastTheDepthLimit, depth100k, nesting1MB, overLimit };

// Arrays one inside another with nothing in them: nested(3) is [[[]]]. The text is valid JSON and
// takes twice `depth` bytes, so depth is the only thing wrong with it.
QByteArray nested(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

// `shape` with its "<V>" replaced by the hostile value.
QByteArray bodyOf(const QByteArray &shape, Body body)
{
    QByteArray value;
    switch (body) {
    case Body::pastTheDepthLimit:
        // Inside the answer's own object: one level past the limit in all.
        value = nested(kMaxJsonDepth);
        break;
    case Body::depth100k:
        value = nested(100000);
        break;
    case Body::nesting1MB:
        // 512 * 1024 opening and as many closing brackets make 1 MB.
        value = nested(512 * 1024);
        break;
    case Body::overLimit:
        // Harmless, but the answer is past the limit.
        value = '"' + QByteArray(int(kMaxAnswerBodyBytes), 'x') + '"';
        break;
    }
    // Works on a copy, because the same shape is used again with the other hostile values.
    QByteArray out = shape;
    out.replace("<V>", value);
    return out;
}

enum class Answer { release, signIn, check, news, supportList, supportDetail, contacts };

} // namespace

// QtTest needs the type registered before it can be a column. The macro has to stand at global
// scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Body)
Q_DECLARE_METATYPE(Answer)

class TstHostileJson : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The limit itself is still allowed and one more level is not, with objects counted like
    // arrays. The string row has an escaped quote near its start and an escaped backslash just
    // before its closing quote. A depth count that misread either would lose track of where the
    // string ends and count its 1000 brackets.
    void depthRule_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parsed");
        QTest::newRow("at the limit") << nested(kMaxJsonDepth) << true;
        QTest::newRow("one past the limit") << nested(kMaxJsonDepth + 1) << false;
        QTest::newRow("objects past the limit")
            << QByteArray("{\"a\":").repeated(kMaxJsonDepth + 1) + "1" + QByteArray("}").repeated(kMaxJsonDepth + 1)
            << false;
        // Brackets inside strings, escaped quotes among them, are text.
        QTest::newRow("brackets in a string")
            << QByteArray("[\"\\\"" + QByteArray(1000, '[') + "\\\\\",\"" + QByteArray(1000, '{') + "\"]") << true;
        // A counter that went down to -100 on the closers would reach only kMaxJsonDepth - 99
        // after the openers and let the text through. The text is malformed in any case, but the
        // depth check must not depend on that.
        QTest::newRow("closers first do not hide depth")
            << QByteArray(100, ']') + QByteArray(kMaxJsonDepth + 1, '[') << false;
    }
    void depthRule()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parsed);
        QCOMPARE(parseJson(text).has_value(), parsed);
    }

    void backendAnswers_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("body");
        // Refused by the HTTP client (its malformed-answer failure) rather than the reader.
        QTest::addColumn<bool>("pastBodyLimit");
        // Each shape is an answer the reader would otherwise take, with the
        // hostile value where that reader copies or dumps it. ("\/" keeps moc,
        // which does not know raw strings, from reading a comment.)
        const struct {
            const char *name;
            Answer answer;
            QString route;
            QByteArray shape;
        } readers[] = {
            {"release check", Answer::release, routes::updates,
             R"({"update_available":true,"version":"9.9.9","artifact_url":"https:\/\/cdn.example/a.zip","sha256":"AB","size_bytes":1,"x":<V>})"},
            {"sign-in", Answer::signIn, routes::signIn, R"({"bot_token":"t","email":"a@b.c","x":<V>})"},
            {"check", Answer::check, routes::check, R"({"bot_token":"t","device_id":<V>})"},
            {"news", Answer::news, routes::news,
             R"([{"id":"a","title":"T","body":"B","published_at":"2026-01-01T10:00:00Z","x":<V>}])"},
            {"support list", Answer::supportList, routes::supportTickets,
             R"([{"id":"t1","number":1,"subject":"S","created_at":"2026-01-01T10:00:00Z","last_message_at":"2026-01-01T10:00:00Z","x":<V>}])"},
            {"support detail", Answer::supportDetail, routes::supportTicket,
             R"({"id":"t1","number":1,"subject":"S","created_at":"2026-01-01T10:00:00Z","last_message_at":"2026-01-01T10:00:00Z","messages":[],"x":<V>})"},
            {"contacts", Answer::contacts, routes::supportContacts, R"({"telegram_url":"https:\/\/t.me/x","x":<V>})"},
        };
        // Seven readers with three depths each. The flag is false in these rows because even 1 MB
        // of nesting fits the body limit and so gets as far as the parser.
        for (const auto &reader : readers) {
            QTest::addRow("%s, depth 100000", reader.name)
                << reader.answer << reader.route << bodyOf(reader.shape, Body::depth100k) << false;
            QTest::addRow("%s, 1 MB of nesting", reader.name)
                << reader.answer << reader.route << bodyOf(reader.shape, Body::nesting1MB) << false;
            QTest::addRow("%s, past the depth limit", reader.name)
                << reader.answer << reader.route << bodyOf(reader.shape, Body::pastTheDepthLimit) << false;
        }
        // The release and account clients now have a body limit too.
        for (const auto &reader : readers)
            if (reader.answer == Answer::release || reader.answer == Answer::signIn)
                QTest::addRow("%s, body past the limit", reader.name)
                    << reader.answer << reader.route << bodyOf(reader.shape, Body::overLimit) << true;
    }
    void backendAnswers()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, route);
        QFETCH(QByteArray, body);
        QFETCH(bool, pastBodyLimit);
        // A backend for each row, so no script is left over from another reader.
        FakeBackend backend;
        QVERIFY(backend.listen());
        RouteScript script;
        script.status = 200;
        // Sent as raw bytes. Building a Json value this deep to serialise it would run the test
        // itself into the recursion it guards against.
        script.rawBody = body;
        backend.script(route, script);
        const QString base = backend.baseUrl();
        const QString token = QStringLiteral("tok");

        // Each client has its own way to report a malformed answer: an exception of its own type,
        // no page, or empty contacts. The branches check that the hostile body ends in that form
        // and not in a foreign exception or a crash.
        switch (answer) {
        case Answer::release: {
            UpdateApi api;
            QVERIFY_THROWS_EXCEPTION(UpdateCheckFailure,
                                     test::await(api.checkUpdateOrThrow(base, QStringLiteral("1.0.0"),
                                                                        QStringLiteral("en"), QStringLiteral("bot"))));
            break;
        }
        case Answer::signIn:
        // Sign-in and check share a branch because both report through AuthException. In the check
        // row the hostile value is the device_id itself, a field and not a stranger's key.
        case Answer::check: {
            AuthApi api;
            try {
                if (answer == Answer::signIn)
                    test::await(api.botAuth(base, QStringLiteral("a@b.c"), QStringLiteral("hw"), QStringLiteral("pw")));
                else
                    test::await(api.check(base, token));
                QFAIL("read as an answer");
            } catch (const AuthException &e) {
                // A refused body is the client's failure, which the account API reports as network.
                QCOMPARE(e.kind, pastBodyLimit ? AuthErrorKind::network : AuthErrorKind::unknown);
            }
            break;
        }
        case Answer::news: {
            NewsApi api;
            // The same result as for any other failed fetch.
            QVERIFY(!test::await(api.fetch(base, QStringLiteral("en"))).has_value());
            break;
        }
        case Answer::supportList:
        case Answer::supportDetail: {
            SupportApi api;
            try {
                if (answer == Answer::supportList)
                    test::await(api.tickets(base, token));
                else
                    test::await(api.ticket(base, token, QStringLiteral("t1")));
                QFAIL("read as an answer");
            } catch (const SupportException &e) {
                // A malformed answer counts as network here, whereas the account client calls it
                // unknown.
                QCOMPARE(e.kind(), SupportErrorKind::network);
            }
            break;
        }
        case Answer::contacts: {
            SupportApi api;
            // No exception reaches the caller, and the good telegram_url beside the hostile value
            // is not kept.
            QVERIFY(test::await(api.contacts(base)).isEmpty());
            break;
        }
        }
    }

    void botFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        // Only the depths far past the limit are used; the edge of the limit for a frame is
        // covered by rejectedReasonWithinTheLimitIsShownAsJson().
        for (const Body body : {Body::depth100k, Body::nesting1MB}) {
            const char *size = body == Body::depth100k ? "depth 100000" : "1 MB of nesting";
            QTest::addRow("config event, unknown key, %s", size)
                << bodyOf(R"({"event":"config","tasks":{},"x":<V>})", body);
            // The hostile value sits where a setting is expected, while the row above hides it
            // under a key of no meaning and the one below puts it in a rejection reason.
            QTest::addRow("config event, task value, %s", size)
                << bodyOf(R"({"event":"config","tasks":{"arena":{"enabled":<V>}}})", body);
            QTest::addRow("rejected reason, %s", size)
                << bodyOf(R"({"event":"config","rejected":{"arena.enabled":<V>}})", body);
        }
    }
    void botFrames()
    {
        QFETCH(QByteArray, frame);
        // A frame that cannot be parsed is dropped before any reader sees it.
        QVERIFY(!parseWsFrame(frame));
        // The overload for text must refuse the frame as well. The temporary string lives until
        // the end of the full expression, so the view stays valid during the call.
        QVERIFY(!parseWsFrame(QStringView(QString::fromUtf8(frame))));
    }

    void rejectedReasonWithinTheLimitIsShownAsJson()
    {
        // Two objects surround the reason, the event and its "rejected" map, so the frame as a
        // whole is exactly at the limit. One level more and it would be dropped.
        const QByteArray reason = nested(kMaxJsonDepth - 2);
        const auto event = parseWsFrame(QByteArray(R"({"event":"config","rejected":{"a":)") + reason + "}}");
        QVERIFY(event);
        const RejectedReasons reasons = parseRejected(event->data.at("rejected"));
        QCOMPARE(reasons.size(), 1);
        // A reason that is not text is written out as compact JSON, so the brackets come back
        // exactly as sent.
        QCOMPARE(reasons.first().second, QString::fromLatin1(reason));
    }

    void preferencesFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The readable theme_mode beside the hostile value is the trap: a reader that rescued
        // single keys would return "dark".
        QTest::newRow("foreign value, depth 100000") << bodyOf(R"({"theme_mode":"dark","x":<V>})", Body::depth100k);
        QTest::newRow("foreign value, 1 MB of nesting") << bodyOf(R"({"theme_mode":"dark","x":<V>})", Body::nesting1MB);
        // Here the hostile value belongs to a key the application uses, and theme_mode is absent,
        // so the checks on the set-aside file carry this row.
        QTest::newRow("a known key, depth 100000") << bodyOf(R"({"hardware_id":<V>})", Body::depth100k);
    }
    void preferencesFile()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        {
            // The inner scope closes the file, so its bytes are on disk before the store opens it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        PreferencesStore store(path);
        // Damaged: set aside whole, and nothing read from it.
        QCOMPARE(store.getString(QStringLiteral("theme_mode")), std::optional<QString>());
        // Moved, not copied: the original name must be free again.
        QVERIFY(!QFile::exists(path));
        // The pattern leaves the end of the name open, since the store picks it. Exactly one match
        // shows that the file was set aside once.
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("preferences.json.unreadable-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Compared byte for byte, so the user's data can still be recovered by hand.
        QCOMPARE(kept.readAll(), file);
    }

    void manifest_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        // The hostile value stands in for a file's path, inside an object, an array and another
        // object. The version agrees with the one asked for below, so it gives no reason of its
        // own to refuse.
        const QByteArray shape = R"({"format":1,"product":"bot","version":"1.0.0","files":[{"path":<V>}]})";
        QTest::newRow("depth 100000") << bodyOf(shape, Body::depth100k);
        QTest::newRow("1 MB of nesting") << bodyOf(shape, Body::nesting1MB);
    }
    void manifest()
    {
        QFETCH(QByteArray, manifest);
        QTemporaryDir dir;
        {
            // Closed at the end of the scope, so the verifier reads the complete manifest.
            QFile f(dir.filePath("manifest.json"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(manifest);
        }
        try {
            verifyBotFolderNow(std::filesystem::path(dir.path().toStdString()), QStringLiteral("1.0.0"));
            QFAIL("verified");
        } catch (const BotUpdateException &e) {
            // The start of the message tells which step failed. The folder holds no bot files, so
            // a later check would fail too, and the exception type alone would not show that the
            // parser refused the manifest.
            QVERIFY2(e.message().startsWith(QStringLiteral("manifest.json не JSON")), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TstHostileJson)
#include "tst_hostile_json.moc"
