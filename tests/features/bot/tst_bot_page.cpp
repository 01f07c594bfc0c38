// The bot screen offscreen over the registry of the screens' rig: the channel,
// the bot process and its supervision are driven through their own signals.
// With BF_SCREENSHOT_DIR set, `screenshots` writes the screen in its main
// states, dark and light.
#include "app_rig.h"
#include "support/coro_test.h"
#include "support/fake_bot_harness.h"
#include "support/frames.h"
#include "support/harness_view.h"
#include "support/quick_items.h"

#include "services/bot/ws_event.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace bf;

namespace {

WsEvent wsEvent(const Json &data) { return WsEvent{QString::fromStdString(data.value("event", "")), data}; }

} // namespace

class TestBotPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppRig> m_rig;
    std::unique_ptr<QQuickView> m_view;
    int m_logSerial = 0;

    WsService &ws() { return serviceLocator().get<WsService>(); }
    BotProcessService &process() { return serviceLocator().get<BotProcessService>(); }

    void show(const QString &mode = QStringLiteral("dark"), QSize size = QSize(812, 620))
    {
        m_view = test::showHarness(QStringLiteral("tests/features/bot/BotPageHarness.qml"), mode, size);
        QVERIFY(m_view);
    }

    QQuickItem *find(const QString &name) const { return test::findItem(m_view->contentItem(), name); }
    QObject *pageModel() const
    {
        for (QObject *o : m_view->rootObject()->findChildren<QObject *>())
            if (QByteArray(o->metaObject()->className()) == "BotPageModel")
                return o;
        return nullptr;
    }
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible() && item->isEnabled());
        // Until the scene rests the layouts may still move it.
        QVERIFY(test::settled(m_view.get(), [&] { return item->mapToScene(QPointF(0, 0)); }));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        test::pointAndClick(m_view.get(), centre, button);
    }
    QString snackText() const
    {
        QQuickItem *host = find(QStringLiteral("snackBars"));
        return host && host->property("showing").toBool() ? host->property("currentText").toString() : QString();
    }

    void connect() { Q_EMIT ws().statusStream(WsStatus::connected); }
    void state(const Json &members)
    {
        Json e = members;
        e["event"] = "state";
        Q_EMIT ws().events(wsEvent(e));
    }
    void log(const char *level, const QString &msg, const char *time = nullptr)
    {
        const int n = m_logSerial++;
        const QString t = time
            ? QString::fromLatin1(time)
            : QStringLiteral("14:%1:%2").arg(n / 60 % 60, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
        Q_EMIT ws().events(
            wsEvent(Json{{"event", "log"}, {"time", t.toStdString()}, {"level", level}, {"msg", msg.toStdString()}}));
    }
    void busyLog(int lines)
    {
        static const char *levels[] = {"INFO", "INFO",  "SUCCESS", "INFO",    "WARNING",
                                       "INFO", "ERROR", "INFO",    "CRITICAL"};
        static const char *texts[] = {
            "Arena: opponent 3 of 5 selected",
            "Battle won, reward collected",
            "Round finished in 42 s",
            "Waiting for the screen to settle",
            "Template match below threshold (0.71), retrying",
            "Tap at 412,318",
            "Screen capture failed: device offline",
            "Next task: Gem Bay in 120 s",
            "Emulator stopped answering",
        };
        for (int i = 0; i < lines; ++i)
            log(levels[i % 9], QString::fromLatin1(texts[i % 9]));
    }
    QQuickItem *list() const { return find(QStringLiteral("logList")); }
    bool atEnd() const
    {
        QQuickItem *l = list();
        return l->property("atYEnd").toBool();
    }
    void waitFrames() { QTest::qWait(80); }
    // Frames the window draws from now on, once the drawing has come to rest.
    std::shared_ptr<int> countFramesFromRest()
    {
        auto frames = std::make_shared<int>(0);
        QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, m_view.get(), [frames] { ++*frames; });
        for (int seen = -1, tries = 0; seen != *frames && tries < 20; ++tries) {
            seen = *frames;
            QTest::qWait(150);
        }
        *frames = 0;
        return frames;
    }
    // One turn of the bot's work loop: a log line, then its state.
    void workTick(int cycle)
    {
        log("INFO", QStringLiteral("cycle %1").arg(cycle));
        state(Json{{"state", "RUN_TASK"}, {"running", true}, {"cycles", cycle}, {"errors", 0}});
    }
    void wheelUp()
    {
        const QPointF at = list()->mapToScene(QPointF(200, 100));
        QWheelEvent wheel(at, m_view->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        static ulong stamp = 1000;
        stamp += 1000;
        wheel.setTimestamp(stamp);
        QGuiApplication::sendEvent(m_view.get(), &wheel);
    }

    static void modes()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("light") << QStringLiteral("light");
    }

    void save(const QString &name)
    {
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        waitFrames();
        QTest::qWait(300); // the theme's colour animation
        QVERIFY(m_view->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    }

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_rig = std::make_unique<test::AppRig>();
        m_logSerial = 0;
    }

    void cleanup()
    {
        m_view.reset();
        m_rig.reset();
    }

    void bottomBarFollowsTheChannelAndTheTaskLoop()
    {
        show();
        QQuickItem *start = find(QStringLiteral("startButton"));
        QQuickItem *stop = find(QStringLiteral("stopButton"));
        QVERIFY(!start->isEnabled() && !stop->isEnabled());
        connect();
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(!stop->isEnabled());
        state(Json{{"state", "RUN_TASK"}, {"running", true}});
        QTRY_VERIFY(stop->isEnabled());
        QVERIFY(!start->isEnabled());
        Q_EMIT ws().statusStream(WsStatus::disconnected);
        QTRY_VERIFY(!stop->isEnabled());
        QVERIFY(!start->isEnabled());
    }

    void launchFailureShowsOnce()
    {
        show();
        click(find(QStringLiteral("launchServerButton")));
        QTRY_COMPARE(snackText(), QStringLiteral("Failed to launch bot: bot_dir_not_set"));
        QQuickItem *host = find(QStringLiteral("snackBars"));
        QCOMPARE(host->property("queue").toList().size(), 0);
        QMetaObject::invokeMethod(host, "dismiss");
        QTRY_COMPARE(snackText(), QString());
        // Later states rebuild the bar; the error is not shown again.
        Q_EMIT process().runningStream(false);
        connect();
        QTest::qWait(150);
        QCOMPARE(snackText(), QString());
        QTRY_VERIFY(find(QStringLiteral("launchServerButton"))->isEnabled());
    }

    void cancelRestartRemovesTheNotice()
    {
        show();
        QVERIFY(!shown(QStringLiteral("restartNotice")));
        Q_EMIT process().exitStream(1);
        QTRY_VERIFY(shown(QStringLiteral("restartNotice")));
        QVERIFY(shown(QStringLiteral("cancelRestartButton")));
        QVERIFY(shown(QStringLiteral("launchServerButton")));
        QCOMPARE(find(QStringLiteral("restartNotice"))->property("text").toString(),
                 QStringLiteral("The bot exited unexpectedly — restarting in 5 s (attempt 1 of 3)"));
        click(find(QStringLiteral("cancelRestartButton")));
        QTRY_VERIFY(!shown(QStringLiteral("restartNotice")));
        QVERIFY(!shown(QStringLiteral("cancelRestartButton")));
    }

    void emptyLogAndClearWhileLinesArrive()
    {
        show();
        QVERIFY(shown(QStringLiteral("logEmpty")));
        busyLog(5);
        QTRY_VERIFY(!shown(QStringLiteral("logEmpty")));
        click(find(QStringLiteral("clearLogButton")));
        QTRY_VERIFY(shown(QStringLiteral("logEmpty")));
        log("INFO", QStringLiteral("after the clear"));
        QTRY_COMPARE(list()->property("count").toInt(), 1);
    }

    void logFollowsNewLinesUnlessHeldOrSelected()
    {
        show();
        busyLog(200);
        QQuickItem *l = list();
        QTRY_COMPARE(l->property("count").toInt(), 200);
        QTRY_VERIFY(l->property("contentY").toDouble() > 0 && atEnd());
        const QPoint a = l->mapToScene(QPointF(120, l->height() - 80)).toPoint();
        const QPoint b = l->mapToScene(QPointF(300, l->height() - 40)).toPoint();

        // Held: the log stays where it is.
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, a);
        busyLog(30);
        waitFrames();
        QVERIFY(!atEnd());
        // A drag selects; after the release the selection keeps it there.
        QTest::mouseMove(m_view.get(), b);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, b);
        QTRY_VERIFY(pageModel()->property("hasSelection").toBool());
        busyLog(5);
        waitFrames();
        QVERIFY(!atEnd());
        // A click clears the selection; the next line brings it to the end.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, a);
        QTRY_VERIFY(!pageModel()->property("hasSelection").toBool());
        busyLog(1);
        QTRY_VERIFY(atEnd());
        // The wheel alone does not stop it. A scroll to the end still queued
        // from the last line (late on a loaded machine) may undo one turn.
        QTest::qWait(50);
        for (int turn = 0; turn < 10 && atEnd(); ++turn) {
            wheelUp();
            waitFrames();
        }
        QVERIFY(!atEnd());
        busyLog(1);
        QTRY_VERIFY(atEnd());
        // Switched off, it stays.
        click(find(QStringLiteral("autoScrollBox")));
        QTRY_VERIFY(!find(QStringLiteral("logPanel"))->property("autoScroll").toBool());
        wheelUp();
        QTRY_VERIFY(!atEnd());
        busyLog(3);
        waitFrames();
        QVERIFY(!atEnd());
    }

    // With auto-scroll off, the lines a reader looks at stay put while the
    // 1000-line cap drops the oldest ones.
    void linesInViewStayWhileTheCapDropsOlderOnes_data() { modes(); }
    void linesInViewStayWhileTheCapDropsOlderOnes()
    {
        QFETCH(QString, mode);
        show(mode);
        busyLog(1000);
        QQuickItem *l = list();
        QTRY_COMPARE(l->property("count").toInt(), 1000);
        click(find(QStringLiteral("autoScrollBox")));
        QTRY_VERIFY(!find(QStringLiteral("logPanel"))->property("autoScroll").toBool());
        QMetaObject::invokeMethod(l, "positionViewAtIndex", Q_ARG(int, 60), Q_ARG(int, 1 /* Beginning */));
        waitFrames();
        // The line under a point in the middle of the view, and where it stands.
        auto lineInView = [&] {
            const qreal y = l->property("contentY").toDouble() + l->height() / 2;
            int row = -1;
            QMetaObject::invokeMethod(l, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 100), Q_ARG(qreal, y));
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(l, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            if (!item)
                return QString();
            return item->property("time").toString() + QLatin1Char(' ') + item->property("message").toString()
                + QLatin1Char('@') + QString::number(item->y() - l->property("contentY").toDouble());
        };
        const QString before = lineInView();
        QVERIFY(!before.isEmpty());
        if (!qEnvironmentVariable("BF_SCREENSHOT_DIR").isEmpty())
            save(mode + QStringLiteral("-log-held-before"));
        // The dropped lines come up to the ones in view, and their delegates
        // above the view are among them.
        for (int flood = 0; flood < 3; ++flood) {
            busyLog(15);
            waitFrames();
            QCOMPARE(l->property("count").toInt(), 1000);
            QCOMPARE(lineInView(), before);
        }
        if (!qEnvironmentVariable("BF_SCREENSHOT_DIR").isEmpty())
            save(mode + QStringLiteral("-log-held-after"));
        QVERIFY(!atEnd());
        // Switched on again, the log follows the end.
        click(find(QStringLiteral("autoScrollBox")));
        busyLog(1);
        QTRY_VERIFY(atEnd());
    }

    // A log that follows the end for hours keeps its lines within a million
    // pixels of the list's origin: past that the scene graph draws each line
    // in a draw of its own (its float-precision guard), a new kind of draw that
    // stalls the frame that first needs it and costs every frame after.
    void aLongRunKeepsTheLinesNearTheOrigin()
    {
        show();
        QQuickItem *l = list();
        const auto lastShown = [l] {
            const int row = l->property("count").toInt() - 1;
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(l, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            return item && item->isVisible() ? item->property("message").toString() : QString();
        };
        // Batches that leave most lines of the one before, as a busy bot's do:
        // a batch that replaced the whole log would start it afresh.
        qreal furthest = 0;
        for (int round = 0; round < 110; ++round) {
            busyLog(499);
            const QString mark = QStringLiteral("round %1").arg(round);
            log("INFO", mark);
            QTRY_VERIFY(atEnd() && lastShown() == mark);
            furthest = std::max(furthest, l->property("contentY").toDouble() + l->height());
        }
        QVERIFY2(furthest < 1e6, qPrintable(QString::number(furthest)));
        QCOMPARE(l->property("count").toInt(), 1000);
    }

    // A screen opened while the channel is already up (a new sign-in with the
    // bot still running) shows the connection and allows "Start task".
    void opensConnectedOnAnOpenChannel_data() { modes(); }
    void opensConnectedOnAnOpenChannel()
    {
        QFETCH(QString, mode);
        m_rig.reset();
        test::FakeBotHarness bot;
        m_rig = std::make_unique<test::AppRig>(std::chrono::milliseconds(1500), bot.url());
        QVERIFY(bot.startBundled(process()));
        ws().connect();
        QTRY_COMPARE_WITH_TIMEOUT(ws().status(), WsStatus::connected, bf::test::kPatienceMs);
        QTest::qWait(100); // the bot's greeting is delivered before the screen exists
        show(mode);
        QCOMPARE(find(QStringLiteral("connText"))->property("text").toString(), QStringLiteral("Connected"));
        QVERIFY(find(QStringLiteral("startButton"))->isEnabled());
        QVERIFY(!find(QStringLiteral("stopButton"))->isEnabled());
        if (!qEnvironmentVariable("BF_SCREENSHOT_DIR").isEmpty())
            save(mode + QStringLiteral("-opened-connected"));
        m_view.reset();
        test::await(process().stop());
    }

    // A drag from the first line's time to past the second line's end selects
    // both lines, in the lines that show them and in what is copied.
    void dragSelectsTheLinesUnderIt()
    {
        show();
        log("INFO", QStringLiteral("first line"), "10:00:01");
        log("WARNING", QStringLiteral("second line, a longer one"), "10:00:02");
        log("INFO", QStringLiteral("third line"), "10:00:03");
        QQuickItem *l = list();
        QTRY_COMPARE(l->property("count").toInt(), 3);
        waitFrames();
        const auto row = [&](int i) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(l, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
            return item;
        };
        const auto selected = [&](int i) { return row(i)->property("selectedText").toString(); };
        for (int i = 0; i < 3; ++i)
            QCOMPARE(selected(i), QString());
        // A drawn line still reads as its text to assistive tools.
        QAccessibleInterface *readOut = QAccessible::queryAccessibleInterface(row(1));
        QVERIFY(readOut);
        QCOMPARE(readOut->role(), QAccessible::StaticText);
        QCOMPARE(readOut->text(QAccessible::Name), QStringLiteral("10:00:02 second line, a longer one"));

        const QPoint from = row(0)->mapToScene(QPointF(2, row(0)->height() / 2)).toPoint();
        const QPoint to = row(1)->mapToScene(QPointF(row(1)->width() - 4, row(1)->height() / 2)).toPoint();
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(m_view.get(), to);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to);
        QTRY_VERIFY(pageModel()->property("hasSelection").toBool());
        QCOMPARE(selected(0), QStringLiteral("10:00:01 first line"));
        QCOMPARE(selected(1), QStringLiteral("10:00:02 second line, a longer one"));
        QCOMPARE(selected(2), QString());
        QGuiApplication::clipboard()->clear();
        QMetaObject::invokeMethod(pageModel(), "copySelection");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("10:00:01 first line\n10:00:02 second line, a longer one"));

        // A click clears it from every text.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTRY_VERIFY(!pageModel()->property("hasSelection").toBool());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(selected(i), QString());
    }

    void copyTheWholeLog()
    {
        show();
        log("INFO", QStringLiteral("started"), "13:59:59");
        Q_EMIT process().exitStream(1);
        QTRY_COMPARE(list()->property("count").toInt(), 2);
        QGuiApplication::clipboard()->clear();
        click(list(), Qt::RightButton);
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = find(QStringLiteral("copyAllItem"))) && item->isVisible());
        click(item);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first(), QStringLiteral("13:59:59 INFO started"));
        QVERIFY(QRegularExpression(
                    QStringLiteral("\\A\\d\\d:\\d\\d:\\d\\d ERROR The bot exited unexpectedly \\(code 1\\)\\z"))
                    .match(lines.last())
                    .hasMatch());
        // And says so.
        QQuickItem *bars = find(QStringLiteral("snackBars"));
        QTRY_VERIFY(bars->property("showing").toBool());
        QCOMPARE(bars->property("currentText").toString(), QStringLiteral("Log copied to the clipboard"));
    }

    void noticesAndTheirFixButtons()
    {
        show();
        QVERIFY(!shown(QStringLiteral("botNotices")));
        connect();
        state(Json{{"state", "IDLE"}, {"running", false}, {"stop_reason", "error_limit"}, {"host_trouble", "memory"}});
        QTRY_VERIFY(shown(QStringLiteral("botNotices")));
        QList<QQuickItem *> fixes;
        for (QQuickItem *line : find(QStringLiteral("botNotices"))->childItems())
            if (QQuickItem *fix = test::findItem(line, QStringLiteral("howToFixButton")))
                fixes << fix;
        QCOMPARE(fixes.size(), 2);
        QVERIFY(!fixes.at(0)->isVisible()); // "Too many errors" explains itself
        QVERIFY(fixes.at(1)->isVisible());  // memory: the install page's "memory" section
        click(fixes.at(1));
        QTRY_COMPARE(m_rig->host.urls.opened.size(), 1);
        QVERIFY(m_rig->host.urls.opened.first().endsWith(QStringLiteral("#memory")));
    }

    // A notice whose text changes is the same notice changed: its line alone
    // is told, and the other lines stay the same items; one that ends goes alone.
    void aChangedNoticeChangesItsLineAlone()
    {
        show();
        connect();
        const Json base{{"state", "IDLE"}, {"running", false}, {"stop_reason", "error_limit"}};
        Json all = base;
        all["config_problem"] = "arena: no team";
        all["host_trouble"] = "memory";
        state(all);
        const auto noticeLines = [this] {
            QList<QQuickItem *> found;
            for (QQuickItem *line : find(QStringLiteral("botNotices"))->childItems())
                if (test::findItem(line, QStringLiteral("noticeText")))
                    found << line;
            return found;
        };
        QTRY_COMPARE(noticeLines().size(), 3);
        const QList<QQuickItem *> before = noticeLines();
        auto *model = pageModel()->property("notices").value<QAbstractItemModel *>();
        QVERIFY(model);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

        all["config_problem"] = "arena: no deck";
        state(all);
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toModelIndex().row(), 0);
        QVERIFY(test::findItem(before.at(0), QStringLiteral("noticeText"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("no deck")));
        QCOMPARE(noticeLines(), before);

        Json noHost = all;
        noHost.erase("host_trouble");
        state(noHost);
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(reset.size() + inserted.size(), 0);
        QTRY_COMPARE(noticeLines(), before.mid(0, 2));
    }

    // A page shorter than its bars (the smallest window under the offline
    // banner, every notice at once): the bars scroll, the log keeps its room
    // and the buttons stay inside the page.
    // The bot's work loop writes a line and then its state: the line and the
    // figures show in the same frame, and a page under another tab draws
    // nothing until it shows again, with all that came meanwhile.
    void aBatchOfWorkShowsInOneFrame_data()
    {
        QTest::addColumn<bool>("pageShown");
        QTest::newRow("page shown") << true;
        QTest::newRow("page under another tab") << false;
    }
    void aBatchOfWorkShowsInOneFrame()
    {
        QFETCH(bool, pageShown);
        show();
        connect();
        workTick(1);
        QTRY_COMPARE(list()->property("count").toInt(), 1);
        m_view->rootObject()->setProperty("pageShown", pageShown);
        const auto frames = countFramesFromRest();
        for (int cycle = 2; cycle <= 4; ++cycle) {
            workTick(cycle);
            QTest::qWait(120);
        }
        QTest::qWait(200);
        if (pageShown) {
            // A loaded machine may draw the first of them late.
            QTRY_VERIFY(*frames >= 1);
            QVERIFY2(*frames <= 3, qPrintable(QStringLiteral("%1 frames for 3 batches").arg(*frames)));
        } else {
            QCOMPARE(*frames, 0);
        }
        m_view->rootObject()->setProperty("pageShown", true);
        QTRY_COMPARE(list()->property("count").toInt(), 4);
        QCOMPARE(find(QStringLiteral("cyclesValue"))->property("text").toString(), QStringLiteral("4"));
    }
    // A working bot counts a cycle with nearly every line: that re-binds the
    // cycle figure alone, not every figure and button of the page.
    void aCycleTellsItsFigureAlone()
    {
        show();
        connect();
        workTick(1);
        QTRY_COMPARE(find(QStringLiteral("cyclesValue"))->property("text").toString(), QStringLiteral("1"));
        QObject *model = pageModel();
        QVERIFY(model);
        QSignalSpy status(model, SIGNAL(statusChanged()));
        QSignalSpy cycles(model, SIGNAL(cyclesChanged()));
        QVERIFY(cycles.isValid());
        workTick(2);
        QTRY_COMPARE(find(QStringLiteral("cyclesValue"))->property("text").toString(), QStringLiteral("2"));
        QCOMPARE(cycles.count(), 1);
        QCOMPARE(status.count(), 0);
    }
    // The figures show as plain text; under the pointer the value is a
    // selectable text, and it stays one while its menu is open with the
    // pointer on the menu, and while it holds a selection.
    void theStatusFiguresSelectAndCopy_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Select All and Copy from the menu") << true;
        QTest::newRow("a drag and the copy keys") << false;
    }
    void theStatusFiguresSelectAndCopy()
    {
        QFETCH(bool, byMenu);
        show();
        connect();
        workTick(1);
        workTick(47);
        QQuickItem *shownValue = find(QStringLiteral("cyclesValue"));
        QTRY_COMPARE(shownValue->property("text").toString(), QStringLiteral("47"));
        QVERIFY(test::settled(m_view.get(), [&] { return shownValue->mapToScene(QPointF(0, 0)); }));
        const auto at = [&](QQuickItem *item, qreal x) {
            return item->mapToScene(QPointF(x, item->height() / 2)).toPoint();
        };
        const auto editor = [&] { return test::findVisibleItem(m_view->contentItem(), "cyclesValueEditor"); };
        const auto menuItem = [&](const char *name) { return test::findVisibleItem(m_view->contentItem(), name); };
        QGuiApplication::clipboard()->clear();
        QTest::mouseMove(m_view.get(), at(shownValue, 1));
        QTRY_VERIFY(editor());
        QVERIFY(!shownValue->isVisible());
        QCOMPARE(editor()->property("text").toString(), QStringLiteral("47"));
        QCOMPARE(editor()->mapToScene(QPointF(0, 0)), shownValue->mapToScene(QPointF(0, 0)));
        if (byMenu) {
            for (const char *name : {"selectAllItem", "copyItem"}) {
                QTest::mouseClick(m_view.get(), Qt::RightButton, Qt::NoModifier, at(editor(), 1));
                QQuickItem *item = nullptr;
                QTRY_VERIFY((item = menuItem(name)) && item->isEnabled());
                // The pointer leaves the figure for the menu: the menu stays.
                const QPoint onItem = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
                QTest::mouseMove(m_view.get(), onItem);
                QTest::qWait(100);
                QVERIFY(menuItem(name));
                QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, onItem);
                QTRY_VERIFY(!menuItem(name));
                QVERIFY(editor());
            }
        } else {
            QQuickItem *edit = editor();
            QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(edit, 0));
            QTest::mouseMove(m_view.get(), at(edit, edit->property("contentWidth").toReal() / 2 + 20));
            QTest::mouseMove(m_view.get(), at(edit, edit->property("contentWidth").toReal() + 2));
            QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                                at(edit, edit->property("contentWidth").toReal() + 2));
            QTRY_COMPARE(edit->property("selectedText").toString(), QStringLiteral("47"));
            // Held by its selection with the pointer away.
            QTest::mouseMove(m_view.get(), list()->mapToScene(QPointF(200, 60)).toPoint());
            QTest::qWait(100);
            QCOMPARE(editor(), edit);
            QTest::keySequence(m_view.get(), QKeySequence::Copy);
        }
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("47"));

        // Once the pointer and the focus are elsewhere the plain text shows again,
        // and follows the count.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, list()->mapToScene(QPointF(200, 60)).toPoint());
        QTRY_VERIFY(!editor());
        QVERIFY(shownValue->isVisible());
        workTick(48);
        QTRY_COMPARE(shownValue->property("text").toString(), QStringLiteral("48"));
    }
    // A minimised or hidden window draws no frame whatever its page does, so
    // the page itself must not take the bot's lines into its view meanwhile:
    // the log and the figures are told when the window shows again.
    void aWindowOffScreenTellsItsPageNothing_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("window minimised") << true;
        QTest::newRow("window hidden") << false;
    }
    void aWindowOffScreenTellsItsPageNothing()
    {
        QFETCH(bool, minimise);
        show();
        connect();
        workTick(1);
        QTRY_COMPARE(list()->property("count").toInt(), 1);
        QObject *model = pageModel();
        QVERIFY(model);
        if (minimise)
            m_view->showMinimized();
        else
            m_view->hide();
        QTRY_COMPARE(m_view->visibility(), minimise ? QWindow::Minimized : QWindow::Hidden);
        QTRY_VERIFY(!model->property("shown").toBool()); // the window's state reaches the bindings
        auto *logModel = model->property("logModel").value<QAbstractItemModel *>();
        QVERIFY(logModel);
        int told = 0;
        QObject::connect(logModel, &QAbstractItemModel::rowsInserted, m_view.get(), [&told] { ++told; });
        QSignalSpy status(model, SIGNAL(statusChanged()));
        QSignalSpy cycles(model, SIGNAL(cyclesChanged()));
        for (int cycle = 2; cycle <= 4; ++cycle) {
            workTick(cycle);
            QTest::qWait(60);
        }
        QTest::qWait(200);
        QCOMPARE(told, 0);
        QCOMPARE(status.count(), 0);
        QCOMPARE(cycles.count(), 0);
        QCOMPARE(list()->property("count").toInt(), 1);
        m_view->showNormal();
        QTRY_COMPARE(list()->property("count").toInt(), 4);
        QCOMPARE(find(QStringLiteral("cyclesValue"))->property("text").toString(), QStringLiteral("4"));
    }

    void smallWindowKeepsTheLogAndButtonsInView()
    {
        show(QStringLiteral("dark"), QSize(711, 480));
        connect();
        Q_EMIT process().exitStream(1);
        state(Json{{"state", "MAIN_MENU"},
                   {"running", false},
                   {"config_problem", "Expecting ',' delimiter"},
                   {"stop_reason", "multiple_devices"},
                   {"host_trouble", "memory"}});
        QTRY_VERIFY(shown(QStringLiteral("botNotices")) && shown(QStringLiteral("restartNotice")));
        waitFrames(); // the layouts settle
        QQuickItem *start = find(QStringLiteral("startButton"));
        QVERIFY(start->mapToScene(QPointF(0, start->height())).y() <= m_view->height());
        QVERIFY(find(QStringLiteral("logPanel"))->height() >= 120);
        QVERIFY(find(QStringLiteral("botBars")));
        QVERIFY(find(QStringLiteral("botBars"))->property("interactive").toBool());
        // A large window shows everything without scrolling.
        m_view->resize(QSize(812, 900));
        QTRY_VERIFY(!find(QStringLiteral("botBars"))->property("interactive").toBool());
    }

    void captchaLineStaysHiddenOnceDismissed()
    {
        show();
        QTRY_VERIFY(shown(QStringLiteral("captchaNotice")));
        click(find(QStringLiteral("captchaHideButton")));
        QTRY_VERIFY(!shown(QStringLiteral("captchaNotice")));
        QCOMPARE(m_rig->prefs->getBool(QStringLiteral("captcha_notice_hidden")).value_or(false), true);
        m_view.reset();
        show();
        QTest::qWait(100);
        QVERIFY(!shown(QStringLiteral("captchaNotice")));
    }

    // Not a check: with BF_SCREENSHOT_DIR set (and a real display for the
    // scripts' fonts) it saves the screen in its main states.
    void screenshots_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("palette");
        QTest::addRow("dark-en-mono") << "dark"
                                      << "en"
                                      << "mono";
        QTest::addRow("light-en-mono") << "light"
                                       << "en"
                                       << "mono";
        QTest::addRow("dark-de-ruby") << "dark"
                                      << "de"
                                      << "ruby";
        QTest::addRow("light-ru-sakura") << "light"
                                         << "ru"
                                         << "sakura";
        QTest::addRow("dark-hi-teal") << "dark"
                                      << "hi"
                                      << "teal";
        QTest::addRow("light-fr-ice") << "light"
                                      << "fr"
                                      << "ice";
        QTest::addRow("dark-ja-mono") << "dark"
                                      << "ja"
                                      << "mono";
    }
    void screenshots()
    {
        QFETCH(QString, mode);
        QFETCH(QString, language);
        QFETCH(QString, palette);
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("BF_SCREENSHOT_DIR is not set");
        QDir().mkpath(dir);
        test::await(m_rig->language().setLocale(AppLocale{language, {}, {}}));
        test::await(serviceLocator().get<PaletteCubit>().setPalette(palette));
        const QString prefix = QStringLiteral("%1-%2-%3-").arg(mode, language, palette);
        show(mode, QSize(812, 620));
        save(prefix + QStringLiteral("idle"));

        connect();
        Q_EMIT process().runningStream(true);
        state(Json{{"state", "RUN_TASK"},
                   {"running", true},
                   {"cycles", 14},
                   {"errors", 2},
                   {"current_task", "arena"},
                   {"task_round", 3},
                   {"task_rounds", 5}});
        busyLog(120);
        // Lines that wrap, a run without a break and the scripts the log must keep whole.
        log("INFO",
            QStringLiteral("Сообщение бота достаточно длинное, чтобы перенестись на следующую строку журнала, "
                           "когда окно узкое"));
        log("WARNING",
            QStringLiteral("日本語のメッセージ：タスクは正常に完了しました。次のタスクまで百二十秒待機します。"));
        log("SUCCESS", QStringLiteral("हिंदी संदेश: कार्य सफलतापूर्वक पूरा हुआ, अगला कार्य १२० सेकंड में शुरू होगा"));
        log("ERROR", QStringLiteral("path=/storage/emulated/0/") + QString(160, QLatin1Char('x')));
        log("CRITICAL",
            QStringLiteral("Emoji 👍🏽 and a family 👨‍👩‍👧 stay whole; مرحبا بالعالم"));
        save(prefix + QStringLiteral("running"));

        // A selection across lines, and the log's menu.
        QQuickItem *l = list();
        const QPoint from = l->mapToScene(QPointF(150, l->height() - 130)).toPoint();
        const QPoint to = l->mapToScene(QPointF(260, l->height() - 50)).toPoint();
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(m_view.get(), to);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to);
        QTest::mouseClick(m_view.get(), Qt::RightButton, Qt::NoModifier, to);
        save(prefix + QStringLiteral("selection"));
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);

        Q_EMIT process().runningStream(false);
        Q_EMIT ws().statusStream(WsStatus::disconnected);
        Q_EMIT process().exitStream(1);
        save(prefix + QStringLiteral("restarting"));

        connect();
        state(Json{{"state", "MAIN_MENU"},
                   {"running", false},
                   {"cycles", 14},
                   {"errors", 0},
                   {"config_problem", "Expecting ',' delimiter: line 12 column 5"},
                   {"stop_reason", "no_device"},
                   {"host_trouble", "memory"},
                   {"activity", "castle_walk"},
                   {"waiting_task", "gem_bay"}});
        save(prefix + QStringLiteral("notices"));
        // The page's size in the smallest window (the rail takes the rest).
        m_view->resize(QSize(711, 560));
        save(prefix + QStringLiteral("narrow"));
    }
};

QTEST_MAIN(TestBotPage)
#include "tst_bot_page.moc"
