// The tasks screen offscreen against the running fake bot: the rows, the
// panels and the shared block, and the exact frames every control sends.
// With BF_SCREENSHOT_DIR set, `screenshots` writes the screen with an open
// row and an open card, dark and light, in English and German.
#include "app_rig.h"
#include "core/theme/app_palettes.h"
#include "support/contrast.h"
#include "support/coro_test.h"
#include "support/fake_bot_harness.h"
#include "support/frames.h"
#include "support/harness_view.h"
#include "support/keyboard_focus.h"
#include "support/quick_items.h"
#include "support/text_drag.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

using namespace bf;

namespace {

Json J(const char *text) { return Json::parse(text); }

QString frameOf(const char *tasks)
{
    // Takes the inside of the object without its outer braces, so that tasks, emotions and
    // task_order all fit: "tasks":{"arena":{"repeats":1}} becomes
    // {"cmd":"set_config","tasks":{"arena":{"repeats":1}}}. Frames are compared as text, so the
    // fragment must have the exact key order and number form.
    return QStringLiteral(R"({"cmd":"set_config",)") + QString::fromUtf8(tasks) + QLatin1Char('}');
}

} // namespace

// One bot, one set of services and one window per test, made in init() and start() and taken down
// in cleanup(). The helpers work on items by objectName and look them up anew, because lists in
// the screen are rebuilt when the bot answers. Two clocks are in play: confirmation and field
// delays follow the rig's clock, which a test advances, while the bot and the animations run in
// real time.
class TestTasksPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FakeBotHarness> m_bot;
    std::unique_ptr<test::AppRig> m_rig;
    std::unique_ptr<QQuickView> m_view;

    // The services are looked up at each call and not kept, because the rig is replaced between
    // tests. They can be used from init() until cleanup() drops the rig.
    WsService &ws() { return serviceLocator().get<WsService>(); }
    BotProcessService &process() { return serviceLocator().get<BotProcessService>(); }

    // Starts the fake bot with a settings file of its own (when given) and
    // the scenario, connects, and shows the screen with its list.
    void start(const Json &configFile = Json(), const Json &scenario = Json::object(),
               const QString &mode = QStringLiteral("dark"), QSize size = QSize(812, 900))
    {
        // The checks below return from this helper alone and not from the test that called it.
        // Callers therefore look at QTest::currentTestFailed() right after start() and leave,
        // instead of going on without a bot or a window.
        m_bot->writeScenario(scenario);
        // A null Json, the default argument, means that no file is written and the bot runs on its
        // own defaults. An empty object would write a file.
        if (!configFile.is_null()) {
            QFile file(QDir(m_bot->botDir()).filePath(QStringLiteral("config.json")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(dumpJson(configFile));
        }
        const LaunchResult launched =
            test::await(process().launchExe(m_bot->installBundledBot(), m_bot->botDir(), m_bot->environment()));
        QVERIFY(std::holds_alternative<LaunchOk>(launched));
        // A bot slow to start (a loaded machine, a sanitized build) listens late.
        QVERIFY(m_bot->waitForReport("listening", bf::test::kPatienceMs));
        ws().connect();
        QTRY_VERIFY_WITH_TIMEOUT(ws().status() == WsStatus::connected, bf::test::kPatienceMs);
        // The window opens after the connection stands. The list appears once the bot's
        // configuration has come, so waiting for it also makes sure that the rows show the bot's
        // values and not a hint.
        show(mode, size);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("tasksList")), bf::test::kPatienceMs);
    }

    void show(const QString &mode, QSize size)
    {
        m_view = test::showHarness(QStringLiteral("tests/features/tasks/TasksPageHarness.qml"), mode, size);
        QVERIFY(m_view);
    }

    // Null before the screen shows: a test whose start failed ends at its
    // next check instead of reading through a view that is not there.
    QQuickItem *find(const QString &name) const
    {
        return m_view ? test::findItem(m_view->contentItem(), name) : nullptr;
    }
    bool shown(const QString &name) const
    {
        // isVisible() covers the parents too: an item in a hidden panel counts as not shown. An
        // item that does not exist gives the same answer, so tests use find() where the difference
        // matters.
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    QObject *pageModel() const
    {
        if (!m_view)
            return nullptr;
        // The model belongs to the loaded page, so it is found by its class name among the
        // children of the root object. Null is returned without a window or without a match.
        for (QObject *o : m_view->rootObject()->findChildren<QObject *>())
            if (QByteArray(o->metaObject()->className()) == "TasksPageModel")
                return o;
        return nullptr;
    }
    // Scrolls the list so that the item is in view, once the layout has settled.
    // A rebuilt list (the ad places) may delete it meanwhile: then the one of
    // the same name that replaced it is revealed.
    void reveal(QQuickItem *target)
    {
        QQuickItem *list = find(QStringLiteral("tasksList"));
        auto *content = list->property("contentItem").value<QQuickItem *>();
        // The name is read while the target is certain to exist. If the list is rebuilt later, the
        // guarded pointer turns null and this copy is all that leads to the replacement.
        const QString name = target->objectName();
        QPointer<QQuickItem> item(target);
        // At 30 ms a round this tries for about a second and a half. It then returns without
        // failing, so a caller that needs the item in place finds out by its own checks.
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (!item && !name.isEmpty())
                item = find(name);
            if (!item)
                return;
            // The place is measured within the list's content, which does not depend on how far
            // the list is scrolled. The target goes 120 px below the top edge, kept within the
            // scroll range: y 600 gives contentY 480, and y 50 would give -70 and becomes 0.
            const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
            const qreal maxY = std::max<qreal>(0, list->property("contentHeight").toReal() - list->height());
            list->setProperty("contentY", std::clamp<qreal>(y - 120, 0, maxY));
            QTest::qWait(30);
            if (!item)
                continue;
            const qreal top = item->mapToScene(QPointF(0, 0)).y();
            // In view means that the top edge is inside the window and so are the first 60 px, or
            // the whole item if it is shorter. Without that limit an open row taller than the
            // window would not count at any scroll position.
            if (top >= 0 && top + std::min<qreal>(item->height(), 60) <= m_view->height())
                return;
        }
    }
    // Waits until the rows stand still: a drag aimed before then goes where
    // a pending layout, a scroll or a row stepping back still moves them.
    bool settle()
    {
        return test::settled(m_view.get(), [&] {
            // The sample holds the scene position and the height of the items whose names begin
            // with "task_". A growing panel changes a height, a scroll changes the positions, and
            // either one makes two samples differ.
            QList<qreal> places;
            std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
                for (QQuickItem *child : item->childItems()) {
                    if (child->objectName().startsWith(QLatin1String("task_")))
                        places << child->mapToScene(QPointF(0, 0)).y() << child->height();
                    collect(child);
                }
            };
            collect(m_view->contentItem());
            return places;
        });
    }
    void click(const QString &name, QPointF at = QPointF(-1, -1))
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name));
        // An item can be hidden or disabled for a moment while an answer is applied, so both are
        // awaited. The name is passed along because a failure inside this helper would not show
        // which item was meant.
        QTRY_VERIFY2(item->isVisible() && item->isEnabled(), qPrintable(name));
        reveal(item);
        // Until the scene rests (a panel's height, a scroll) the item may still
        // move; rebuilt lists (the ad places) may have replaced it meanwhile.
        QVERIFY(test::settled(m_view.get(), [&] {
            QQuickItem *now = find(name);
            return now ? now->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
        }));
        // The pointer from the start may belong to a deleted item by now. The name is looked up
        // again after the scene has settled, and the click goes to the item that is there at that
        // moment.
        item = find(name);
        QVERIFY2(item, qPrintable(name));
        // A negative x, the default, stands for the centre of the item. Other values are positions
        // within the item, which openCard() and openRow() use to hit the header whatever the
        // height of the open part.
        const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
        test::pointAndClick(m_view.get(), item->mapToScene(local));
        QTest::qWait(20);
    }
    // A card opens by a tap; its panel's height grows for 180 ms.
    void openCard(const QString &name)
    {
        // The tap toggles: on an open card it closes the panel. The point near the corner stays on
        // the card's header, while the centre would move into the panel once it is open. The wait
        // of 300 ms outlasts the growth of the panel.
        click(QStringLiteral("card_") + name, QPointF(20, 20));
        QTest::qWait(300);
    }
    // A row opens by a tap on its title.
    void openRow(const QString &task)
    {
        // The row must be closed before the call: the tap toggles it, and the helper then waits
        // for the panel to show. Other open rows stay open.
        click(QStringLiteral("task_") + task, QPointF(140, 28));
        QTRY_VERIFY(shown(QStringLiteral("panel_") + task));
    }
    void keys(const QString &text)
    {
        // Characters are sent one by one as key presses, so bindings and timers of a field react
        // as they do to typing. The conversion limits the text to Latin-1, which is enough for
        // digits and punctuation.
        for (const QChar c : text)
            QTest::keyClick(m_view.get(), c.toLatin1());
    }
    void type(const QString &field, const QString &text, bool enter)
    {
        // The old text is selected and deleted first, so the result does not depend on what the
        // field held. An empty text leaves the field empty. Without Enter the value stays
        // uncommitted until the field's delay passes or the focus leaves it.
        click(field);
        QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        if (!text.isEmpty())
            keys(text);
        if (enter)
            QTest::keyClick(m_view.get(), Qt::Key_Return);
    }
    void choose(const QString &dropdown, int index)
    {
        QQuickItem *frame = find(dropdown);
        QVERIFY2(frame, qPrintable(dropdown));
        QQuickItem *box = nullptr;
        // The named item is a frame around the control, so the box is searched among its direct
        // children by its class.
        for (QQuickItem *child : frame->childItems())
            if (child->inherits("QQuickComboBox"))
                box = child;
        QVERIFY(box);
        // Raises the signal a user's pick raises, without opening the list. The index counts from
        // 0, and picking the entry that is already current raises it too, which
        // panelsShowOnlyWhatCanBeChanged() relies on.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    }

    // The settings changes the bot received, in order.
    QStringList frames() const
    {
        QStringList out;
        for (const Json &line : m_bot->report("frame")) {
            // Lines without a raw text read as empty and drop out. Since just set_config passes,
            // the request made on connect is not counted here and the first change has index 0.
            const QString raw = QString::fromStdString(line.value("raw", std::string()));
            if (raw.contains(QLatin1String("set_config")))
                out.append(raw);
        }
        return out;
    }
    bool waitForFrames(int count) const
    {
        return QTest::qWaitFor([&] { return frames().size() >= count; }, bf::test::kPatienceMs);
    }
    bool silent(bool on) const
    {
        return m_bot->control(Json{{"do", "set"}, {"scenario", Json{{"config_silent", on}}}});
    }
    QString snackText() const
    {
        // Gives an empty string while no bar is showing, even if the host still holds a text, so a
        // bar that has gone is not taken for a new one.
        QQuickItem *host = find(QStringLiteral("snackBars"));
        return host && host->property("showing").toBool() ? host->property("currentText").toString() : QString();
    }
    QString text(const QString &name) const
    {
        // A missing item and an item without text both give an empty string. That suits run
        // numbers, which a switched-off task does not have, but it cannot prove that an item
        // exists.
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    // A tip stands in the window's overlay while it shows.
    bool toolTipShown() const
    {
        // Searches the whole item tree below the window's content and stops at the first visible
        // popup. It does not tell a tip from another popup, so it is meant for moments when no
        // dialog or list is open.
        std::function<bool(QQuickItem *)> any = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems())
                if ((child->inherits("QQuickPopupItem") && child->isVisible()) || any(child))
                    return true;
            return false;
        };
        return any(m_view->contentItem());
    }
    bool checked(const QString &name) const { return find(name)->property("checked").toBool(); }

    void save(const QString &name)
    {
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        QTest::qWait(400); // the theme's colour animation and the panel's height
        QVERIFY(m_view->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    }

private Q_SLOTS:
    // Qt on Linux warns when this variable is unset, and init() turns warnings into failures. It
    // is set before the first test so that the environment does not decide the result.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }

    void init()
    {
        // The rule holds for one test function at a time, so it is set again before each. It
        // catches QML binding errors, which are printed as warnings and would otherwise leave the
        // test green.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_bot = std::make_unique<test::FakeBotHarness>();
        // The rig is given the bot's address, so the harness has to exist first. The process is
        // not launched here; tests need to write their scenario and settings before that.
        m_rig = std::make_unique<test::AppRig>(std::chrono::milliseconds(1500), m_bot->url());
    }

    void cleanup()
    {
        // The window goes first, while the services its page works with still exist. The process
        // is then stopped through the rig's service, so the rig is dropped after that, and the
        // harness last.
        m_view.reset();
        test::await(process().stop());
        m_rig.reset();
        m_bot.reset();
    }

    void hintsBeforeTheList()
    {
        // start() cannot be used, since it waits for the list. The bot is silent from its first
        // moment, so the request made on connect stays unanswered and the state between connection
        // and configuration lasts long enough to be seen.
        m_bot->writeScenario(Json{{"config_silent", true}});
        test::await(process().launchExe(m_bot->installBundledBot(), m_bot->botDir(), m_bot->environment()));
        QVERIFY(m_bot->waitForReport("listening"));
        show(QStringLiteral("light"), QSize(812, 620));
        QVERIFY(shown(QStringLiteral("tasksHint")));
        // The hint has two forms: the cloud icon while there is no connection, and the hourglass
        // once connected without a configuration.
        QCOMPARE(find(QStringLiteral("tasksHint"))->property("iconName").toString(), QStringLiteral("cloud_off"));
        ws().connect();
        QTRY_COMPARE_WITH_TIMEOUT(find(QStringLiteral("tasksHint"))->property("iconName").toString(),
                                  QStringLiteral("hourglass_empty"), bf::test::kPatienceMs);
        QVERIFY(!shown(QStringLiteral("tasksList")));
        QVERIFY(silent(false));
        // Lifting the silence does not answer the earlier request, so the bot is told to send its
        // configuration unasked. That event alone is enough to replace the hint with the list.
        QVERIFY(m_bot->control(J(R"({"do":"config_event"})")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("tasksList")), bf::test::kPatienceMs);
    }

    void rowsShowTheBotsValues()
    {
        start(J(R"({"tasks":{"arena":{"enabled":true,"repeats":0},"tower":{"enabled":true},"gem_bay":{"enabled":false},
                   "dungeon":{"enabled":false},"cathedral":{"repeats":5000,"enabled":true},"portal":{"repeats":0}},
                   "task_order":["arena","gem_bay","cathedral","tower"]})"));
        if (QTest::currentTestFailed())
            return;
        // Numbers count the tasks that are switched on, in list order. Gem Bay stands second but
        // is off, so it gets no number and does not use one up: Arena 1, Dark Cathedral 2, Tower
        // 3.
        QCOMPARE(text(QStringLiteral("runNumber_arena")), QStringLiteral("1"));
        QCOMPARE(text(QStringLiteral("runNumber_gem_bay")), QString());
        QCOMPARE(text(QStringLiteral("runNumber_cathedral")), QStringLiteral("2"));
        QCOMPARE(text(QStringLiteral("runNumber_tower")), QStringLiteral("3"));
        // Values outside the stepper's range are shown as far as they can be. 0 stays 0 and blocks
        // minus; 5000 is shown as 999 and blocks plus.
        QCOMPARE(text(QStringLiteral("repeats_arenaCount")), QStringLiteral("×0"));
        QVERIFY(!find(QStringLiteral("repeats_arenaMinus"))->isEnabled());
        QCOMPARE(text(QStringLiteral("repeats_cathedralCount")), QStringLiteral("×999"));
        QVERIFY(!find(QStringLiteral("repeats_cathedralPlus"))->isEnabled());
        QVERIFY(!find(QStringLiteral("repeats_towerCount"))->isVisible());

        // Plus from 0 gives 1; the cyclic button sends the opposite; minus from 999 gives 998.
        click(QStringLiteral("repeats_arenaPlus"));
        QVERIFY(waitForFrames(1));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"arena":{"repeats":1}})"));
        // The shown count follows the bot's answer and not the click, so the answer is awaited
        // before the next control is used.
        QTRY_COMPARE(text(QStringLiteral("repeats_arenaCount")), QStringLiteral("×1"));
        click(QStringLiteral("cyclic_tower"));
        QVERIFY(waitForFrames(2));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"tower":{"cyclic":true}})"));
        QTRY_COMPARE(find(QStringLiteral("cyclic_tower"))->property("iconName").toString(),
                     QStringLiteral("repeat_on"));
        // The pointer rests on the cyclic button until its tip shows, over the
        // row above: the next click still reaches that row.
        QTRY_VERIFY(toolTipShown());
        click(QStringLiteral("repeats_cathedralMinus"));
        QVERIFY(waitForFrames(3));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"cathedral":{"repeats":998}})"));
        // The fake bot allows up to 99 runs: its refusal shows for 8 s.
        QTRY_COMPARE(
            snackText(),
            QStringLiteral(
                "The bot rejected the settings:\nDark Cathedral — out of range: repeats must be from 1 to 99"));

        // A switch click with a silent bot leaves the switch as the bot last sent it.
        QVERIFY(silent(true));
        click(QStringLiteral("enabled_gem_bay"));
        QVERIFY(waitForFrames(4));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"gem_bay":{"enabled":true}})"));
        // A switch that flipped by itself would do so within this pause. The row stays bound to
        // the bot's value, so after the click it still shows off, and it does so again after the
        // wait has run out.
        QTest::qWait(200);
        QVERIFY(!checked(QStringLiteral("enabled_gem_bay")));
        // The rig's clock jumps over the whole wait for a confirmation, so the message comes
        // without five real seconds passing.
        m_rig->clock.advance(Millis(5000));
        QTRY_COMPARE(snackText(), QStringLiteral("The bot did not confirm saving — check the log on the Bot tab"));
        QVERIFY(!checked(QStringLiteral("enabled_gem_bay")));
    }

    void quickChangesBuildOnWhatWasSent()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(silent(true));
        for (int i = 0; i < 3; ++i)
            click(QStringLiteral("repeats_portalPlus"));
        QVERIFY(waitForFrames(3));
        // With the bot silent the count on screen stays at 1, yet the frames say 2, 3 and 4. Each
        // click adds to the value sent last and not to the one shown; otherwise three quick clicks
        // would send 2 three times.
        QCOMPARE(frames().mid(0, 3),
                 (QStringList{frameOf(R"("tasks":{"portal":{"repeats":2}})"),
                              frameOf(R"("tasks":{"portal":{"repeats":3}})"),
                              frameOf(R"("tasks":{"portal":{"repeats":4}})")}));
        QCOMPARE(text(QStringLiteral("repeats_portalCount")), QStringLiteral("×1"));

        openCard(QStringLiteral("emotions"));
        QTRY_VERIFY(shown(QStringLiteral("emotionsPanel")));
        click(QStringLiteral("chip_smile_fire"));
        click(QStringLiteral("chip_smile_dead"));
        QVERIFY(waitForFrames(5));
        QCOMPARE(frames().at(3), frameOf(R"("emotions":{"skip_icons":["smile_fire"]})"));
        // The second click adds to the list that was just sent, not to the bot's unchanged one.
        // The list is not in the order of the clicks: smile_fire was chosen first and stands
        // second.
        QCOMPARE(frames().at(4), frameOf(R"("emotions":{"skip_icons":["smile_dead","smile_fire"]})"));

        // Unconfirmed: the next change builds on the bot's value again.
        m_rig->clock.advance(Millis(5000));
        QTRY_VERIFY(!snackText().isEmpty());
        click(QStringLiteral("repeats_portalPlus"));
        QVERIFY(waitForFrames(6));
        // After the unconfirmed notice the values sent are forgotten, and the base is again the 1
        // the bot reported last. Plus therefore sends 2 and not 5.
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"portal":{"repeats":2}})"));
    }

    void panelControlsSendOneKey_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("action"); // click:NAME, choose:NAME:INDEX, type:NAME:TEXT
        QTest::addColumn<QString>("frame");
        // A row names the task whose row is opened, the action and the inner part of the expected
        // frame. The action is split at colons, so a typed text must not contain one.
        auto row = [](const char *name, const char *task, const char *action, const char *tasks) {
            QTest::newRow(name) << QString::fromLatin1(task) << QString::fromLatin1(action) << frameOf(tasks);
        };
        row("arena participation", "arena", "choose:dropdown_arena_participation:2",
            R"("tasks":{"arena":{"participation":"food_then_ticket"}})");
        row("arena ceiling switch", "arena", "click:switch_arena_power_ceiling_enabled",
            R"("tasks":{"arena":{"power_ceiling_enabled":false}})");
        // The typed text has spaces around it and a comma for the decimal point. Both are
        // accepted, and 1.5 goes out as a number. The next row shows that a whole 2 is still sent
        // as 2.0.
        row("arena ceiling", "arena", "type:field_arena_power_ceiling: 1,5 ",
            R"("tasks":{"arena":{"power_ceiling":1.5}})");
        row("arena whole ceiling", "arena", "type:field_arena_power_ceiling:2",
            R"("tasks":{"arena":{"power_ceiling":2.0}})");
        row("arena apples", "arena", "type:field_arena_min_apples:900", R"("tasks":{"arena":{"min_apples":900}})");
        row("arena tickets", "arena", "type:field_arena_min_tickets:3", R"("tasks":{"arena":{"min_tickets":3}})");
        row("arena watch ad", "arena", "click:switch_arena_watch_ad", R"("tasks":{"arena":{"watch_ad":true}})");
        row("gem bay apples", "gem_bay", "type:field_gem_bay_min_apples:40",
            R"("tasks":{"gem_bay":{"min_apples":40}})");
        row("dungeon ticket", "dungeon", "choose:dropdown_dungeon_ticket:3",
            R"("tasks":{"dungeon":{"ticket":"food"}})");
        row("dungeon partner wait", "dungeon", "choose:dropdown_dungeon_partner_left_wait_sec:2",
            R"("tasks":{"dungeon":{"partner_left_wait_sec":60}})");
        row("cathedral until resources", "cathedral", "click:switch_cathedral_repeat_until_resources",
            R"("tasks":{"cathedral":{"repeat_until_resources":true}})");
        row("cathedral mode", "cathedral", "choose:dropdown_cathedral_mode:1",
            R"("tasks":{"cathedral":{"mode":"clear_all"}})");
        row("cathedral participation", "cathedral", "choose:dropdown_cathedral_participation:1",
            R"("tasks":{"cathedral":{"participation":"keys"}})");
        row("cathedral fallback", "cathedral", "click:switch_cathedral_payment_fallback",
            R"("tasks":{"cathedral":{"payment_fallback":true}})");
        row("cathedral difficulty", "cathedral", "choose:dropdown_cathedral_difficulty:2",
            R"("tasks":{"cathedral":{"difficulty":"nightmare"}})");
        row("titanic boss", "titanic_excavation", "click:switch_titanic_excavation_attack_boss",
            R"("tasks":{"titanic_excavation":{"attack_boss":false}})");
        row("titanic spend all", "titanic_excavation", "click:switch_titanic_excavation_boss_spend_all",
            R"("tasks":{"titanic_excavation":{"boss_spend_all":false}})");
        row("titanic squad", "titanic_excavation", "choose:dropdown_titanic_excavation_squad:1",
            R"("tasks":{"titanic_excavation":{"squad":"previous"}})");
        // The value runs against the row's name: switching the limit off means spending all picks,
        // so the frame carries true.
        row("titanic limit picks off", "titanic_excavation", "click:switch_titanic_excavation_pick_spend_all",
            R"("tasks":{"titanic_excavation":{"pick_spend_all":true}})");
        row("titanic pick limit", "titanic_excavation", "type:field_titanic_excavation_pick_limit:50",
            R"("tasks":{"titanic_excavation":{"pick_limit":50}})");
        row("portal health", "portal", "click:switch_portal_wait_health", R"("tasks":{"portal":{"wait_health":true}})");
        row("tower watch ad", "tower", "click:switch_tower_watch_ad", R"("tasks":{"tower":{"watch_ad":true}})");
        row("colosseum ceiling", "colosseum", "click:switch_colosseum_power_ceiling_enabled",
            R"("tasks":{"colosseum":{"power_ceiling_enabled":true}})");
        row("colosseum after defeat", "colosseum", "click:switch_colosseum_watch_ad_on_loss",
            R"("tasks":{"colosseum":{"watch_ad_on_loss":true}})");
        row("lighthouse health", "lighthouse", "click:switch_lighthouse_wait_health",
            R"("tasks":{"lighthouse":{"wait_health":true}})");
        row("invasion reserve", "invasion", "type:field_invasion_min_apples:300",
            R"("tasks":{"invasion":{"min_apples":300}})");
        row("invasion after defeat", "invasion", "click:switch_invasion_watch_ad_on_loss",
            R"("tasks":{"invasion":{"watch_ad_on_loss":true}})");
        row("treasure hunt", "treasure_hunt", "click:switch_treasure_hunt_break_all",
            R"("tasks":{"treasure_hunt":{"break_all":true}})");
    }

    void panelControlsSendOneKey()
    {
        QFETCH(QString, task);
        QFETCH(QString, action);
        QFETCH(QString, frame);
        start();
        if (QTest::currentTestFailed())
            return;
        openRow(task);
        const QStringList parts = action.split(QLatin1Char(':'));
        if (parts[0] == QLatin1String("click"))
            click(parts[1]);
        else if (parts[0] == QLatin1String("choose"))
            choose(parts[1], parts[2].toInt());
        else
            type(parts[1], parts[2], true);
        QVERIFY(waitForFrames(1));
        // The whole list is compared and not just the last frame. A control that sent twice, or
        // added a second key to the object, would fail here.
        QCOMPARE(frames(), QStringList{frame});
        // The answer confirms it: the row's mark shows.
        QTRY_VERIFY(pageModel()->property("savedMarks").toStringList().contains(task));
    }

    // A row's title and a panel's labels are selected by a drag and copied;
    // a click on the title still opens and closes its panel, a drag over it
    // leaves the panel as it was.
    void textsAreCopiedAndAClickOnATitleStillOpens()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        click(QStringLiteral("taskTitle_arena"));
        QTRY_VERIFY(shown(QStringLiteral("panel_arena")));
        QQuickItem *title = find(QStringLiteral("taskTitle_arena"));
        QCOMPARE(test::dragCopy(m_view.get(), title), text(QStringLiteral("taskTitle_arena")));
        // A drag that also counted as a click would close the panel after a short animation. The
        // pause lets that finish before the panel is checked.
        QTest::qWait(300);
        QVERIFY(shown(QStringLiteral("panel_arena")));

        // The panel's first label.
        QQuickItem *label = nullptr;
        // Walks the tree depth first and keeps the first visible text item that is not empty. The
        // walk goes on after a match, but the check on label prevents a later item from replacing
        // it.
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!label && child->inherits("QQuickTextEdit") && child->isVisible()
                    && !child->property("text").toString().isEmpty())
                    label = child;
                look(child);
            }
        };
        look(find(QStringLiteral("panel_arena")));
        QVERIFY(label);
        const QString shownText = label->property("text").toString();
        QCOMPARE(test::dragCopy(m_view.get(), label), shownText);

        click(QStringLiteral("taskTitle_arena"));
        QTRY_VERIFY(!shown(QStringLiteral("panel_arena")));
    }

    void panelsShowOnlyWhatCanBeChanged()
    {
        start(J(R"({"tasks":{"arena":{"power_ceiling_enabled":true}}})"),
              J(R"({"omit_fields":{"cathedral":["payment_fallback"],"invasion":["min_apples"]}})"));
        if (QTest::currentTestFailed())
            return;
        // The already chosen member sends nothing; the older bot's fallback is on and fixed.
        openRow(QStringLiteral("arena"));
        // Entry 0 is the value the bot already has. The pick must not produce a frame, which the
        // empty list further down confirms.
        choose(QStringLiteral("dropdown_arena_participation"), 0);
        openRow(QStringLiteral("cathedral"));
        QQuickItem *fallback = find(QStringLiteral("switch_cathedral_payment_fallback"));
        // A bot that does not send payment_fallback gets a switch that is on and cannot be moved,
        // since a change to that field would be refused.
        QVERIFY(fallback->property("checked").toBool() && !fallback->isEnabled());
        QVERIFY(shown(QStringLiteral("repeats_cathedralCount")));
        openRow(QStringLiteral("invasion"));
        QCOMPARE(find(QStringLiteral("panel_invasion"))->childItems().size(),
                 3); // divider, the description, the repeater
        // Without min_apples the whole task counts as not offered by this bot: its switch is
        // disabled, the cyclic button is gone and the panel holds no field.
        QVERIFY(!find(QStringLiteral("enabled_invasion"))->isEnabled());
        QVERIFY(!shown(QStringLiteral("cyclic_invasion")));
        QTest::qWait(300);
        // Everything up to here was opening rows and picking a current value. None of it may send,
        // and the pause before this gives a stray frame time to arrive.
        QVERIFY(frames().isEmpty());

        // Switched off by the bot's answer, the ceiling field keeps its text and is disabled.
        click(QStringLiteral("switch_arena_power_ceiling_enabled"));
        QVERIFY(waitForFrames(1));
        // The field depends on the bot's value of the switch and not on the click, so the change
        // is awaited. The ceiling that was set is kept for when the switch is turned on again.
        QTRY_VERIFY(!find(QStringLiteral("field_arena_power_ceiling"))->isEnabled());
        QCOMPARE(find(QStringLiteral("field_arena_power_ceiling"))->property("text").toString(), QStringLiteral("0.8"));
        // Titanic: turning the boss attack off dims the ticket limit.
        openRow(QStringLiteral("titanic_excavation"));
        QVERIFY(find(QStringLiteral("switch_titanic_excavation_boss_spend_all"))->isEnabled());
        click(QStringLiteral("switch_titanic_excavation_attack_boss"));
        QTRY_VERIFY(!find(QStringLiteral("switch_titanic_excavation_boss_spend_all"))->isEnabled());
    }

    void autoFieldAgainstTheBot()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        openRow(QStringLiteral("arena"));
        const QString apples = QStringLiteral("field_arena_min_apples");
        // The bot's own value sends nothing; 15 goes once after 1 s; leaving sends nothing more.
        type(apples, QStringLiteral("500"), false);
        // Typing 500 first clears the field and passes through 5 and 50, but the clock stands
        // still meanwhile. When the delay runs out the text equals the bot's value, and nothing is
        // sent.
        m_rig->clock.advance(Millis(1000));
        type(apples, QStringLiteral("15"), false);
        m_rig->clock.advance(Millis(999));
        // At 999 ms the delay of 1000 ms has one left. The frame would travel in real time, so a
        // short real wait is needed before the empty list means anything.
        QTest::qWait(100);
        QVERIFY(frames().isEmpty());
        m_rig->clock.advance(Millis(1));
        QVERIFY(waitForFrames(1));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"arena":{"min_apples":15}})"));
        click(QStringLiteral("field_arena_min_tickets"));
        QTest::qWait(200);
        // The value was sent when the delay ran out. Leaving the field afterwards would commit it
        // too, but it is already sent, so the count stays at one.
        QCOMPARE(frames().size(), 1);

        // An emptied field shows the invalid text and sends nothing.
        type(apples, QString(), false);
        QTRY_VERIFY(find(apples)->property("error").toBool());
        m_rig->clock.advance(Millis(1000));
        // A bot update while the user is in the field keeps the user's text.
        keys(QStringLiteral("77"));
        QVERIFY(m_bot->control(J(R"({"do":"config_event","change":{"tasks":{"arena":{"min_apples":31}}}})")));
        QTest::qWait(300);
        // The bot now holds 31 and the field 77. Text under the user's cursor wins over an update,
        // and the update itself must not trigger a frame either.
        QCOMPARE(find(apples)->property("text").toString(), QStringLiteral("77"));
        QCOMPARE(frames().size(), 1);

        // After a rejection the bot's configuration is the previous one: the
        // field shows the bot's value again.
        type(QStringLiteral("field_arena_min_tickets"), QStringLiteral("4"), false);
        click(apples); // leaving commits
        QVERIFY(waitForFrames(2));
        // A click into the ticket field takes the focus from the apple field, which commits the 77
        // at once without its delay. That is why the apples come as the second frame although the
        // tickets were typed last.
        QCOMPARE(frames().at(1), frameOf(R"("tasks":{"arena":{"min_apples":77}})"));
        // From here the bot's own answers are held back, so that the refusal below is sent by hand
        // with exact contents.
        QVERIFY(silent(true));
        click(QStringLiteral("field_arena_min_tickets"));
        type(QStringLiteral("field_arena_min_tickets"), QStringLiteral("4"), false);
        click(apples);
        QVERIFY(waitForFrames(3));
        QCOMPARE(frames().at(2), frameOf(R"("tasks":{"arena":{"min_tickets":4}})"));
        // The refusal, as a bot sends it: its unchanged settings and the reason.
        QVERIFY(m_bot->control(J(R"({"do":"send","event":{"event":"config","tasks":{"arena":{"min_tickets":1}},
                                    "rejected":{"arena":"no"}}})")));
        QTRY_COMPARE(snackText(), QStringLiteral("The bot rejected the settings:\nArena — no"));
        // The refused 4 is replaced although the configuration did not change from the field's
        // point of view: the rejected event resets what was sent, and the field returns to the
        // bot's 1.
        QTRY_COMPARE(text(QStringLiteral("field_arena_min_tickets")), QStringLiteral("1"));
    }

    void reorderByDrag()
    {
        start(J(R"({"task_order":["arena","gem_bay","dungeon","cathedral","titanic_excavation","travel","portal"]})"));
        if (QTest::currentTestFailed())
            return;
        openRow(QStringLiteral("dungeon"));
        QQuickItem *handle = find(QStringLiteral("handle_dungeon"));
        QQuickItem *top = find(QStringLiteral("task_arena"));
        // The row at the top must be in view, since the drag ends just above it. Revealing scrolls
        // the list, so the coordinates are taken after that and after the rows have settled.
        reveal(top);
        QVERIFY(settle());
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        const qreal topAt = top->mapToScene(QPointF(0, 0)).y();
        // The target lies 10 px above the first row, straight up from the handle, so the drop
        // falls before Arena.
        const QPoint to(from.x(), int(topAt) - 10);
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
        // The pointer moves in ten steps, because a drag starts when the movement passes a
        // threshold and follows the moves in between. A single jump would not resemble a hand on
        // the handle.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(m_view.get(), from + (to - from) * i / 10);
        // Held, the row hides what it passes over, and the row it will land
        // before steps aside to open its place.
        QQuickItem *dragged = find(QStringLiteral("task_dungeon"));
        QCOMPARE(dragged->property("color").value<QColor>().alpha(), 255);
        // The row below makes room for the dragged one: it moves down by that row's height, open
        // panel included, plus the gap of 8 px. The move is animated, so the final place is
        // awaited to within a pixel.
        QTRY_VERIFY2(qAbs(top->mapToScene(QPointF(0, 0)).y() - (topAt + dragged->height() + 8)) < 1,
                     qPrintable(QString::number(top->mapToScene(QPointF(0, 0)).y() - topAt)));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(waitForFrames(1));
        // The frame names all twelve tasks, although the settings file listed seven; the others
        // follow after those. Travel keeps the sixth place it had.
        QCOMPARE(frames().last(),
                 frameOf(R"("task_order":["dungeon","arena","gem_bay","cathedral","titanic_excavation","travel",)"
                         R"("portal","tower","colosseum","lighthouse","invasion","treasure_hunt"])"));
        // The row moves with the bot's answer and its panel stays open.
        QTRY_VERIFY(find(QStringLiteral("task_dungeon"))->y() < find(QStringLiteral("task_arena"))->y());
        QVERIFY(shown(QStringLiteral("panel_dungeon")));
        QTRY_COMPARE(text(QStringLiteral("runNumber_dungeon")), QStringLiteral("1"));

        // Downwards, past travel's place: travel keeps it.
        handle = find(QStringLiteral("handle_gem_bay"));
        QQuickItem *below = find(QStringLiteral("task_titanic_excavation"));
        reveal(below);
        QVERIFY(settle());
        const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        const QPoint end(start.x(), int(below->mapToScene(QPointF(0, below->height())).y()) + 4);
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, start);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(m_view.get(), start + (end - start) * i / 10);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, end);
        QVERIFY(waitForFrames(2));
        // Gem Bay is dropped after the Titanic row. Travel has no row in this list, so it stays
        // sixth: Cathedral and Titanic move up by one, and Gem Bay takes the fifth place.
        QCOMPARE(frames().last(),
                 frameOf(R"("task_order":["dungeon","arena","cathedral","titanic_excavation","gem_bay","travel",)"
                         R"("portal","tower","colosseum","lighthouse","invasion","treasure_hunt"])"));
    }

    // Every drop-down of the panels (participation, ticket, wait, mode,
    // difficulty, squad, travel duration) reads well in both themes and every
    // palette: the highlighted and the current entry against their fill.
    void dropDownEntriesReadInEveryLook()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        // Task rows can be open side by side, unlike the cards, so the drop-downs of four panels
        // and one card are on screen together and are checked in one pass.
        for (const char *task : {"arena", "dungeon", "cathedral", "titanic_excavation"})
            openRow(QString::fromLatin1(task));
        openCard(QStringLiteral("travel"));
        QTRY_VERIFY(shown(QStringLiteral("travelPanel")));
        // The pointers are guarded, since changing the look or scrolling could rebuild part of the
        // screen. A box that vanished then fails the check in the loop instead of being read.
        QList<QPointer<QQuickItem>> boxes;
        for (QQuickItem *box : test::dropDowns(m_view->contentItem()))
            if (box->isVisible())
                boxes << box;
        QVERIFY(!boxes.isEmpty());
        for (const char *mode : {"light", "dark"}) {
            for (const PaletteSet &set : AppPalettes::all()) {
                QVERIFY(test::applyLook(m_view->engine(), QLatin1String(mode), set.id));
                for (const QPointer<QQuickItem> &box : boxes) {
                    QVERIFY(box);
                    reveal(box);
                    const test::DropDownContrast c = test::dropDownContrast(box);
                    const QByteArray where =
                        QByteArray(mode) + ' ' + set.id.toLatin1() + ' ' + box->parentItem()->objectName().toLatin1();
                    // The helper reports an entry it could not measure in words. That is checked
                    // before the ratios, so a missing measurement is not mistaken for poor
                    // contrast.
                    QVERIFY2(c.failure.isEmpty(),
                             qPrintable(c.failure + QLatin1Char(' ') + QString::fromLatin1(where)));
                    // Three pairings are measured: the current entry, the highlighted one, and an
                    // entry that is both at once. 4.5 is the WCAG minimum for normal text.
                    QVERIFY2(c.current >= 4.5, where.constData());
                    QVERIFY2(c.highlighted >= 4.5, where.constData());
                    QVERIFY2(c.currentHighlighted >= 4.5, where.constData());
                }
            }
        }
    }

    // The row's icons and texts stand out from what lies behind them (the
    // card over the page's glow, at the top of the list where the glow is
    // strongest) in both themes and every palette: 3:1 for icons, 4.5:1 for
    // the count; a disabled stepper button looks off and stays readable.
    void rowIconsAndTextsStandOutInEveryLook()
    {
        start(J(R"({"task_order":["arena","tower","dungeon"],"tasks":{"arena":{"enabled":true,"repeats":1},
                   "tower":{"enabled":true,"cyclic":false},"dungeon":{"enabled":false,"repeats":2}}})"),
              Json::object(), QStringLiteral("dark"), QSize(800, 560));
        if (QTest::currentTestFailed())
            return;
        // Moves the pointer into a corner, so no button shows its hover colour or a tip while the
        // contrast is measured.
        QTest::mouseMove(m_view.get(), QPoint(2, 2));
        QTRY_VERIFY(shown(QStringLiteral("repeats_arenaMinus")));
        QVERIFY(!find(QStringLiteral("repeats_arenaMinus"))->isEnabled());
        QVERIFY(find(QStringLiteral("repeats_arenaPlus"))->isEnabled());
        QVERIFY(shown(QStringLiteral("cyclic_tower")));
        // A missing or hidden item gives 0, which fails any limit. Items that a row may lack are
        // therefore asked for with shown() first.
        auto ratio = [&](const QString &name) {
            QQuickItem *item = find(name);
            return item && item->isVisible() ? test::renderedContrast(m_view.get(), item) : 0.0;
        };
        for (const char *mode : {"light", "dark"}) {
            for (const PaletteSet &set : AppPalettes::all()) {
                QVERIFY(test::applyLook(m_view->engine(), QLatin1String(mode), set.id));
                for (const char *task : {"arena", "tower", "dungeon"}) {
                    // Contrast is measured on rendered pixels, so the row has to be inside the
                    // window, which is only 560 px high here.
                    reveal(find(QStringLiteral("task_") + QLatin1String(task)));
                    const QByteArray where = QByteArray(mode) + ' ' + set.id.toLatin1() + ' ' + task;
                    for (const QString &icon :
                         {QStringLiteral("cyclic_%1"), QStringLiteral("handle_%1"), QStringLiteral("repeats_%1Plus")}) {
                        const QString name = icon.arg(QLatin1String(task));
                        if (shown(name))
                            QVERIFY2(ratio(name) >= 3,
                                     qPrintable(where + ' ' + name.toLatin1() + ' ' + QByteArray::number(ratio(name))));
                    }
                    const QString count = QStringLiteral("repeats_%1Count").arg(QLatin1String(task));
                    if (shown(count))
                        QVERIFY2(ratio(count) >= 4.5, qPrintable(where + " count " + QByteArray::number(ratio(count))));
                }
                const double off = ratio(QStringLiteral("repeats_arenaMinus"));
                const double on = ratio(QStringLiteral("repeats_arenaPlus"));
                const QByteArray where = QByteArray(mode) + ' ' + set.id.toLatin1() + " minus "
                    + QByteArray::number(off) + " plus " + QByteArray::number(on);
                // Arena runs once, so minus is disabled and plus is not, in the same row and over
                // the same background. The disabled button needs at least 3:1 and must stay below
                // 80 % of the other: with plus at 10 it may lie from 3 up to just under 8.
                QVERIFY2(off >= 3 && off < on * 0.8, where.constData());
            }
        }
    }

    void sharedBlock()
    {
        start(J(R"({"task_order":["lighthouse"],"tasks":{"arena":{"watch_ad":true},"lighthouse":{"watch_ad":true},
                   "travel":{"enabled":true,"mode":"asap","send_times":["08:00","23:30"]}}})"));
        if (QTest::currentTestFailed())
            return;
        // One panel at most.
        openCard(QStringLiteral("ads"));
        QTRY_VERIFY(shown(QStringLiteral("adsPanel")));
        openCard(QStringLiteral("emotions"));
        QTRY_VERIFY(shown(QStringLiteral("emotionsPanel")));
        // The closed panel is removed and not merely hidden, so the test looks for the item
        // itself. Opening a card closes the one before it, and a second tap on the same card
        // closes it as well.
        QVERIFY(!find(QStringLiteral("adsPanel")));
        openCard(QStringLiteral("emotions"));
        QTRY_VERIFY(!find(QStringLiteral("emotionsPanel")));

        // "All places": with some on, all on; the first places follow the task order.
        openCard(QStringLiteral("ads"));
        QTRY_VERIFY(shown(QStringLiteral("adsPanel")));
        QQuickItem *first = find(QStringLiteral("place_lighthouse_watch_ad"));
        // The task order begins with the lighthouse, so its place is the first in the grid, at the
        // upper left.
        QVERIFY(first->x() == 0 && first->y() == 0);
        QCOMPARE(find(QStringLiteral("allPlacesBox"))->property("checkState").toInt(), int(Qt::PartiallyChecked));
        click(QStringLiteral("allPlacesBox"));
        QVERIFY(waitForFrames(1));
        // One frame carries every ad place, including those that were on already. Some tasks have
        // two keys, one of them for a lost fight, and Invasion has just that one. Lighthouse comes
        // first as in the task order, and tasks without ad places are left out.
        QCOMPARE(
            frames().last(),
            frameOf(
                R"("tasks":{"lighthouse":{"watch_ad":true,"watch_ad_on_loss":true},"arena":{"watch_ad":true},)"
                R"("gem_bay":{"watch_ad":true},"dungeon":{"watch_ad":true},"cathedral":{"watch_ad":true},)"
                R"("portal":{"watch_ad":true},"tower":{"watch_ad":true},"colosseum":{"watch_ad":true,"watch_ad_on_loss":true},)"
                R"("travel":{"watch_ad":true},"invasion":{"watch_ad_on_loss":true}})"));
        QTRY_COMPARE(find(QStringLiteral("allPlacesBox"))->property("checkState").toInt(), int(Qt::Checked));
        // The frame changes tasks, but the save was made from the ads card, so the mark appears
        // under "ads".
        QTRY_VERIFY(pageModel()->property("savedMarks").toStringList().contains(QStringLiteral("ads")));
        // The box goes from partly on to all on, and from all on to all off. The second click
        // waits for the checked state above, because the box decides by what it shows.
        click(QStringLiteral("allPlacesBox"));
        QVERIFY(waitForFrames(2));
        QVERIFY(frames().last().contains(QLatin1String(R"("lighthouse":{"watch_ad":false,"watch_ad_on_loss":false})")));
        QTRY_COMPARE(find(QStringLiteral("allPlacesBox"))->property("checkState").toInt(), int(Qt::Unchecked));
        // A box sends the opposite of what it shows: click once it shows the bot's answer.
        QTRY_VERIFY(!find(QStringLiteral("place_arena_watch_ad"))->property("checked").toBool());
        click(QStringLiteral("place_arena_watch_ad"));
        QVERIFY(waitForFrames(3));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"arena":{"watch_ad":true}})"));

        // Travel: a schedule without times sends nothing; the picker starts an hour after the last time.
        openCard(QStringLiteral("travel"));
        QTRY_VERIFY(shown(QStringLiteral("travelPanel")));
        click(QStringLiteral("travelMode1"));
        QVERIFY(waitForFrames(4));
        // The bot already has two send times, so the mode can go out alone. A schedule without
        // times behaves differently, as the end of this test and
        // travelScheduleWithoutTimesWaitsForOne() show.
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"travel":{"mode":"scheduled"}})"));
        // The next change builds on the bot's answer, not on the mode still awaited.
        QTRY_VERIFY(pageModel()->property("savedMarks").toStringList().contains(QStringLiteral("travel")));
        QTRY_VERIFY(shown(QStringLiteral("time_23:30")));
        click(QStringLiteral("addTimeButton"));
        QTRY_VERIFY(shown(QStringLiteral("timePicker")) || find(QStringLiteral("pickerHours")));
        // One hour after 23:30 passes midnight: the hours wheel starts at 0 and the minutes wheel
        // at 30.
        QCOMPARE(find(QStringLiteral("pickerHours"))->property("currentIndex").toInt(), 0);
        QCOMPARE(find(QStringLiteral("pickerMinutes"))->property("currentIndex").toInt(), 30);
        // Cancelling sends nothing, so the deletion that follows is the fifth frame and not the
        // sixth.
        QMetaObject::invokeMethod(find(QStringLiteral("pickerButtons")), "rejected");
        click(QStringLiteral("deleteTime_08:00"));
        QVERIFY(waitForFrames(5));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"travel":{"send_times":["23:30"]}})"));
        QTRY_VERIFY(!find(QStringLiteral("time_08:00")));
        click(QStringLiteral("deleteTime_23:30"));
        QTRY_VERIFY(shown(QStringLiteral("travelNoTimes")));
        QTest::qWait(200);
        // Removing the last time would leave a schedule that never departs, so the screen shows
        // its hint and keeps the change back. The bot still has 23:30.
        QCOMPARE(frames().size(), 5);
        click(QStringLiteral("addTimeButton"));
        QTRY_VERIFY(find(QStringLiteral("pickerHours")) && find(QStringLiteral("pickerHours"))->isVisible());
        // With no time left to build on, the picker starts at 8 o'clock.
        QCOMPARE(find(QStringLiteral("pickerHours"))->property("currentIndex").toInt(), 8);
        find(QStringLiteral("pickerHours"))->setProperty("currentIndex", 7);
        find(QStringLiteral("pickerMinutes"))->setProperty("currentIndex", 30);
        QMetaObject::invokeMethod(find(QStringLiteral("pickerButtons")), "accepted");
        QVERIFY(waitForFrames(6));
        // The bot is in scheduled mode already, so the times alone are sent. The new list replaces
        // the 23:30 the bot still held.
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"travel":{"send_times":["07:30"]}})"));
        QTRY_VERIFY(!shown(QStringLiteral("travelNoTimes")));
        QTRY_COMPARE(text(QStringLiteral("summary_travel")), QStringLiteral("at 07:30 · Shortest first"));
    }

    // A card, a task row and its switch are reached by Tab, show their focus
    // and answer to Enter or Space as to a click.
    void cardsRowsAndSwitchesByKeyboard()
    {
        start(J(R"({"tasks":{"arena":{"enabled":false}},"task_order":["arena","tower"]})"));
        if (QTest::currentTestFailed())
            return;
        // Tab until the named item has the focus, shown.
        auto reach = [&](const QString &name) {
            // Presses Tab up to 120 times and gives null if the item is not reached, so a control
            // missing from the tab order fails the test instead of looping.
            QQuickItem *item = test::tabUntil(
                m_view.get(), [&](QQuickItem *at) { return at->objectName() == name; }, 120);
            if (!item)
                return false;
            reveal(item);
            // The focus alone is not enough; the ring has to be drawn. It is polled because
            // scrolling the item into view and drawing the ring take a moment.
            return QTest::qWaitFor([&] { return test::showsFocusRing(item); }, 5000);
        };
        QVERIFY(reach(QStringLiteral("cardPress_travel")));
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_VERIFY(shown(QStringLiteral("travelPanel")));
        QVERIFY(reach(QStringLiteral("header_arena")));
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY(shown(QStringLiteral("panel_arena")));
        QVERIFY(reach(QStringLiteral("enabled_arena")));
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QVERIFY(waitForFrames(1));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"arena":{"enabled":true}})"));
        // The handle: Down moves the row one place later, as a drag there would.
        QVERIFY(reach(QStringLiteral("handleKeys_arena")));
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QVERIFY(waitForFrames(2));
        // Just the start of the order is compared. One place down from the top puts Arena behind
        // Tower, and the tasks after them are not the point here.
        QVERIFY2(frames().last().contains(QLatin1String(R"("task_order":["tower","arena")")),
                 qPrintable(frames().last()));
    }

    // The picker's wheels step by Up and Down and by the mouse wheel, take
    // typed digits, and Enter picks the time shown.
    void timePickerByKeysAndWheel_data()
    {
        QTest::addColumn<QStringList>("input"); // keys, typed text ("type:0730") or wheel turns ("wheel:120")
        QTest::addColumn<QString>("picked");
        // All rows start at 08:00 with the hours wheel focused. Up goes to the smaller value, so
        // it gives 07:00.
        QTest::newRow("Up") << QStringList{"Up"} << "07:00";
        QTest::newRow("Down twice") << QStringList{"Down", "Down"} << "10:00";
        QTest::newRow("wheel up") << QStringList{"wheel:120"} << "07:00";
        // A full notch of a mouse wheel is 120 units. Two turns of -60 add up to one step, so the
        // hour moves from 8 to 9 and not to 10.
        QTest::newRow("wheel down in small turns") << QStringList{"wheel:-60", "wheel:-60"} << "09:00";
        QTest::newRow("typed hours and minutes") << QStringList{"type:0730"} << "07:30";
        // No hour begins with a 9 as the first of two digits, so 9 is taken as complete and 45
        // goes to the minutes.
        QTest::newRow("typed 9 then 45") << QStringList{"type:945"} << "09:45";
        // After two digits the focus moves to the minutes wheel, which stands at 00. Up wraps
        // round to 59 there, and the hour stays at 23.
        QTest::newRow("typed 23 moves on to the minutes, Up") << QStringList{"type:23", "Up"} << "23:59";
    }
    void timePickerByKeysAndWheel()
    {
        QFETCH(QStringList, input);
        QFETCH(QString, picked);
        start(J(R"({"tasks":{"travel":{"mode":"scheduled","send_times":[]}}})"));
        if (QTest::currentTestFailed())
            return;
        openCard(QStringLiteral("travel"));
        QTRY_VERIFY(shown(QStringLiteral("addTimeButton")));
        click(QStringLiteral("addTimeButton"));
        QTRY_VERIFY(shown(QStringLiteral("pickerHours")));
        QQuickItem *hours = find(QStringLiteral("pickerHours"));
        // The hours wheel takes the focus when the picker opens. The keys below are sent to the
        // window, so they would get lost if they came before that.
        QTRY_VERIFY(hours->hasActiveFocus());
        QCOMPARE(hours->property("currentIndex").toInt(), 8);
        for (const QString &step : input) {
            if (step.startsWith(QLatin1String("type:"))) {
                keys(step.mid(5));
            } else if (step.startsWith(QLatin1String("wheel:"))) {
                // The wheel event goes to the centre of the focused wheel, with the number after
                // "wheel:" as the vertical angle. It is sent straight to the window, as QTest's
                // key helpers have no counterpart for it here.
                QQuickItem *focusedWheel = m_view->activeFocusItem();
                const QPointF at =
                    focusedWheel->mapToScene(QPointF(focusedWheel->width() / 2, focusedWheel->height() / 2));
                QWheelEvent wheel(at, m_view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, step.mid(6).toInt()),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(m_view.get(), &wheel);
            } else {
                // Any step that is neither typed nor a wheel turn is a key: "Up", and anything
                // else counts as Down.
                QTest::keyClick(m_view.get(), step == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
            }
        }
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QVERIFY(waitForFrames(1));
        QCOMPARE(frames().last(),
                 frameOf(qPrintable(QStringLiteral(R"("tasks":{"travel":{"send_times":["%1"]}})").arg(picked))));
        QTRY_VERIFY(!shown(QStringLiteral("pickerHours")));
    }

    void travelLimitAndTheSwitchToASchedule()
    {
        start(J(R"({"tasks":{"travel":{"send_times":["00:00","01:00","02:00","03:00","04:00","05:00","06:00","07:00",
                   "08:00","09:00","10:00","11:00"]}}})"));
        if (QTest::currentTestFailed())
            return;
        openCard(QStringLiteral("travel"));
        QTRY_VERIFY(shown(QStringLiteral("travelPanel")));
        // Asap with twelve times: scheduling sends the mode alone and the add button is off.
        click(QStringLiteral("travelMode1"));
        QVERIFY(waitForFrames(1));
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"travel":{"mode":"scheduled"}})"));
        QTRY_VERIFY(shown(QStringLiteral("addTimeButton")));
        // Twelve times are the most the screen accepts. The change of mode is still sent, since a
        // schedule with times is valid, but a thirteenth cannot be added.
        QVERIFY(!find(QStringLiteral("addTimeButton"))->isEnabled());
    }

    void travelScheduleWithoutTimesWaitsForOne()
    {
        start(J(R"({"tasks":{"travel":{"send_times":[]}}})"));
        if (QTest::currentTestFailed())
            return;
        openCard(QStringLiteral("travel"));
        QTRY_VERIFY(shown(QStringLiteral("travelPanel")));
        click(QStringLiteral("travelMode1"));
        QTRY_VERIFY(shown(QStringLiteral("travelNoTimes")));
        QTest::qWait(200);
        // The screen already shows the schedule with its hint, while the bot has not been told.
        // The mode waits in the launcher until there is a time to go with it.
        QVERIFY(frames().isEmpty());
        click(QStringLiteral("addTimeButton"));
        QTRY_VERIFY(find(QStringLiteral("pickerHours")) && find(QStringLiteral("pickerHours"))->isVisible());
        find(QStringLiteral("pickerHours"))->setProperty("currentIndex", 7);
        find(QStringLiteral("pickerMinutes"))->setProperty("currentIndex", 30);
        QMetaObject::invokeMethod(find(QStringLiteral("pickerButtons")), "accepted");
        QVERIFY(waitForFrames(1));
        // The first time releases the mode that was held back, and both go out in one frame, so
        // the bot does not see a schedule without times in between.
        QCOMPARE(frames().last(), frameOf(R"("tasks":{"travel":{"mode":"scheduled","send_times":["07:30"]}})"));
    }

    // The first send time shows as a chip, and "Add time" opens the picker
    // again, whatever the bot does meanwhile: answering late, refusing the
    // times, sending its record while the picker is open, or a new task order
    // that rebuilds the rows.
    void firstSendTimeStaysShown_data()
    {
        QTest::addColumn<QByteArray>("scenario");
        QTest::addColumn<QByteArray>("whilePicking"); // a control command, or empty
        // The rows differ in what the bot does around the first time: an answer 800 ms late, a
        // refusal of send_times, or an event that arrives while the picker is open. The last two
        // use an ordinary scenario and act through the control command.
        QTest::newRow("slow bot") << QByteArray(R"({"config_delay_ms":800})") << QByteArray();
        QTest::newRow("times refused") << QByteArray(R"({"refuse_keys":["send_times"]})") << QByteArray();
        QTest::newRow("record while picking") << QByteArray("{}") << QByteArray(R"({"do":"config_event"})");
        QTest::newRow("new order while picking")
            << QByteArray("{}") << QByteArray(R"({"do":"config_event","change":{"task_order":["tower","arena"]}})");
    }
    void firstSendTimeStaysShown()
    {
        QFETCH(QByteArray, scenario);
        QFETCH(QByteArray, whilePicking);
        start(J(R"({"tasks":{"travel":{"enabled":true,"send_times":[]}}})"), J(scenario.constData()));
        if (QTest::currentTestFailed())
            return;
        openCard(QStringLiteral("travel"));
        QTRY_VERIFY(shown(QStringLiteral("travelPanel")));
        click(QStringLiteral("travelMode1"));
        QTRY_VERIFY(shown(QStringLiteral("travelNoTimes")));
        click(QStringLiteral("addTimeButton"));
        QTRY_VERIFY(find(QStringLiteral("pickerHours")) && find(QStringLiteral("pickerHours"))->isVisible());
        if (!whilePicking.isEmpty()) {
            // The event is sent while the picker is open, and the pause lets it reach the screen.
            // The picker must survive it, because the wheels are set right after.
            QVERIFY(m_bot->control(J(whilePicking.constData())));
            QTest::qWait(200);
        }
        find(QStringLiteral("pickerHours"))->setProperty("currentIndex", 7);
        find(QStringLiteral("pickerMinutes"))->setProperty("currentIndex", 30);
        QMetaObject::invokeMethod(find(QStringLiteral("pickerButtons")), "accepted");
        QVERIFY(waitForFrames(1));
        QTRY_VERIFY(!shown(QStringLiteral("pickerHours")));
        // Through the bot's answer and past it.
        QTRY_VERIFY(shown(QStringLiteral("time_07:30")));
        // Six rounds of 200 ms make 1200 ms, longer than the 800 ms of the slow bot. The chip is
        // checked in each round, so one that shows at first and goes away with the answer is
        // noticed.
        for (int i = 0; i < 6; ++i) {
            QTest::qWait(200);
            QVERIFY(shown(QStringLiteral("time_07:30")));
            QVERIFY(!shown(QStringLiteral("travelNoTimes")));
        }
        click(QStringLiteral("addTimeButton"));
        QTRY_VERIFY(shown(QStringLiteral("pickerHours")));
        // An hour after 07:30 is 08:30, so the hours wheel stands at 8. That the picker opens a
        // second time is the main point here.
        QCOMPARE(find(QStringLiteral("pickerHours"))->property("currentIndex").toInt(), 8);
    }

    void disconnectWhileAwaitedShowsNotConfirmed()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(silent(true));
        click(QStringLiteral("enabled_tower"));
        QVERIFY(waitForFrames(1));
        // The bot stops accepting connections before it drops the current one. In the other order
        // the channel could reconnect, and the hint checked at the end might not stay.
        QVERIFY(m_bot->control(Json{{"do", "stop_listening"}}));
        QVERIFY(m_bot->control(Json{{"do", "drop"}}));
        // The rig's clock is not advanced, so the message comes from the lost connection and not
        // from the time limit.
        QTRY_COMPARE_WITH_TIMEOUT(snackText(),
                                  QStringLiteral("The bot did not confirm saving — check the log on the Bot tab"),
                                  bf::test::kPatienceMs);
        QTRY_VERIFY(shown(QStringLiteral("tasksHint")));
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("language");
        // Two themes in three languages give six rows, and the one added below makes seven. Row
        // names such as dark-de serve to run a single picture set.
        for (const char *mode : {"dark", "light"})
            for (const char *language : {"en", "de", "hi"})
                QTest::addRow("%s-%s", mode, language) << QString::fromLatin1(mode) << QString::fromLatin1(language);
        QTest::addRow("light-ru") << "light"
                                  << "ru";
    }

    void screenshots()
    {
        QFETCH(QString, mode);
        QFETCH(QString, language);
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("BF_SCREENSHOT_DIR is not set");
        QDir().mkpath(dir);
        // The language is set before the window is made, so the texts are in that language from
        // the first picture on.
        test::await(m_rig->language().setLocale(AppLocale{language, {}, {}}));
        start(J(R"({"tasks":{"arena":{"enabled":true,"repeats":3},"tower":{"enabled":true,"cyclic":true},
                   "cathedral":{"enabled":true,"repeat_until_resources":true},"travel":{"enabled":true,"mode":"scheduled",
                   "send_times":["08:00","20:30"]},"portal":{"repeats":"x"}},
                   "emotions":{"walk":true,"walk_delay_min":15,"skip_icons":["smile_ghost"]}})"),
              Json::object(), mode, QSize(812, 620));
        if (QTest::currentTestFailed())
            return;
        const QString prefix = QStringLiteral("tasks-%1-%2-").arg(mode, language);
        save(prefix + QStringLiteral("top"));
        openRow(QStringLiteral("arena"));
        reveal(find(QStringLiteral("task_arena")));
        save(prefix + QStringLiteral("arena-panel"));
        // A task panel's drop-down open, the entry below the current one highlighted.
        if (QQuickItem *box = test::dropDowns(find(QStringLiteral("panel_arena"))).value(0)) {
            reveal(box);
            // The popup is opened through the box's own property and the highlight moved by the
            // box's method. No pointer or key is involved, so no hover colour gets into the
            // picture.
            QMetaObject::invokeMethod(box->property("popup").value<QObject *>(), "open");
            QMetaObject::invokeMethod(box, "incrementCurrentIndex");
            save(prefix + QStringLiteral("arena-drop-down"));
            QMetaObject::invokeMethod(box->property("popup").value<QObject *>(), "close");
        }
        openRow(QStringLiteral("titanic_excavation"));
        reveal(find(QStringLiteral("task_titanic_excavation")));
        save(prefix + QStringLiteral("titanic-panel"));
        openCard(QStringLiteral("emotions"));
        reveal(find(QStringLiteral("sharedBlock")));
        save(prefix + QStringLiteral("emotions-card"));
        openCard(QStringLiteral("travel"));
        reveal(find(QStringLiteral("sharedBlock")));
        save(prefix + QStringLiteral("travel-card"));
        // The duration drop-down open, the entry below the current one highlighted.
        if (QQuickItem *duration = find(QStringLiteral("travelDuration"))) {
            QQuickItem *box = test::dropDowns(duration).value(0);
            reveal(box);
            QMetaObject::invokeMethod(box->property("popup").value<QObject *>(), "open");
            QMetaObject::invokeMethod(box, "incrementCurrentIndex");
            save(prefix + QStringLiteral("travel-drop-down"));
            QMetaObject::invokeMethod(box->property("popup").value<QObject *>(), "close");
        }
        openCard(QStringLiteral("ads"));
        reveal(find(QStringLiteral("sharedBlock")));
        save(prefix + QStringLiteral("ads-card"));
        // Ads off: the places dim, labels and boxes alike.
        click(QStringLiteral("cardSwitch_ads"));
        // The places dim when the bot's answer has switched ads off, so that is awaited before the
        // picture is taken.
        QTRY_VERIFY(!find(QStringLiteral("allPlacesBox"))->isEnabled());
        reveal(find(QStringLiteral("sharedBlock")));
        save(prefix + QStringLiteral("ads-off-card"));
        // A row held by its handle half-way up the one above it.
        QQuickItem *handle = find(QStringLiteral("handle_tower"));
        reveal(handle);
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
        // Five moves of 9 px lift the row by 45 px and leave it there. The button stays down while
        // the picture is saved and is released afterwards at the same spot.
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(m_view.get(), from - QPoint(0, 9 * i));
        save(prefix + QStringLiteral("dragged-row"));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 45));
    }
};

// A window needs a GUI application object, which this macro provides; the state holder tests get
// by with the guiless one.
QTEST_MAIN(TestTasksPage)
#include "tst_tasks_page.moc"
