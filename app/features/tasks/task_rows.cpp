/*
 * Derives the task rows and the run order from a configuration, without keeping any state of its
 * own. taskRows walks the visible order and asks the small lookups here for each row's icon,
 * switch, availability and stepper count, then numbers the tasks that will run. Travel is the
 * special case throughout: it is part of the run order but has no row, so it is taken out for
 * display and put back at its old place when the rows are reordered.
 */
#include "task_rows.h"

#include <QHash>

#include <algorithm>

namespace bf {

namespace {

// Shared by the functions that filter travel out and the one that puts it back, so they agree on
// the key.
const QString kTravel = QStringLiteral("travel");

// The run count of a row's stepper, as the bot sent it (cathedral clamped).
std::optional<qint64> stepperCount(const TasksConfig &c, const QString &key)
{
    if (key == QLatin1String("arena"))
        return c.arena.repeats;
    if (key == QLatin1String("gem_bay"))
        return c.gemBay.repeats;
    if (key == QLatin1String("dungeon"))
        return c.dungeon.repeats;
    if (key == QLatin1String("portal"))
        return c.portal.repeats;
    if (key == QLatin1String("cathedral")) {
        // Repeating until the resources run out leaves no count to step, so the row loses its
        // stepper.
        if (c.cathedral.repeatUntilResources)
            return std::nullopt;
        // The clamp keeps the count within what the stepper can reach: 0 shows as 1 and 1500 as
        // 999.
        return std::clamp(c.cathedral.repeats, kRepeatsMin, kRepeatsMax);
    }
    return std::nullopt;
}

} // namespace

// Takes both task keys and section keys. The ads, emotions and session sections are optional, and
// an absent one gives null just like an unknown key, so check for null before reading members.
Json recordJson(const TasksConfig &c, const QString &key)
{
    const std::string k = key.toStdString();
    if (k == "arena")
        return c.arena.toJson();
    if (k == "gem_bay")
        return c.gemBay.toJson();
    if (k == "dungeon")
        return c.dungeon.toJson();
    if (k == "cathedral")
        return c.cathedral.toJson();
    if (k == "titanic_excavation")
        return c.titanicExcavation.toJson();
    if (k == "portal")
        return c.portal.toJson();
    if (k == "tower")
        return c.tower.toJson();
    if (k == "colosseum")
        return c.colosseum.toJson();
    if (k == "lighthouse")
        return c.lighthouse.toJson();
    if (k == "invasion")
        return c.invasion.toJson();
    if (k == "treasure_hunt")
        return c.treasureHunt.toJson();
    if (k == "travel")
        return c.travel.toJson();
    if (k == "ads")
        return c.ads ? c.ads->toJson() : Json();
    if (k == "emotions")
        return c.emotions ? c.emotions->toJson() : Json();
    if (k == "session")
        return c.session ? c.session->toJson() : Json();
    return Json();
}

bool availableOf(const TasksConfig &config, const QString &key)
{
    if (key == QLatin1String("invasion"))
        return config.invasion.available;
    if (key == QLatin1String("treasure_hunt"))
        return config.treasureHunt.available;
    if (key == kTravel)
        return config.travel.available;
    return true;
}

// The key is checked first because recordJson can return null, and reading a member with a default
// needs an object. A record without the field counts as disabled.
bool enabledOf(const TasksConfig &config, const QString &key)
{
    if (!taskKeys().contains(key))
        return false;
    const Json record = recordJson(config, key);
    return record.value("enabled", false);
}

QStringList visibleTasks(const TasksConfig &config)
{
    QStringList out = config.order;
    out.removeAll(kTravel);
    return out;
}

// `from` and `to` count visible rows, not places in the full order. Moving row 0 to 2 in arena,
// travel, portal, tower first gives portal, tower, arena; travel then returns to index 1, which
// makes portal, travel, tower, arena.
QStringList reorderVisible(const QStringList &order, int from, int to)
{
    QStringList visible = order;
    visible.removeAll(kTravel);
    // A bad source row leaves the order as it was, while a target out of range is clamped below.
    if (from < 0 || from >= visible.size())
        return order;
    const QString moved = visible.takeAt(from);
    // The row is already taken out here, so `to` is its final index among the visible rows, and
    // the size itself is still a valid place to insert.
    visible.insert(std::clamp(to, 0, int(visible.size())), moved);
    // Looked up in the untouched order, because travel is already gone from `visible`.
    const qsizetype travelAt = order.indexOf(kTravel);
    if (travelAt < 0)
        return visible;
    visible.insert(std::clamp(int(travelAt), 0, int(visible.size())), kTravel);
    return visible;
}

// A key without an entry gets the general task icon, so a new task still draws one.
QString taskIcon(const QString &key)
{
    // The regular glyphs of the icon font stand for the outlined ones.
    static const QHash<QString, QString> icons{
        {QStringLiteral("arena"), QStringLiteral("sports_kabaddi")},
        {QStringLiteral("gem_bay"), QStringLiteral("sailing")},
        {QStringLiteral("dungeon"), QStringLiteral("castle")},
        {QStringLiteral("cathedral"), QStringLiteral("church")},
        {QStringLiteral("titanic_excavation"), QStringLiteral("diamond")},
        {QStringLiteral("portal"), QStringLiteral("blur_circular")},
        {QStringLiteral("tower"), QStringLiteral("stairs")},
        {QStringLiteral("colosseum"), QStringLiteral("sports_mma")},
        {QStringLiteral("lighthouse"), QStringLiteral("highlight")},
        {QStringLiteral("invasion"), QStringLiteral("flag")},
        {QStringLiteral("treasure_hunt"), QStringLiteral("hardware")},
        {QStringLiteral("travel"), QStringLiteral("explore")},
    };
    return icons.value(key, QStringLiteral("task_alt"));
}

QList<TaskRow> taskRows(const TasksConfig &config)
{
    QList<TaskRow> rows;
    int counter = 0;
    for (const QString &key : visibleTasks(config)) {
        TaskRow row;
        row.key = key;
        row.icon = taskIcon(key);
        row.enabled = enabledOf(config, key);
        row.available = availableOf(config, key);
        // Rows that will not run take no number and leave no gap: arena on, dungeon off and portal
        // on give 1, none and 2.
        if (row.active())
            row.runNumber = ++counter;
        row.repeats = stepperCount(config, key);
        row.repeatUntilResources = key == QLatin1String("cathedral") && config.cathedral.repeatUntilResources;
        // Left empty for a task the bot does not offer, which hides the cyclic button.
        if (row.available)
            row.cyclic = config.isCyclic(key);
        rows.append(row);
    }
    return rows;
}

} // namespace bf
