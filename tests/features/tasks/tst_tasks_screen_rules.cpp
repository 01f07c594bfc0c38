// The tasks screen's rules without a screen: rows, reorders, panels, the
// shared block, the travel schedule's unsent choice and the text fields.
#include "core/time/manual_clock.h"
#include "features/tasks/auto_field_logic.h"
#include "features/tasks/shared_block.h"
#include "features/tasks/task_list_model.h"
#include "features/tasks/task_panels.h"
#include "features/tasks/task_rows.h"
#include "features/tasks/travel_choice.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QSignalSpy>
#include <QtTest>

using namespace bf;

namespace {

Json J(const char *text) { return Json::parse(text); }

// A configuration as a full bot sends it, with the given changes merged in.
TasksConfig configWith(const char *changes = "{}")
{
    // The base event carries the optional keys whose absence marks an older bot, such as
    // invasion's min_apples and travel's send_times. A merge patch joins objects key by key but
    // replaces arrays whole, so a test's task_order or send_times is taken exactly as written.
    Json event = J(R"({"event":"config","tasks":{
        "cathedral":{"payment_fallback":false},"invasion":{"min_apples":500},
        "treasure_hunt":{"break_all":false},"travel":{"send_times":[]}},
        "ads":{},"emotions":{},"session":{}})");
    event.merge_patch(J(changes));
    return *tasksConfigFromEvent(event);
}

const AppLocalizations &en() { return AppLocalizations::of(); }

// Returns a pointer into the given list, or null when no control has the id. The list must outlive
// the result, so callers keep it in a local variable first.
const PanelControl *control(const QList<PanelControl> &controls, const char *id)
{
    for (const PanelControl &c : controls)
        if (c.id == QLatin1String(id))
            return &c;
    return nullptr;
}

// Keeps the list's order, so comparing with split() checks the order of a panel's controls as well
// as which ones it has.
QStringList ids(const QList<PanelControl> &controls)
{
    QStringList out;
    for (const PanelControl &c : controls)
        out.append(c.id);
    return out;
}

QStringList split(const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

} // namespace

class TstTasksScreenRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fixes the language once before the tests run, as many of them compare English texts obtained
    // through en().
    void initTestCase() { LocalizationScope::instance().setLocale(AppLocale{QStringLiteral("en"), {}, {}}); }
    void runNumbersCountOnlyTasksThatWillRun();
    void reorderVisible_data();
    void reorderVisible();
    void steppers_data();
    void steppers();
    void listKeepsRowIdentity();
    void panelsFollowTheirRules();
    void watchAdSwitchesFollowTheAdsBlock();
    void adPlacesAndAllPlaces();
    void summaries_data();
    void summaries();
    void emotionChips();
    void travelSchedule();
    void autoFieldCommits();
    void autoFieldAfterRejectionAndUnreadable();
};

// Run numbers go 1, 2, 3 down the rows but skip tasks that are disabled or not offered. With arena
// on, gem_bay off, invasion enabled but not offered and tower on, arena gets 1 and tower 2. When
// the bot does offer invasion, it takes the 2 in the same place.
void TstTasksScreenRules::runNumbersCountOnlyTasksThatWillRun()
{
    const TasksConfig c = configWith(R"({"tasks":{"arena":{"enabled":true},"tower":{"enabled":true},
        "gem_bay":{"enabled":false},"dungeon":{"enabled":false},"invasion":{"enabled":true}},
        "task_order":["arena","gem_bay","invasion","tower","travel"]})");
    // A bot without invasion's min_apples does not offer the task.
    Json event = J(R"({"event":"config","tasks":{"arena":{"enabled":true},"tower":{"enabled":true},
        "gem_bay":{"enabled":false},"dungeon":{"enabled":false},"invasion":{"enabled":true}},
        "task_order":["arena","gem_bay","invasion","tower"]})");
    // Parsed straight from the event, because configWith() would merge in min_apples and make
    // invasion available.
    const TasksConfig older = *tasksConfigFromEvent(event);
    QVERIFY(!older.invasion.available);
    QList<TaskRow> rows = taskRows(older);
    QCOMPARE(rows.size(), 11); // travel has no row
    QCOMPARE(rows[0].key, QStringLiteral("arena"));
    QCOMPARE(rows[0].runNumber, std::optional<int>(1));
    QCOMPARE(rows[1].runNumber, std::nullopt); // gem_bay disabled
    QCOMPARE(rows[2].runNumber, std::nullopt); // invasion not offered
    // Though the event says enabled, a task that isn't offered must count as inactive, and it has
    // no cyclic value at all.
    QVERIFY(!rows[2].cyclic.has_value() && !rows[2].active());
    QCOMPARE(rows[3].runNumber, std::optional<int>(2)); // tower
    // Dungeon is off; cathedral and the rest are off by default.
    for (int i = 4; i < rows.size(); ++i)
        QVERIFY2(!rows[i].runNumber, qPrintable(rows[i].key));
    // An offered invasion counts.
    QCOMPARE(taskRows(c)[2].runNumber, std::optional<int>(2));
}

// The indexes `from` and `to` count visible rows, that is the order without travel, while `order`
// and `expected` are full orders. Travel must keep its absolute place: in the row "down past
// travel", gem_bay goes from visible index 1 to 6, portal slides up to index 4, and travel is
// still at index 5 with tower and gem_bay after it.
void TstTasksScreenRules::reorderVisible_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expected");
    const QStringList sixth = split("arena gem_bay dungeon cathedral titanic_excavation travel portal tower colosseum "
                                    "lighthouse invasion treasure_hunt");
    QTest::newRow("third to the top, travel sixth")
        << sixth << 2 << 0
        << split(
               "dungeon arena gem_bay cathedral titanic_excavation travel portal tower colosseum lighthouse invasion treasure_hunt");
    QTest::newRow("down past travel")
        << sixth << 1 << 6
        << split(
               "arena dungeon cathedral titanic_excavation portal travel tower gem_bay colosseum lighthouse invasion treasure_hunt");
    // Visible index 10 is treasure_hunt, the last of eleven visible tasks. Moving it to the top
    // shifts the others down by one, yet travel stays at index 11 of the full order.
    QTest::newRow("travel last stays last")
        << taskKeys() << 10 << 0
        << split("treasure_hunt arena gem_bay dungeon cathedral titanic_excavation portal "
                 "tower colosseum lighthouse invasion travel");
    const QStringList noTravel = split("arena gem_bay dungeon");
    QTest::newRow("without travel") << noTravel << 0 << 2 << split("gem_bay dungeon arena");
}

void TstTasksScreenRules::reorderVisible()
{
    QFETCH(QStringList, order);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);
    // The qualifier is needed: inside this class the plain name finds the test method, which hides
    // the free function.
    QCOMPARE(bf::reorderVisible(order, from, to), expected);
}

// Each row patches the base configuration and gives what the task's list row must show. The cases
// cover both ends of the stepper's range and the reasons for having no stepper.
void TstTasksScreenRules::steppers_data()
{
    QTest::addColumn<QByteArray>("changes");
    QTest::addColumn<QString>("task");
    QTest::addColumn<int>("shown"); // -1: no stepper
    QTest::addColumn<bool>("canDecrease");
    QTest::addColumn<bool>("canIncrease");
    QTest::addColumn<QString>("subtitle");
    // Cathedral's count is shown no lower than 1, so a sent 0 appears as 1 and can't be decreased
    // further.
    QTest::newRow("cathedral 0 shows 1") << QByteArray(R"({"tasks":{"cathedral":{"repeats":0}}})") << "cathedral" << 1
                                         << false << true << "";
    // Shown values stop at 999: 5000 appears as 999, with only the way down left open.
    QTest::newRow("cathedral 5000 shows 999")
        << QByteArray(R"({"tasks":{"cathedral":{"repeats":5000}}})") << "cathedral" << 999 << true << false << "";
    QTest::newRow("cathedral while resources last")
        << QByteArray(R"({"tasks":{"cathedral":{"repeat_until_resources":true}}})") << "cathedral" << -1 << false
        << false << "Run while resources last";
    // Unlike cathedral, arena shows a 0 as it is, so its lower end is 0 and not 1.
    QTest::newRow("arena 0 as sent") << QByteArray(R"({"tasks":{"arena":{"repeats":0}}})") << "arena" << 0 << false
                                     << true << "";
    QTest::newRow("portal 999") << QByteArray(R"({"tasks":{"portal":{"repeats":999}}})") << "portal" << 999 << true
                                << false << "";
    // Tower has no stepper by its nature, not because it is missing from the bot, so its subtitle
    // stays empty.
    QTest::newRow("tower has none") << QByteArray("{}") << "tower" << -1 << false << false << "";
    // (a null in the patch removes the key: a bot without it)
    QTest::newRow("treasure hunt not offered")
        << QByteArray(R"({"tasks":{"treasure_hunt":{"break_all":null}}})") << "treasure_hunt" << -1 << false << false
        << "Coming soon — not implemented yet";
}

void TstTasksScreenRules::steppers()
{
    QFETCH(QByteArray, changes);
    QFETCH(QString, task);
    QFETCH(int, shown);
    QFETCH(bool, canDecrease);
    QFETCH(bool, canIncrease);
    QFETCH(QString, subtitle);
    TaskListModel model;
    model.setConfig(en(), configWith(changes.constData()));
    const QModelIndex row = model.index(model.indexOf(task));
    QCOMPARE(row.data(TaskListModel::HasStepperRole).toBool(), shown >= 0);
    // The count is compared only where a stepper exists. The two button flags are checked in both
    // cases, since they must be false without one.
    if (shown >= 0)
        QCOMPARE(row.data(TaskListModel::RepeatsRole).toLongLong(), shown);
    QCOMPARE(row.data(TaskListModel::CanDecreaseRole).toBool(), canDecrease);
    QCOMPARE(row.data(TaskListModel::CanIncreaseRole).toBool(), canIncrease);
    QCOMPARE(row.data(TaskListModel::SubtitleRole).toString(), subtitle);
}

// Guards that setConfig() updates the model in place. A reset would drop persistent indexes, and a
// new panel model would break the link to an open panel, so both the index and the panel's pointer
// are taken before the update and compared afterwards.
void TstTasksScreenRules::listKeepsRowIdentity()
{
    TaskListModel model;
    model.setConfig(en(), configWith());
    // The spies are attached after the first setConfig(), so filling the empty model isn't
    // counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // A persistent index follows its row through moves but turns invalid on a reset, so it proves
    // that tower was moved and not rebuilt.
    const QPersistentModelIndex tower = model.index(model.indexOf(QStringLiteral("tower")));
    QObject *towerPanel = model.controls(QStringLiteral("tower"));

    // A new order and a new value: rows move and change, the panel model stays.
    model.setConfig(en(),
                    configWith(R"({"task_order":["tower","travel","arena"],"tasks":{"tower":{"enabled":true}}})"));
    QCOMPARE(resets.size(), 0);
    QVERIFY(!moves.isEmpty());
    // Tower comes first in the new task_order, so the index taken at its old place must now say
    // row 0.
    QCOMPARE(tower.row(), 0);
    QVERIFY(tower.data(TaskListModel::ActiveRole).toBool());
    QCOMPARE(tower.data(TaskListModel::ControlsRole).value<QObject *>(), towerPanel);
    QStringList shown;
    for (int i = 0; i < model.rowCount(); ++i)
        shown.append(model.index(i).data(TaskListModel::KeyRole).toString());
    // The expected order comes from visibleTasks(), which leaves out travel although task_order
    // names it second.
    QCOMPARE(shown, visibleTasks(configWith(R"({"task_order":["tower","travel","arena"]})")));

    // The same configuration again changes nothing.
    changes.clear();
    moves.clear();
    model.setConfig(en(),
                    configWith(R"({"task_order":["tower","travel","arena"],"tasks":{"tower":{"enabled":true}}})"));
    QVERIFY(changes.isEmpty() && moves.isEmpty());

    // A panel's value changes in place; the set of controls changes only when the bot starts offering a task.
    auto *arena = model.controls(QStringLiteral("arena"));
    // Only arena's own panel is watched. The next configuration also drops the earlier task_order
    // and tower's switch, and those changes must not show up here.
    QSignalSpy panelResets(arena, &QAbstractItemModel::modelReset);
    QSignalSpy panelChanges(arena, &QAbstractItemModel::dataChanged);
    model.setConfig(en(), configWith(R"({"tasks":{"arena":{"min_apples":7}}})"));
    QCOMPARE(panelResets.size(), 0);
    // One changed value, min_apples, must give exactly one dataChanged from the panel.
    QCOMPARE(panelChanges.size(), 1);
}

// Checks the list that panelControls() builds for a task: the ids and their order, then the flags
// that tell whether a control can be used, is dimmed, carries a warning or has to be sent again.
void TstTasksScreenRules::panelsFollowTheirRules()
{
    // Titanic: the boss switches depend on attacking the boss, the pick limit on its switch.
    {
        const auto off = panelControls(en(), configWith(R"({"tasks":{"titanic_excavation":{"attack_boss":false}}})"),
                                       QStringLiteral("titanic_excavation"));
        // Turning the boss attack off removes no control. The dependent ones stay in the list and
        // merely become unusable, so the panel keeps its layout.
        QCOMPARE(ids(off), split("attack_boss boss_spend_all boss_tickets squad pick_spend_all pick_limit"));
        QVERIFY(!control(off, "boss_spend_all")->usable);
        QVERIFY(!control(off, "boss_tickets")->usable && control(off, "boss_tickets")->dimmed);
        const auto on = panelControls(
            en(), configWith(R"({"tasks":{"titanic_excavation":{"boss_spend_all":false,"pick_spend_all":true}}})"),
            QStringLiteral("titanic_excavation"));
        QVERIFY(control(on, "boss_spend_all")->usable);
        // The ticket field needs two conditions: the boss is attacked, which is the default here,
        // and boss_spend_all is off, as this patch sets it.
        QVERIFY(control(on, "boss_tickets")->usable && !control(on, "boss_tickets")->dimmed);
        QCOMPARE(control(on, "boss_tickets")->maxLength, 7);
        // "Limit picks" shows the inverse of pick_spend_all.
        QCOMPARE(control(on, "pick_spend_all")->value.toBool(), false);
        // The patch sends pick_spend_all as true, so the switch reads false. The inverted flag
        // records that the shown value and the sent one are opposites, and the limit field is
        // locked while everything is spent.
        QVERIFY(control(on, "pick_spend_all")->inverted);
        QVERIFY(!control(on, "pick_limit")->usable && control(on, "pick_limit")->dimmed);
    }
    // Cathedral on an older bot: on, disabled, marked, with the older-bot text.
    {
        // Written out by hand, since configWith() always supplies payment_fallback unless a patch
        // removes it.
        Json event = J(R"({"event":"config","tasks":{"cathedral":{"enabled":true}}})");
        const auto controls = panelControls(en(), *tasksConfigFromEvent(event), QStringLiteral("cathedral"));
        QCOMPARE(ids(controls),
                 split("repeat_until_resources mode participation payment_fallback difficulty watch_ad"));
        const PanelControl *fallback = control(controls, "payment_fallback");
        QVERIFY(fallback->value.toBool() && !fallback->usable && fallback->warning);
        QCOMPARE(fallback->subtitle, en().cathedralPaymentFallbackOldBot());
        const auto newer = panelControls(en(), configWith(), QStringLiteral("cathedral"));
        QVERIFY(control(newer, "payment_fallback")->usable && !control(newer, "payment_fallback")->warning);
    }
    // Invasion and treasure hunt not offered: the description alone.
    {
        // An empty tasks object has neither min_apples nor break_all, the keys that make invasion
        // and treasure hunt available.
        Json event = J(R"({"event":"config","tasks":{}})");
        const TasksConfig older = *tasksConfigFromEvent(event);
        QCOMPARE(ids(panelControls(en(), older, QStringLiteral("invasion"))), QStringList{"description"});
        QCOMPARE(ids(panelControls(en(), older, QStringLiteral("treasure_hunt"))), QStringList{"description"});
        QCOMPARE(ids(panelControls(en(), configWith(), QStringLiteral("invasion"))),
                 split("description min_apples wait_health watch_ad_on_loss"));
    }
    // The arena panel in order, with the dungeon's seconds and an unreadable value sent again.
    {
        const auto arena =
            panelControls(en(), configWith(R"({"tasks":{"arena":{"min_apples":"many"}}})"), QStringLiteral("arena"));
        QCOMPARE(ids(arena), split("participation power_ceiling_enabled min_apples min_tickets watch_ad"));
        // The event has no power ceiling, so this is the default, and the text must use a point as
        // its decimal sign.
        QCOMPARE(control(arena, "power_ceiling_enabled")->text, QStringLiteral("0.8"));
        // "many" is no number, so the field falls back to a default and is marked to be sent even
        // when the user leaves that default as it is. The missing min_tickets is not marked:
        // absent is not the same as unreadable.
        QVERIFY(control(arena, "min_apples")->forceSend);
        QVERIFY(!control(arena, "min_tickets")->forceSend);
        const auto dungeon = panelControls(en(), configWith(R"({"tasks":{"dungeon":{"partner_left_wait_sec":120}}})"),
                                           QStringLiteral("dungeon"));
        // For a control with options, `value` is the position of the choice and `optionValues`
        // holds what the bot understands. 120 seconds stands at position 3, so the value is 3 and
        // not 120.
        QCOMPARE(control(dungeon, "partner_left_wait_sec")->value.toInt(), 3);
        QCOMPARE(control(dungeon, "partner_left_wait_sec")->optionValues.at(3).toLongLong(), 120);
        QCOMPARE(control(dungeon, "ticket")->optionValues.at(1).toString(), QStringLiteral("food_then_torch"));
    }
}

void TstTasksScreenRules::watchAdSwitchesFollowTheAdsBlock()
{
    const TasksConfig off = configWith(R"({"ads":{"watch":false}})");
    QVERIFY(adsOff(off));
    // Counted so that the test can't pass by finding no switches at all.
    int switches = 0;
    for (const QString &key : visibleTasks(off)) {
        for (const PanelControl &c : panelControls(en(), off, key)) {
            // Matched on `key`, not `id`, as other tests here look controls up.
            if (c.key != QLatin1String("watch_ad") && c.key != QLatin1String("watch_ad_on_loss"))
                continue;
            ++switches;
            QVERIFY2(!c.usable, qPrintable(key + "/" + c.key));
            // The subtitle has to give the reason, or the user would see a locked switch with no
            // hint that the shared block turned it off.
            QCOMPARE(c.subtitle, en().adsOffInBlock());
        }
    }
    // The ads block lists twelve places but there are eleven switches here, because travel has its
    // own watch_ad and no visible row.
    QCOMPARE(switches, 11); // eight watch_ad, three after a defeat
}

// Covers the list of places where an ad can be watched, the state of the one box that stands for
// them all, and the change that a press on that box sends.
void TstTasksScreenRules::adPlacesAndAllPlaces()
{
    const TasksConfig all = configWith(R"({"task_order":["lighthouse"],"tasks":{
        "arena":{"watch_ad":true},"gem_bay":{"watch_ad":true},"dungeon":{"watch_ad":true},"cathedral":{"watch_ad":true},
        "portal":{"watch_ad":true},"tower":{"watch_ad":true},"colosseum":{"watch_ad":true,"watch_ad_on_loss":true},
        "lighthouse":{"watch_ad":true,"watch_ad_on_loss":true},"invasion":{"watch_ad_on_loss":true},"travel":{"watch_ad":true}}})");
    const QList<AdPlace> places = adPlaces(all);
    QStringList order;
    for (const AdPlace &p : places)
        order.append(p.task + QLatin1Char('.') + p.key);
    // All watch_ad places come first, in task order with travel at the end, then the ones after a
    // defeat in the same task order. Lighthouse leads both groups because task_order names it
    // first.
    QCOMPARE(order,
             split("lighthouse.watch_ad arena.watch_ad gem_bay.watch_ad dungeon.watch_ad cathedral.watch_ad "
                   "portal.watch_ad tower.watch_ad colosseum.watch_ad travel.watch_ad lighthouse.watch_ad_on_loss "
                   "colosseum.watch_ad_on_loss invasion.watch_ad_on_loss"));
    QCOMPARE(allPlacesState(places), int(Qt::Checked));
    // Compared as text, so the order of the keys counts too. Everything is on, so the press turns
    // everything off, and a task with two places, such as colosseum, gets one object with both
    // keys.
    QCOMPARE(QString::fromUtf8(dumpJson(allPlacesChange(places))),
             QStringLiteral(
                 R"({"lighthouse":{"watch_ad":false,"watch_ad_on_loss":false},"arena":{"watch_ad":false},)"
                 R"("gem_bay":{"watch_ad":false},"dungeon":{"watch_ad":false},"cathedral":{"watch_ad":false},)"
                 R"("portal":{"watch_ad":false},"tower":{"watch_ad":false},)"
                 R"("colosseum":{"watch_ad":false,"watch_ad_on_loss":false},"travel":{"watch_ad":false},)"
                 R"("invasion":{"watch_ad_on_loss":false}})"));

    // Arena is switched on here and travel is on by default, while the other places are off, which
    // makes the state partial.
    const TasksConfig oneOff = configWith(R"({"tasks":{"arena":{"watch_ad":true}}})");
    QCOMPARE(allPlacesState(adPlaces(oneOff)), int(Qt::PartiallyChecked));
    // From a partial state the press turns places on, not off.
    QCOMPARE(allPlacesChange(adPlaces(oneOff))["arena"], J(R"({"watch_ad":true})"));
    // Travel watches its ad by default.
    QCOMPARE(allPlacesState(adPlaces(configWith(R"({"tasks":{"travel":{"watch_ad":false}}})"))), int(Qt::Unchecked));

    // Travel and invasion not offered are no places.
    const TasksConfig older = *tasksConfigFromEvent(J(R"({"event":"config","tasks":{}})"));
    for (const AdPlace &p : adPlaces(older))
        QVERIFY(p.task != QLatin1String("travel") && p.task != QLatin1String("invasion"));
    // The twelve places less travel's watch_ad and invasion's watch_ad_on_loss.
    QCOMPARE(adPlaces(older).size(), 10);
}

// One line of text for each part of the shared block. Blocks or keys left out of an event stand
// for an older bot, and each summary must then say so or leave the matter out.
void TstTasksScreenRules::summaries_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QString>("ads");
    QTest::addColumn<QString>("emotions");
    QTest::addColumn<QString>("travel");
    // The smallest event that counts as a full bot for all three summaries. The switches are left
    // at their defaults.
    const QByteArray full =
        R"({"tasks":{"travel":{"send_times":[]},"invasion":{"min_apples":1}},"ads":{},"emotions":{},"session":{}})";
    // The one place is travel, whose ad is on by default. Castle food is also on by default once
    // the ads block exists.
    QTest::newRow("defaults") << full << "Places: 1 · Apples in the castle"
                              << "Icons: 9"
                              << "Off";
    // With watching off, the places are not counted at all. No emotions block gives the update
    // hint, and travel without send_times counts as not offered.
    QTest::newRow("ads off") << QByteArray(R"({"tasks":{},"ads":{"watch":false}})") << "Off"
                             << "Update the bot to set this up here"
                             << "Coming soon — not implemented yet";
    // Arena and portal make two. Travel isn't offered, so its default doesn't add a third, and
    // without an ads block castle food goes unmentioned.
    QTest::newRow("older bot counts places, no castle food")
        << QByteArray(R"({"tasks":{"arena":{"watch_ad":true},"portal":{"watch_ad":true}}})") << "Places: 2"
        << "Update the bot to set this up here"
        << "Coming soon — not implemented yet";
    // Nine icons less the one skipped leaves 8. Castle food is switched off and so drops out of
    // the text, leaving travel as the single place.
    QTest::newRow("walk and schedule") << QByteArray(
        R"({"tasks":{"travel":{"enabled":true,"mode":"scheduled","send_times":["08:00","20:30"],"duration":"long"}},)"
        R"("ads":{"castle_food":false},"emotions":{"walk":true,"walk_delay_min":30,"skip_icons":["smile_dead"]}})")
                                       << "Places: 1"
                                       << "Icons: 8 · walk every 30 min"
                                       << "at 08:00, 20:30 · Longest first";
    // A schedule with no times reads as sending whenever possible, and the missing duration falls
    // back to the shortest first.
    QTest::newRow("scheduled without times, emotions off") << QByteArray(
        R"({"tasks":{"travel":{"enabled":true,"mode":"scheduled","send_times":[]}},"emotions":{"enabled":false}})")
                                                           << "Places: 1"
                                                           << "Off"
                                                           << "as soon as available · Shortest first";
}

void TstTasksScreenRules::summaries()
{
    QFETCH(QByteArray, event);
    QFETCH(QString, ads);
    QFETCH(QString, emotions);
    QFETCH(QString, travel);
    // Added here so that the rows need not repeat it; tasksConfigFromEvent() gets the same kind of
    // event as elsewhere in these tests.
    Json e = Json::parse(event.constData());
    e["event"] = "config";
    const TasksConfig c = *tasksConfigFromEvent(e);
    QCOMPARE(adsSummary(en(), c), ads);
    QCOMPARE(emotionsSummary(en(), c), emotions);
    QCOMPARE(travelSummary(en(), c), travel);
}

// The bot stores the icons to skip, while a chip shows whether an icon is used. The last argument
// is the chip's new state: false adds the icon to the skipped list and true takes it out.
void TstTasksScreenRules::emotionChips()
{
    const QStringList dead{"smile_dead"};
    QCOMPARE(toggledSkipIcons(dead, QStringLiteral("smile_fire"), false), (QStringList{"smile_dead", "smile_fire"}));
    QCOMPARE(toggledSkipIcons({"smile_dead", "smile_fire"}, QStringLiteral("smile_fire"), true), dead);
    // A name that isn't among the known icons must survive the edit, or a press on another chip
    // would erase it. It ends up after the known one, though it was there first.
    QCOMPARE(toggledSkipIcons({"smile_zz"}, QStringLiteral("smile_bored"), false),
             (QStringList{"smile_bored", "smile_zz"}));
    QStringList shown;
    for (const EmotionChip &chip : bf::emotionChips(en()))
        shown.append(chip.icon);
    // Each known icon needs its chip, in the same order as the configuration's own list.
    QCOMPARE(shown, EmotionsConfig::iconNames());
}

// TravelChoice keeps a pending pair of mode and times on top of the bot's record, which is passed
// to each call. A returned Json is the change to send; nullopt means there is nothing to send,
// though a choice may still be pending and shown.
void TstTasksScreenRules::travelSchedule()
{
    TravelConfig record = configWith(R"({"tasks":{"travel":{"enabled":true}}})").travel;
    TravelChoice choice;
    // Scheduled without times: nothing sent, the choice stays shown.
    QCOMPARE(choice.apply(record, TravelMode::scheduled, {}), std::nullopt);
    // The record still has its old mode, so what is shown must come from the pending choice.
    QCOMPARE(choice.shownMode(record), TravelMode::scheduled);
    QCOMPARE(choice.pickerStart(record), QTime(8, 0));
    // Adding 07:30 sends the mode and the times together.
    QCOMPARE(choice.addTime(record, QTime(7, 30)),
             std::optional<Json>(J(R"({"mode":"scheduled","send_times":["07:30"]})")));
    // The bot's record with exactly the pending pair drops it.
    record.mode = TravelMode::scheduled;
    record.sendTimes = {"07:30"};
    choice.onRecord(record);
    QVERIFY(!choice.hasPending());
    // Deleting the last time while scheduled sends nothing and keeps the empty schedule shown.
    QCOMPARE(choice.deleteTime(record, QStringLiteral("07:30")), std::nullopt);
    QVERIFY(choice.shownTimes(record).isEmpty());
    // Back to the bot's pair: nothing differs, nothing pending.
    QCOMPARE(choice.apply(record, TravelMode::scheduled, {"07:30"}), std::nullopt);
    QVERIFY(!choice.hasPending());
    // A rejection keeps the pending pair; a record that differs keeps it too.
    QVERIFY(choice.addTime(record, QTime(6, 0)));
    choice.onRecord(record);
    QVERIFY(choice.hasPending());
    // The pending pair wins over the record's single time, and the added 06:00 is sorted in before
    // 07:30.
    QCOMPARE(choice.shownTimes(record), (QStringList{"06:00", "07:30"}));
    choice.clear();

    // The picker after the last time, the hour wrapping; added times are normalised.
    record.sendTimes = {"08:00", "23:30"};
    // One hour after the last time, 23:30, passes midnight and gives 00:30.
    QCOMPARE(choice.pickerStart(record), QTime(0, 30));
    QCOMPARE(choice.addTime(record, QTime(8, 0)), std::nullopt); // already there
    QVERIFY(!choice.hasPending());
    // The time is padded to 09:05 and placed between the others. The mode is left out of the
    // change because the record is already scheduled.
    QCOMPARE(choice.addTime(record, QTime(9, 5)),
             std::optional<Json>(J(R"({"send_times":["08:00","09:05","23:30"]})")));
    choice.clear();

    // Twelve times: no more.
    record.sendTimes.clear();
    // Fills the record with 00:00 to 11:00, twelve distinct times in the bot's form. Taking one
    // away again shows that eleven is still below the limit.
    for (int h = 0; h < 12; ++h)
        record.sendTimes.append(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
    QVERIFY(!choice.canAddTime(record));
    record.sendTimes.removeLast();
    QVERIFY(choice.canAddTime(record));
}

// Time moves only through the manual clock, so the debounce is tested without waiting. The clock
// is declared before the field, which uses it, and so outlives it.
void TstTasksScreenRules::autoFieldCommits()
{
    ManualClock clock;
    AutoFieldLogic field(clock);
    QList<QVariant> sent;
    connect(&field, &AutoFieldLogic::committed, this, [&](const QVariant &v) { sent.append(v); });
    field.setValue(12);
    QCOMPARE(field.text(), QStringLiteral("12"));
    field.setFocused(true);

    // The same value sends nothing.
    field.edit(QStringLiteral("12"));
    // Lets the whole debounce pass, so that silence here means the value was compared and not
    // merely that the timer hadn't run out.
    clock.advance(AutoFieldLogic::kDebounce);
    QVERIFY(sent.isEmpty());
    // 15 sends once, 1 s after the last edit; leaving the field sends nothing more.
    field.edit(QStringLiteral("1"));
    // The second edit comes at 500 ms and must restart the wait. Were the first timer still
    // running, it would fire 500 ms into the next 999 and the check for silence would fail.
    clock.advance(Millis(500));
    field.edit(QStringLiteral("15"));
    clock.advance(Millis(999));
    QVERIFY(sent.isEmpty());
    clock.advance(Millis(1));
    QCOMPARE(sent, QList<QVariant>{QVariant(qint64(15))});
    // Both leaving the field and submitting can commit. Neither may repeat the 15 that the timer
    // has already sent.
    field.setFocused(false);
    field.submit();
    QCOMPARE(sent.size(), 1);

    // An emptied field shows its invalid text and sends nothing.
    field.setFocused(true);
    field.edit(QString());
    QVERIFY(field.invalid());
    clock.advance(AutoFieldLogic::kDebounce);
    // Neither the timer nor an explicit submit may send an empty text.
    field.submit();
    QCOMPARE(sent.size(), 1);
    // Disabled, it is never invalid and never sends.
    field.setEnabled(false);
    QVERIFY(!field.invalid());
    field.setEnabled(true);

    // A bot update while the user is in the field keeps the typed text; leaving commits it.
    field.edit(QStringLiteral("40"));
    field.setValue(20);
    QCOMPARE(field.text(), QStringLiteral("40"));
    field.setFocused(false);
    // Leaving the field commits 40 at once, although the bot's value has become 20 in the
    // meantime.
    QCOMPARE(sent.last(), QVariant(qint64(40)));
    // The commit on leaving must also stop the debounce started by the edit, or the timer would
    // fire later for a value already sent.
    QCOMPARE(clock.activeTimerCount(), 0);

    // The walk delay's range and the power ceiling's form.
    field.setKind(AutoFieldLogic::Kind::walkDelay);
    // The range is 1 to 720 at most: 0 and 721 lie outside it and the upper end itself is
    // accepted.
    QVERIFY(!field.parse(QStringLiteral("0")) && !field.parse(QStringLiteral("721"))
            && field.parse(QStringLiteral("720")));
    field.setKind(AutoFieldLogic::Kind::powerCeiling);
    // A comma is taken as the decimal sign as well as a point, while format() keeps one decimal
    // place so that 1 reads as "1.0".
    QCOMPARE(field.parse(QStringLiteral("1,05")), std::optional<QVariant>(QVariant(1.05)));
    QCOMPARE(field.format(QVariant(1.0)), QStringLiteral("1.0"));
}

// Covers the times when equal text must still be sent: after the bot refused a commit, and when
// the bot's own value couldn't be read.
void TstTasksScreenRules::autoFieldAfterRejectionAndUnreadable()
{
    ManualClock clock;
    AutoFieldLogic field(clock);
    QList<QVariant> sent;
    connect(&field, &AutoFieldLogic::committed, this, [&](const QVariant &v) { sent.append(v); });
    field.setValue(500);

    // Enter sends 900; the bot refuses and keeps 500: the event's refresh
    // shows 500 again and forgets the commit, so the same text goes again.
    field.setFocused(true);
    field.edit(QStringLiteral("900"));
    // Submitting doesn't wait for the debounce, so the clock is never advanced in this test.
    field.submit();
    QCOMPARE(sent.size(), 1);
    field.submit();
    QCOMPARE(sent.size(), 1); // not twice in a row
    // Forgets the last commit but leaves the text alone while the field has focus. That is what
    // lets the next submit send 900 a second time.
    field.refresh();
    QCOMPARE(field.text(), QStringLiteral("900")); // the user is still in the field
    field.submit();
    QCOMPARE(sent.size(), 2);
    // 900 was the last commit, so leaving the field sends nothing. With the focus gone, the
    // refresh may put the bot's 500 back.
    field.setFocused(false);
    field.refresh();
    QCOMPARE(field.text(), QStringLiteral("500"));

    // An unreadable value: the shown default is sent even though it equals the bot's.
    field.setForceSend(true);
    field.setFocused(true);
    // Nothing was typed: the field shows 500 and the bot's value is 500, which without the forced
    // send would be no change.
    field.submit();
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.last(), QVariant(qint64(500)));

    // Leaving the screen while the debounce runs commits at once.
    field.edit(QStringLiteral("501"));
    // No clock step follows, so the 501 can come only from leave() itself and not from the timer.
    field.leave();
    QCOMPARE(sent.last(), QVariant(qint64(501)));
}

// Runs with a core application only, so tests added here must not need windows or other GUI
// classes.
QTEST_GUILESS_MAIN(TstTasksScreenRules)
#include "tst_tasks_screen_rules.moc"
