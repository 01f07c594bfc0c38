/*
 * Turns a TasksConfig into the JSON event a bot holding it would send: one entry per task key
 * under "tasks", the task order as an array, and each section that is present as a further key of
 * the event itself.
 */
#include "tasks_wire.h"

namespace bf::test {

Json configEventOf(const TasksConfig &c)
{
    Json event = Json::object();
    event["event"] = "config";
    Json tasks = Json::object();
    for (const QString &key : taskKeys()) {
        Json entry = recordJson(c, key);
        // A bot without a feature does not send its key.
        if (!c.cathedral.paymentFallbackSent && key == QLatin1String("cathedral"))
            entry.erase("payment_fallback");
        if (!c.invasion.available && key == QLatin1String("invasion"))
            entry.erase("min_apples");
        if (!c.treasureHunt.available && key == QLatin1String("treasure_hunt"))
            entry.erase("break_all");
        if (!c.travel.available && key == QLatin1String("travel"))
            entry.erase("send_times");
        // Written after the record is taken, so this value stands even if the record has a
        // "cyclic" of its own.
        entry["cyclic"] = c.isCyclic(key);
        tasks[key.toStdString()] = entry;
    }
    event["tasks"] = tasks;
    Json order = Json::array();
    for (const QString &key : c.order)
        order.push_back(key.toStdString());
    event["task_order"] = order;
    for (const QString &key : sectionKeys()) {
        Json section = recordJson(c, key);
        // An absent section sends no key at all, not a null.
        if (!section.is_null())
            event[key.toStdString()] = section;
    }
    return event;
}

} // namespace bf::test
