#include "tasks_config.h"

#include "config_fields.h"
#include "tolerant_read.h"

namespace bf {

const QStringList &taskKeys()
{
    static const QStringList keys{
        QStringLiteral("arena"),
        QStringLiteral("gem_bay"),
        QStringLiteral("dungeon"),
        QStringLiteral("cathedral"),
        QStringLiteral("titanic_excavation"),
        QStringLiteral("portal"),
        QStringLiteral("tower"),
        QStringLiteral("colosseum"),
        QStringLiteral("lighthouse"),
        QStringLiteral("invasion"),
        QStringLiteral("treasure_hunt"),
        QStringLiteral("travel"),
    };
    return keys;
}

const QStringList &sectionKeys()
{
    static const QStringList keys{QStringLiteral("ads"), QStringLiteral("emotions"), QStringLiteral("session")};
    return keys;
}

namespace {

const Json kNothing;

const Json &member(const Json &object, const QString &key)
{
    if (!object.is_object())
        return kNothing;
    auto it = object.find(key.toStdString());
    return it == object.end() ? kNothing : *it;
}

QStringList readOrder(const std::optional<QStringList> &sent)
{
    QStringList order;
    if (sent)
        for (const QString &key : *sent)
            if (taskKeys().contains(key) && !order.contains(key))
                order.append(key);
    for (const QString &key : taskKeys())
        if (!order.contains(key))
            order.append(key);
    return order;
}

template <typename Record>
void readSection(std::optional<Record> &target, const QString &key, const Json &sections, ReadIssues &issues)
{
    if (sections.is_object() && sections.contains(key.toStdString()))
        target = _readTask<Record>(key, member(sections, key), issues);
}

} // namespace

TasksConfig TasksConfig::fromJson(const Json &tasks, const std::optional<QStringList> &order, const Json &sections)
{
    TasksConfig c;
    ReadIssues &issues = c.issues;
    c.order = readOrder(order);

    auto read = [&](auto &field, const char *key) {
        const QString k = QString::fromLatin1(key);
        field = _readTask<std::decay_t<decltype(field)>>(k, member(tasks, k), issues);
    };
    read(c.arena, "arena");
    read(c.gemBay, "gem_bay");
    read(c.dungeon, "dungeon");
    read(c.cathedral, "cathedral");
    read(c.titanicExcavation, "titanic_excavation");
    read(c.portal, "portal");
    read(c.tower, "tower");
    read(c.colosseum, "colosseum");
    read(c.lighthouse, "lighthouse");
    read(c.invasion, "invasion");
    read(c.treasureHunt, "treasure_hunt");
    read(c.travel, "travel");

    // After every field read, so cyclic issues follow the field issues.
    for (const QString &key : taskKeys())
        c.cyclic.insert(key, _readCyclic(key, member(tasks, key), issues));

    readSection(c.ads, QStringLiteral("ads"), sections, issues);
    readSection(c.emotions, QStringLiteral("emotions"), sections, issues);
    readSection(c.session, QStringLiteral("session"), sections, issues);
    return c;
}

bool TasksConfig::isCyclic(const QString &taskKey) const
{
    auto it = cyclic.constFind(taskKey);
    return it != cyclic.constEnd() ? *it : defaultCyclic(taskKey);
}

std::optional<TasksConfig> tasksConfigFromEvent(const Json &event)
{
    if (!event.is_object())
        return std::nullopt;
    Json tasks;
    const Json &sentTasks = member(event, QStringLiteral("tasks"));
    const Json &legacyArena = member(event, QStringLiteral("arena"));
    if (sentTasks.is_object())
        tasks = sentTasks;
    else if (legacyArena.is_object())
        tasks = Json{{"arena", legacyArena}};
    else
        return std::nullopt;

    std::optional<QStringList> order;
    const Json &sentOrder = member(event, QStringLiteral("task_order"));
    if (sentOrder.is_array())
        order = stringItems(sentOrder);

    Json sections = Json::object();
    for (const QString &key : sectionKeys()) {
        const std::string k = key.toStdString();
        if (event.contains(k))
            sections[k] = event.at(k);
    }
    return TasksConfig::fromJson(tasks, order, sections);
}

} // namespace bf
