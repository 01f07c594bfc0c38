// What the bot screen shows and allows, its log model's batches and the log's
// text selection, without QML.
#include "features/bot/bot_screen_rules.h"
#include "features/bot/log_list_model.h"
#include "features/bot/log_selection.h"

#include "l10n/app_localizations.h"
#include "shared/ui/shown_text.h"

#include <QSignalSpy>
#include <QtTest>

using namespace bf;

namespace {

const AppLocalizations &en()
{
    static const auto catalogue = lookupAppLocalizations(AppLocale{QStringLiteral("en"), {}, {}});
    return *catalogue;
}

LogList appendLines(LogList logs, int from, int to, qsizetype cap = 1000)
{
    for (int i = from; i < to; ++i)
        logs = logs.appended(LogEntry(QStringLiteral("10:00:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("INFO"), QStringLiteral("line %1").arg(i)),
                             cap);
    return logs;
}

// The model's change signals, in order: "-first..last", "+first..last", "reset".
struct ModelLog {
    explicit ModelLog(LogListModel &m)
    {
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, &m, [this](const QModelIndex &, int a, int b) {
            seen << QStringLiteral("-%1..%2").arg(a).arg(b);
        });
        QObject::connect(&m, &QAbstractItemModel::rowsInserted, &m, [this](const QModelIndex &, int a, int b) {
            seen << QStringLiteral("+%1..%2").arg(a).arg(b);
        });
        QObject::connect(&m, &QAbstractItemModel::modelReset, &m, [this] { seen << QStringLiteral("reset"); });
    }
    QStringList seen;
};

} // namespace

class TestBotScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttons_data()
    {
        QTest::addColumn<WsStatus>("status");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("stop");
        QTest::newRow("connected, idle") << WsStatus::connected << false << true << false;
        QTest::newRow("connected, working") << WsStatus::connected << true << false << true;
        QTest::newRow("connecting") << WsStatus::connecting << true << false << false;
        QTest::newRow("no channel") << WsStatus::disconnected << false << false << false;
    }

    void buttons()
    {
        QFETCH(WsStatus, status);
        QFETCH(bool, running);
        BotState s;
        s.connStatus = status;
        s.botRunning = running;
        QTEST(botScreen::startEnabled(s), "start");
        QTEST(botScreen::stopEnabled(s), "stop");
    }

    void serverBar()
    {
        BotProcessState idle;
        QVERIFY(botScreen::launchEnabled(idle));
        QVERIFY(!botScreen::showCancelRestart(idle));
        const BotProcessState launching = idle.copyWith({.launching = true});
        QVERIFY(!botScreen::launchEnabled(launching));
        const BotProcessState waiting =
            idle.copyWith({.restart = BotRestartInfo::waiting(1, Millis(5000), false, false)});
        QVERIFY(botScreen::showCancelRestart(waiting));
        QVERIFY(!botScreen::showCancelRestart(waiting.copyWith({.isRunning = true})));
        QVERIFY(!botScreen::showCancelRestart(idle.copyWith({.restart = BotRestartInfo::restarted(1, false)})));
        QVERIFY(!(waiting == waiting.copyWith({})));
        QCOMPARE(botScreen::launchFailedText(en(), QStringLiteral("bot_dir_not_set")),
                 QStringLiteral("Failed to launch bot: bot_dir_not_set"));
    }

    void statusFigures()
    {
        BotState s;
        QCOMPARE(botScreen::statusText(en(), s), QStringLiteral("Idle"));
        QCOMPARE(botScreen::statusColorRole(s), QStringLiteral("textMuted"));
        QCOMPARE(botScreen::taskText(en(), s), QStringLiteral("—"));
        QVERIFY(botScreen::taskMuted(en(), s));
        QCOMPARE(botScreen::errorsColorRole(s), QStringLiteral("text"));
        s.botRunning = true;
        s.botFsmState = QStringLiteral("WAIT_DEVICE");
        QCOMPARE(botScreen::statusColorRole(s), QStringLiteral("warning"));
        s.botFsmState = QStringLiteral("RUN_TASK");
        s.currentTask = QStringLiteral("tower");
        s.errors = 1;
        QCOMPARE(botScreen::statusColorRole(s), QStringLiteral("success"));
        QCOMPARE(botScreen::taskText(en(), s), QStringLiteral("Tower"));
        QVERIFY(!botScreen::taskMuted(en(), s));
        QCOMPARE(botScreen::errorsColorRole(s), QStringLiteral("error"));
    }

    void levelLooks_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("iconRole");
        QTest::addColumn<QString>("textRole");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("success") << "SUCCESS"
                                 << "check_circle"
                                 << "logSuccess"
                                 << "logSuccess" << false;
        QTest::newRow("warning") << "WARNING"
                                 << "warning"
                                 << "logWarning"
                                 << "logWarning" << false;
        QTest::newRow("error") << "ERROR"
                               << "error"
                               << "logError"
                               << "logError" << true;
        QTest::newRow("critical") << "CRITICAL"
                                  << "dangerous"
                                  << "logCritical"
                                  << "logCritical" << true;
        QTest::newRow("info") << "INFO"
                              << "info"
                              << "logMuted"
                              << "logText" << false;
        QTest::newRow("lower-case error") << "error"
                                          << "info"
                                          << "logMuted"
                                          << "logText" << false;
    }

    void levelLooks()
    {
        QFETCH(QString, level);
        const auto look = botScreen::levelLook(level);
        QTEST(look.icon, "icon");
        QTEST(look.iconRole, "iconRole");
        QTEST(look.textRole, "textRole");
        QTEST(look.highlighted, "highlighted");
    }

    void copyAllWritesTheExitText()
    {
        LogList logs;
        logs =
            logs.appended(LogEntry(QStringLiteral("09:59:58"), QStringLiteral("WARNING"), QStringLiteral("slow")), 10);
        logs = logs.appended(LogEntry::exitEntry(QStringLiteral("10:00:00"), 1), 10);
        QCOMPARE(botScreen::copyAllText(en(), logs),
                 QStringLiteral("09:59:58 WARNING slow\n10:00:00 ERROR The bot exited unexpectedly (code 1)"));
        QCOMPARE(botScreen::copyAllText(en(), LogList()), QString());
    }

    // Many versions between two batches reach the view as one removal at the
    // top and one insertion at the end.
    void modelBatches()
    {
        LogListModel model;
        model.setCatalogue(&en());
        ModelLog changes(model);
        LogList logs = appendLines({}, 0, 10, 20);
        model.post(logs);
        QVERIFY(model.pending());
        QCOMPARE(model.rowCount(), 0);
        model.flush();
        QCOMPARE(model.rowCount(), 10);

        for (int i = 10; i < 25; ++i) {
            logs = appendLines(logs, i, i + 1, 20);
            model.post(logs);
        }
        model.flush();
        QCOMPARE(changes.seen, QStringList({"+0..9", "-0..4", "+5..19"}));
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.data(model.index(0), LogListModel::MessageRole).toString(), QStringLiteral("line 5"));
        QCOMPARE(model.data(model.index(19), LogListModel::MessageRole).toString(), QStringLiteral("line 24"));

        // Cleared and refilled between two batches: no common line, every row
        // leaves and the new ones arrive (a reset would have a view rebuild
        // its top at once, before a list that follows the end moves there).
        changes.seen.clear();
        model.post(appendLines({}, 100, 103, 20));
        model.flush();
        QCOMPARE(changes.seen, QStringList({"-0..19", "+0..2"}));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0), LogListModel::MessageRole).toString(), QStringLiteral("line 100"));
        // Cleared: every row leaves.
        changes.seen.clear();
        model.post(LogList());
        model.flush();
        QCOMPARE(changes.seen, QStringList({"-0..2"}));
        QCOMPARE(model.rowCount(), 0);

        // The batch timer delivers by itself.
        changes.seen.clear();
        model.post(appendLines({}, 200, 201, 20));
        QTRY_COMPARE(model.rowCount(), 1);
        QVERIFY(!model.pending());
    }

    void exitRowsFollowTheLanguage()
    {
        LogListModel model;
        model.setCatalogue(&en());
        model.post(LogList().appended(LogEntry::exitEntry(QStringLiteral("10:00:00"), 3), 5));
        model.flush();
        QCOMPARE(model.data(model.index(0), LogListModel::MessageRole).toString(),
                 QStringLiteral("The bot exited unexpectedly (code 3)"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const auto de = lookupAppLocalizations(AppLocale{QStringLiteral("de"), {}, {}});
        model.setCatalogue(de.get());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.data(model.index(0), LogListModel::MessageRole).toString(), de->procExited(3));
    }

    void selectionAcrossLines()
    {
        LogListModel model;
        model.post(appendLines({}, 0, 5));
        model.flush();
        LogSelection selection(model);
        QVERIFY(!selection.hasSelection());
        const auto id = [&](int row) { return model.entry(row).identity(); };
        // "10:00:01 line 1" .. "10:00:03 line 3", backwards from row 3.
        selection.start(id(3), 11);
        selection.extend(id(1), 9);
        QCOMPARE(selection.selectedText(), QStringLiteral("line 1\n10:00:02 line 2\n10:00:03 li"));
        QCOMPARE(selection.rangeIn(id(1), 15), QPoint(9, 15));
        QCOMPARE(selection.rangeIn(id(2), 15), QPoint(0, 15));
        QCOMPARE(selection.rangeIn(id(0), 15), QPoint(-1, -1));
        // A click without a drag selects nothing.
        selection.start(id(2), 4);
        QVERIFY(!selection.hasSelection());
        selection.selectAll();
        QCOMPARE(selection.selectedText().count(QLatin1Char('\n')), 4);
    }

    // A line far past any real one shows cut; a selection copies it whole.
    void aHugeLineShowsCutAndCopiesWhole()
    {
        const QString message = QStringLiteral("x").repeated(1 << 20);
        LogListModel model;
        model.post(LogList().appended(LogEntry(QStringLiteral("10:00:00"), QStringLiteral("INFO"), message), 5));
        model.flush();
        const QString shown = model.data(model.index(0), LogListModel::MessageRole).toString();
        QCOMPARE(shown.size(), kMaxShownTextLength + 1);
        QVERIFY(message.startsWith(shown.chopped(1)));
        QVERIFY(model.data(model.index(0), LogListModel::LongWordsRole).toBool());
        LogSelection selection(model);
        selection.selectAll();
        QCOMPARE(selection.selectedText(), QStringLiteral("10:00:00 ") + message);
    }

    void selectionKeepsItsLinesAsTheTopLeaves()
    {
        LogListModel model;
        LogList logs = appendLines({}, 0, 5, 5);
        model.post(logs);
        model.flush();
        LogSelection selection(model);
        QSignalSpy changed(&selection, &LogSelection::changed);
        selection.start(model.entry(0).identity(), 0);
        selection.extend(model.entry(2).identity(), 15);
        logs = appendLines(logs, 5, 7, 5); // lines 0 and 1 leave
        model.post(logs);
        model.flush();
        QVERIFY(changed.size() >= 3);
        QCOMPARE(selection.selectedText(), QStringLiteral("10:00:02 line 2"));
        logs = appendLines(logs, 7, 12, 5); // the selected lines are gone
        model.post(logs);
        model.flush();
        QVERIFY(!selection.hasSelection());
    }
};

QTEST_GUILESS_MAIN(TestBotScreen)
#include "tst_bot_screen.moc"
