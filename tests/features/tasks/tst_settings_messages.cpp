/*
 * Checks the texts shown when the bot refuses settings, sends values that cannot be read, or does
 * not confirm a save. Raw JSON passes through parseRejected into ordered key and reason pairs,
 * which rejectedSettingsMessage joins into one text, so the message table exercises both steps
 * together. Every expected text is an English literal, so the locale has to be set before the
 * first test runs. The final test builds SaveNotice values by hand and checks both the snack bar
 * each one gives and the rule that decides when a notice is new.
 */
#include "features/tasks/cubits/save_notice.h"
#include "features/tasks/models/tasks_config.h"
#include "features/tasks/rejected_settings_message.h"
#include "features/tasks/save_notice_snack_bar.h"
#include "features/tasks/unreadable_settings_message.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QtTest>

using namespace bf;

namespace {
// Starts with the bracket that closes the reason: a row ends its own text with "(disk full" and
// appends this tail.
const QString kNotWrittenTail = QStringLiteral(") — the previous settings will return after the bot restarts");
}

// Qt Test runs the private slots in turn, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row.
class TstSettingsMessages : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all the tests; without it the comparisons would depend on whichever
    // language is active.
    void initTestCase() { LocalizationScope::instance().setLocale(AppLocale{QStringLiteral("en"), {}, {}}); }
    void parseRejectedTable_data();
    void parseRejectedTable();
    void rejectedMessage_data();
    void rejectedMessage();
    void unreadableMessage();
    void noticeReactions();

private:
    // The English catalogue (the test case sets the language).
    static const AppLocalizations &english() { return AppLocalizations::of(); }
};

void TstSettingsMessages::parseRejectedTable_data()
{
    QTest::addColumn<QByteArray>("rejected");
    QTest::addColumn<QStringList>("flat"); // key=reason, in order
    QTest::newRow("not an object") << QByteArray(R"(["arena"])") << QStringList();
    QTest::newRow("text") << QByteArray(R"("arena")") << QStringList();
    QTest::newRow("empty") << QByteArray("{}") << QStringList();
    // The keys are deliberately not alphabetical: a parser that sorted them would put arena first
    // and fail here.
    QTest::newRow("texts in order") << QByteArray(R"({"tasks":"bad","arena":"no"})")
                                    << QStringList{"tasks=bad", "arena=no"};
    // Reasons that are not text are kept as compact JSON, so 1.5 becomes "1.5" and the nested
    // object keeps its braces without spaces.
    QTest::newRow("non-text reasons") << QByteArray(R"({"a":42,"b":1.5,"c":true,"d":null,"e":{"x":[1]}})")
                                      << QStringList{"a=42", "b=1.5", "c=true", "d=null", R"(e={"x":[1]})"};
}

void TstSettingsMessages::parseRejectedTable()
{
    QFETCH(QByteArray, rejected);
    QFETCH(QStringList, flat);
    QStringList actual;
    // Flattening each pair to key=reason lets one list comparison check the keys, the reasons,
    // their number and their order.
    for (const auto &[key, reason] : parseRejected(Json::parse(rejected.constData())))
        actual.append(key + QLatin1Char('=') + reason);
    QCOMPARE(actual, flat);
}

void TstSettingsMessages::rejectedMessage_data()
{
    QTest::addColumn<QByteArray>("rejected");
    QTest::addColumn<QString>("message");
    QTest::newRow("tasks and arena in the bot's order")
        << QByteArray(R"({"tasks":"not an object","arena":"unknown field: speed"})")
        << QStringLiteral(
               "The bot rejected the settings:\nTask settings — not an object\nArena — unknown field: speed");
    // A config.json entry means the settings took effect and only the write failed, so on its own
    // it must not bring the "rejected" heading.
    QTest::newRow("only config.json") << QByteArray(R"({"config.json":"disk full"})")
                                      << QStringLiteral("Settings applied but not written to config.json (disk full")
            + kNotWrittenTail;
    // The config.json line goes to the end even when the bot sends it first, after the real
    // rejections.
    QTest::newRow("config.json first still last")
        << QByteArray(R"({"config.json":"read-only","task_order":"not a permutation"})")
        << QStringLiteral("The bot rejected the settings:\nTask order — not a permutation\n"
                          "Settings applied but not written to config.json (read-only")
            + kNotWrittenTail;
    // A key without a label, such as castle, is shown as it was sent instead of being dropped.
    QTest::newRow("section and unknown key")
        << QByteArray(R"({"session":"bad","castle":"?"})")
        << QStringLiteral("The bot rejected the settings:\n"
                          "Return to the game if it was opened on another device — bad\ncastle — ?");
    QTest::newRow("number reason") << QByteArray(R"({"emotions":7})")
                                   << QStringLiteral("The bot rejected the settings:\nEmotions — 7");
}

void TstSettingsMessages::rejectedMessage()
{
    QFETCH(QByteArray, rejected);
    QFETCH(QString, message);
    QCOMPARE(rejectedSettingsMessage(english(), parseRejected(Json::parse(rejected.constData()))), message);
}

void TstSettingsMessages::unreadableMessage()
{
    QVERIFY(!unreadableSettingsMessage(english(), ReadIssues()));

    const auto config = tasksConfigFromEvent(Json::parse(R"({
        "tasks": {"arena": {"enabled": "x", "min_apples": 1.5}, "tower": 3, "travel": {"cyclic": "no"}},
        "emotions": []
    })"));
    // QVERIFY leaves the test function on failure, which protects the dereference of config below.
    QVERIFY(config);
    // Tower and Emotions were unreadable as a whole, so they appear without brackets; Arena and
    // Travel name the fields that failed. The fraction 1.5 counts as unreadable for a whole-number
    // field.
    QCOMPARE(
        *unreadableSettingsMessage(english(), config->issues),
        QStringLiteral(
            "The bot sent values the launcher cannot read: Arena (enabled, min_apples), Tower, Travel (cyclic), "
            "Emotions. Defaults are shown instead and switches are off — check these settings and save them again"));
}

void TstSettingsMessages::noticeReactions()
{
    const SaveNotice saved{1, SaveNoticeKind::saved, {}, {"arena", "ads"}};
    const SaveNotice unconfirmed{2, SaveNoticeKind::unconfirmed, {}, {}};
    const SaveNotice rejected{3, SaveNoticeKind::rejected, {{"tasks", "bad"}}, {}};

    // A successful save gives no snack bar, even though this notice carries two keys.
    QVERIFY(!saveNoticeSnackBar(english(), saved));
    QCOMPARE(*saveNoticeSnackBar(english(), unconfirmed),
             (SnackBarMessage{"The bot did not confirm saving — check the log on the Bot tab", Millis(4000)}));
    // The rejection stays for 8000 ms, twice as long as the unconfirmed notice, and reuses the
    // text of the rejected message.
    QCOMPARE(*saveNoticeSnackBar(english(), rejected),
             (SnackBarMessage{"The bot rejected the settings:\nTask settings — bad", Millis(8000)}));

    // A new id fires the listener even for the same kind; the same notice carried on does not.
    QVERIFY(isNewNotice(std::nullopt, saved));
    // A notice that goes away is not a new one, so clearing it must not fire the listener.
    QVERIFY(!isNewNotice(saved, std::nullopt));
    QVERIFY(!isNewNotice(saved, saved));
    SaveNotice again = saved;
    again.id = 4;
    QVERIFY(isNewNotice(saved, again));
}

// Creates a main function without a GUI application. The moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstSettingsMessages)
#include "tst_settings_messages.moc"
