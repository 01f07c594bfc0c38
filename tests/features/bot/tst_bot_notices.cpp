// The words of the bot screen: notices, labels, titles and the captcha line.
#include "features/bot/bot_labels.h"
#include "features/bot/bot_notices.h"
#include "features/bot/captcha_notice.h"

#include "core/storage/preferences_store.h"
#include "core/storage/storage_service.h"
#include "l10n/app_localizations.h"

#include "support/coro_test.h"
#include "support/fake_host.h"

#include <QtTest>

#include <ctime>

using namespace bf;
using namespace std::chrono_literals;

using OptText = std::optional<QString>;
using OptInt = std::optional<qint64>;
// These let the optional and notice types be table columns and be fetched by QFETCH.
Q_DECLARE_METATYPE(OptText)
Q_DECLARE_METATYPE(OptInt)
Q_DECLARE_METATYPE(bf::BotNotice)
Q_DECLARE_METATYPE(QList<bf::BotNotice>)
Q_DECLARE_METATYPE(std::optional<bf::BotNotice>)
Q_DECLARE_METATYPE(std::optional<bf::BotRestartInfo>)

namespace {

// A bare std::nullopt has a type of its own, while a row's value must have exactly the column's
// type. The typed constant, like the OptText(...) wrappers below, provides that.
const OptText none = std::nullopt;

// The catalogue is looked up on first use and kept until the program ends, so the returned
// reference stays valid. English is named outright, which keeps the expected texts independent of
// the machine's language.
const AppLocalizations &en()
{
    static const auto catalogue = lookupAppLocalizations(AppLocale{QStringLiteral("en"), {}, {}});
    return *catalogue;
}

// Puts the anchor last so that notices without one can leave it out.
BotNotice n(BotNoticeLevel level, const QString &text, OptText anchor = std::nullopt)
{
    return BotNotice{std::move(anchor), level, text};
}

} // namespace

class TestBotNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The waiting labels show a local time of day, so the zone is fixed before any of them is
        // formatted.
        qputenv("TZ", "UTC");
        tzset();
    }

    void stopReasons_data()
    {
        QTest::addColumn<OptText>("reason");
        QTest::addColumn<std::optional<BotNotice>>("expected");
        using L = BotNoticeLevel;
        // The typed parameters turn plain literals and std::nullopt into the exact column types,
        // which streaming them straight into a row wouldn't do.
        const auto row = [](const char *name, OptText reason, std::optional<BotNotice> notice) {
            QTest::newRow(name) << reason << notice;
        };
        row("none", none, std::nullopt);
        // Finishing all tasks is a normal end and gives no notice, just like having no reason at
        // all.
        row("all_done", "all_done", std::nullopt);
        row("update_required", "update_required", n(L::error, en().stopReasonUpdateRequired()));
        row("token_revoked", "token_revoked", n(L::error, en().stopReasonTokenRevoked()));
        // This text is spelled out, not taken from the catalogue, so the row also checks the
        // wording. Rows that call en() check only that the right entry, level and anchor are
        // chosen.
        row("no_device", "no_device", n(L::warning, "Emulator not found — start LDPlayer", "emulator-not-found"));
        row("multiple_devices", "multiple_devices", n(L::warning, en().stopReasonMultipleDevices(), "one-emulator"));
        row("not_emulator", "not_emulator", n(L::warning, en().stopReasonNotEmulator(), "emulator-only"));
        row("game_not_installed", "game_not_installed",
            n(L::warning, en().stopReasonGameNotInstalled(), "install-game"));
        row("bad_resolution", "bad_resolution", n(L::error, en().stopReasonBadResolution(), "resolution"));
        row("error_limit", "error_limit", n(L::error, en().stopReasonErrorLimit()));
        row("unknown_state", "unknown_state", n(L::error, en().stopReasonUnknownState()));
        row("no_tasks", "no_tasks", n(L::info, en().stopReasonNoTasks()));
        row("max_cycles", "max_cycles", n(L::info, en().stopReasonMaxCycles()));
        row("task_failed", "task_failed", n(L::warning, en().stopReasonTaskFailed()));
        // A reason the launcher doesn't know is still shown, as a warning with its raw name.
        row("unknown reason", "moon_phase", n(L::warning, "Reason: moon_phase"));
    }

    void stopReasons()
    {
        QFETCH(OptText, reason);
        QFETCH(std::optional<BotNotice>, expected);
        QCOMPARE(stopReasonNotice(en(), reason), expected);
    }

    void statusNotices_data()
    {
        QTest::addColumn<OptText>("configProblem");
        QTest::addColumn<OptText>("hostTrouble");
        QTest::addColumn<OptText>("stopReason");
        QTest::addColumn<QList<BotNotice>>("expected");
        using L = BotNoticeLevel;
        const BotNotice memory = n(L::warning, en().hostMemoryLow(), "memory");
        const BotNotice noDevice = n(L::warning, en().stopReasonNoDevice(), "emulator-not-found");
        const BotNotice config = n(L::error, en().configProblem("bad json"));

        QTest::newRow("nothing") << none << none << none << QList<BotNotice>{};
        // The problem text is trimmed before it is judged, so whitespace alone counts as no
        // problem.
        QTest::newRow("blank problem") << OptText(" \t\n ") << none << none << QList<BotNotice>{};
        QTest::newRow("problem trimmed") << OptText("  bad json \n") << none << none << QList<BotNotice>{config};
        // Low memory hides the no_device notice: only one of the two is shown, and it is the
        // memory one.
        QTest::newRow("no device with memory")
            << none << OptText("memory") << OptText("no_device") << QList<BotNotice>{memory};
        QTest::newRow("no device alone") << none << none << OptText("no_device") << QList<BotNotice>{noDevice};
        // An unknown host trouble neither makes a notice nor hides the one for no_device.
        QTest::newRow("other trouble") << none << OptText("disk") << OptText("no_device") << QList<BotNotice>{noDevice};
        // The list runs config problem, stop reason, host trouble, which isn't the order of the
        // arguments. Memory hides no_device but not other reasons, so no_tasks stays.
        QTest::newRow("all three in order") << OptText("bad json") << OptText("memory") << OptText("no_tasks")
                                            << QList<BotNotice>{config, n(L::info, en().stopReasonNoTasks()), memory};
    }

    void statusNotices()
    {
        QFETCH(OptText, configProblem);
        QFETCH(OptText, hostTrouble);
        QFETCH(OptText, stopReason);
        QFETCH(QList<BotNotice>, expected);
        QCOMPARE(botStatusNotices(en(), configProblem, hostTrouble, stopReason), expected);
    }

    void restartNotices_data()
    {
        QTest::addColumn<std::optional<BotRestartInfo>>("info");
        QTest::addColumn<std::optional<BotNotice>>("expected");
        using L = BotNoticeLevel;
        using I = BotRestartInfo;
        const auto row = [](const char *name, std::optional<I> info, std::optional<BotNotice> notice) {
            QTest::newRow(name) << info << notice;
        };
        row("none", std::nullopt, std::nullopt);
        // The row passes only the attempt number and the delay; the limit of 3 in the text comes
        // from the code under test.
        row("waiting", I::waiting(1, 5s, false, false),
            n(L::warning, "The bot exited unexpectedly — restarting in 5 s (attempt 1 of 3)"));
        row("waiting after a hang", I::waiting(2, 20s, true, true),
            n(L::warning, "The bot is not responding — restarting in 20 s (attempt 2 of 3)"));
        row("restarted", I::restarted(3, false), n(L::info, "The bot was restarted after a failure (attempt 3 of 3)"));
        // The second flag wins: both are set here, yet the text speaks of a failed start and not
        // of a hang. With the second one off, the first chooses between the texts for hangs and
        // for crashes.
        row("gave up, could not start", I::gaveUp(true, true),
            n(L::error,
              "Auto-restart stopped: the bot could not be started. Antivirus may have removed the bot files — "
              "reinstall the launcher or press “Launch bot” to see the reason"));
        row("gave up, hangs", I::gaveUp(true, false),
            n(L::error,
              "Auto-restart stopped: the bot stops responding again and again. Press “Launch bot”; if it "
              "happens again, contact support"));
        row("gave up, crashes", I::gaveUp(false, false), n(L::error, en().botRestartGaveUp("Launch bot")));
        // The cause is the text that the same stop reason would have as a notice of its own,
        // appended to the explanation.
        row("skipped, outdated", I::skipped(false, "update_required"),
            n(L::error,
              "The bot exited while waiting for your action — it will not be restarted automatically. Fix "
              "the cause and press “Launch bot”. Cause: "
                  + en().stopReasonUpdateRequired()));
        // all_done has no notice and therefore no text to quote, so a dash takes the place of the
        // cause.
        row("skipped, cause without notice", I::skipped(true, "all_done"),
            n(L::error, en().botRestartSkipped("—", "Launch bot")));
        row("elsewhere", I::elsewhere(), n(L::warning, en().botRestartElsewhere()));
    }

    void restartNotices()
    {
        QFETCH(std::optional<BotRestartInfo>, info);
        QFETCH(std::optional<BotNotice>, expected);
        QCOMPARE(restartNotice(en(), info), expected);
    }

    void statusLabels_data()
    {
        QTest::addColumn<QString>("fsm");
        QTest::addColumn<OptText>("activity");
        QTest::addColumn<QString>("expected");
        QTest::newRow("idle") << "IDLE" << none << "Idle";
        QTest::newRow("wait device") << "WAIT_DEVICE" << none << "Waiting for emulator";
        QTest::newRow("done") << "DONE" << none << "All tasks done";
        // In the main menu a known activity replaces the state's own label.
        QTest::newRow("menu walk") << "MAIN_MENU" << OptText("castle_walk") << "Castle walk";
        QTest::newRow("menu castle only") << "MAIN_MENU" << OptText("castle_only") << "Castle only";
        QTest::newRow("menu session hold") << "MAIN_MENU" << OptText("session_hold") << "Waiting: other device or idle";
        // An unknown activity isn't shown raw; the label falls back to the state.
        QTest::newRow("menu other activity") << "MAIN_MENU" << OptText("fishing") << "Main menu";
        // Outside the menu the activity is ignored, even a known one.
        QTest::newRow("walk outside the menu") << "RUN_TASK" << OptText("castle_walk") << "Running task";
        // An unknown state, unlike an unknown activity, is shown under its raw name.
        QTest::newRow("unknown state") << "DANCING" << none << "DANCING";
    }

    void statusLabels()
    {
        QFETCH(QString, fsm);
        QFETCH(OptText, activity);
        QTEST(statusLabel(en(), fsm, activity), "expected");
    }

    void taskProgress_data()
    {
        QTest::addColumn<QString>("fsm");
        QTest::addColumn<OptInt>("round");
        QTest::addColumn<OptInt>("rounds");
        QTest::addColumn<OptText>("current");
        QTest::addColumn<OptText>("waiting");
        QTest::addColumn<OptInt>("until");
        QTest::addColumn<OptText>("expected");
        const OptInt no = std::nullopt;
        QTest::newRow("round of rounds") << "RUN_TASK" << OptInt(2) << OptInt(5) << OptText("arena") << none << no
                                         << OptText("Arena · 2 of 5");
        // Without a total the label changes form, from "2 of 5" to "round 2".
        QTest::newRow("round alone") << "RUN_TASK" << OptInt(2) << no << OptText("arena") << none << no
                                     << OptText("Arena · round 2");
        // A total without a current round says nothing useful, so only the title remains.
        QTest::newRow("no round") << "RUN_TASK" << no << OptInt(5) << OptText("arena") << none << no
                                  << OptText("Arena");
        // A task key without a title is shown as it is, so a bot that knows more tasks than the
        // launcher still gets a label.
        QTest::newRow("new task of a newer bot")
            << "RUN_TASK" << no << no << OptText("fishing") << none << no << OptText("fishing");
        // In the menu the waiting task takes precedence: "arena" is also set as current, but the
        // label names "travel".
        QTest::newRow("waiting") << "MAIN_MENU" << no << no << OptText("arena") << OptText("travel") << no
                                 << OptText("Travel · waiting");
        // 2023-11-14 22:13:20 UTC
        QTest::newRow("waiting until") << "MAIN_MENU" << no << no << none << OptText("gem_bay") << OptInt(1700000000)
                                       << OptText("Gem Bay · waiting until 22:13");
        // The largest 64-bit value can't be turned into a time of day. The label stays whole, with
        // dashes where the time would be.
        QTest::newRow("waiting until far away")
            << "MAIN_MENU" << no << no << none << OptText("tower") << OptInt(std::numeric_limits<qint64>::max())
            << OptText("Tower · waiting until --:--");
        // A waiting task counts only in the main menu; here there is no current task either, so no
        // label is left.
        QTest::newRow("waiting outside the menu") << "RUN_TASK" << no << no << none << OptText("travel") << no << none;
        // When idle, a leftover task and its rounds are ignored and there is no label.
        QTest::newRow("idle") << "IDLE" << OptInt(1) << OptInt(2) << OptText("arena") << none << no << none;
    }

    void taskProgress()
    {
        QFETCH(QString, fsm);
        QFETCH(OptInt, round);
        QFETCH(OptInt, rounds);
        QFETCH(OptText, current);
        QFETCH(OptText, waiting);
        QFETCH(OptInt, until);
        // QTEST fetches the named column itself and compares it, which is why "expected" has no
        // QFETCH above.
        QTEST(taskProgressLabel(en(), fsm, round, rounds, current, waiting, until), "expected");
    }

    void taskTitles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("titanic") << "titanic_excavation"
                                 << "Titanic Excavation";
        // Titles come from a table and not from reshaping the key: "cathedral" gains a word that
        // its key doesn't contain.
        QTest::newRow("cathedral") << "cathedral"
                                   << "Dark Cathedral";
        // Section keys go through the same function as task keys.
        QTest::newRow("ads section") << "ads"
                                     << "Ads";
        QTest::newRow("session section") << "session"
                                         << "Return to the game if it was opened on another device";
        // An unknown key comes back unchanged, the same fallback the progress label relies on.
        QTest::newRow("unknown") << "new_task"
                                 << "new_task";
    }

    void taskTitles()
    {
        QFETCH(QString, key);
        QTEST(taskTitle(en(), key), "expected");
    }

    void captchaLineStaysHiddenAfterARestart()
    {
        // Declared first and so destroyed last, after the stores that use a file inside it.
        QTemporaryDir dir;
        const QString prefs = dir.filePath(QStringLiteral("prefs.json"));
        // Shared by both runs; it and the preferences file are all that the second run inherits
        // from the first.
        test::FakeSecureStore secure;
        {
            StorageService storage(std::make_shared<PreferencesStore>(prefs), &secure);
            CaptchaNotice notice(storage);
            QVERIFY(!notice.hidden());
            // Until load() has been called the line isn't shown, though nobody has dismissed it
            // yet.
            QVERIFY(!notice.visible());
            notice.load();
            QTRY_COMPARE(notice.hidden(), false);
            QVERIFY(notice.visible());
            // Awaited inside the block, so the dismissal has finished before its storage is
            // destroyed and the second store opens the same file.
            test::await(notice.dismiss());
            QVERIFY(!notice.visible());
        }
        // A later launcher run: a new store over the same file.
        StorageService storage(std::make_shared<PreferencesStore>(prefs), &secure);
        CaptchaNotice notice(storage);
        notice.load();
        // The stored answer may arrive after load() returns, so the check retries until it does. A
        // true here can come only from the earlier dismissal.
        QTRY_COMPARE(notice.hidden(), true);
        QVERIFY(!notice.visible());
    }
};

QTEST_GUILESS_MAIN(TestBotNotices)
#include "tst_bot_notices.moc"
