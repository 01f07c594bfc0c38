#include "config_schema.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace fakebot {

namespace {

using K = FieldRule::Kind;

FieldRule flag(const char *key, bool fallback) { return {key, K::boolean, fallback, 0, 0, {}}; }
FieldRule count(const char *key, qint64 fallback, double min, double max)
{
    return {key, K::integer, fallback, min, max, {}};
}
FieldRule ceiling(const char *key, double fallback) { return {key, K::number, fallback, 0, 5, {}}; }
FieldRule choice(const char *key, std::vector<std::string> values)
{
    Json fallback = values.front();
    return {key, K::choice, fallback, 0, 0, std::move(values)};
}

const std::vector<std::string> kIcons{"smile_food",  "smile_res",   "smile_bored", "smile_dead", "smile_vomit",
                                      "smile_sleep", "smile_ghost", "smile_steam", "smile_fire"};

} // namespace

const std::vector<EntryRules> &ConfigSchema::tasks()
{
    static const std::vector<EntryRules> entries{
        {"arena",
         {flag("enabled", true), choice("participation", {"food", "ticket", "food_then_ticket", "ticket_then_food"}),
          ceiling("power_ceiling", 0.8), flag("power_ceiling_enabled", true), count("min_apples", 500, 0, 1000000),
          count("min_tickets", 1, 0, 1000), count("repeats", 1, 1, 99), flag("watch_ad", false)}},
        {"gem_bay",
         {flag("enabled", false), count("min_apples", 0, 0, 1000000), count("repeats", 1, 1, 99),
          flag("watch_ad", false)}},
        {"dungeon",
         {flag("enabled", true), choice("ticket", {"torch_then_food", "food_then_torch", "torch", "food"}),
          count("repeats", 1, 1, 99), flag("watch_ad", false),
          FieldRule{"partner_left_wait_sec", K::integer, 0, 0, 300, {"0", "30", "60", "120", "300"}}}},
        {"cathedral",
         {flag("enabled", false), choice("mode", {"boss_speedrun", "clear_all"}),
          choice("participation", {"food", "keys"}), choice("difficulty", {"normal", "hard", "nightmare"}),
          count("repeats", 1, 1, 99), flag("repeat_until_resources", false), flag("payment_fallback", false),
          flag("watch_ad", false)}},
        {"titanic_excavation",
         {flag("enabled", false), choice("squad", {"best", "previous"}), flag("attack_boss", true),
          flag("boss_spend_all", true), count("boss_tickets", 10000, 0, 1000000), flag("pick_spend_all", false),
          count("pick_limit", 200, 0, 100000)}},
        {"portal",
         {flag("enabled", false), count("repeats", 1, 1, 99), flag("watch_ad", false), flag("wait_health", false)}},
        {"tower", {flag("enabled", false), flag("watch_ad", false)}},
        {"colosseum",
         {flag("enabled", false), flag("watch_ad", false), flag("watch_ad_on_loss", false),
          flag("power_ceiling_enabled", false), ceiling("power_ceiling", 1.05)}},
        {"lighthouse",
         {flag("enabled", false), flag("watch_ad", false), flag("watch_ad_on_loss", false), flag("wait_health", false),
          flag("power_ceiling_enabled", false), ceiling("power_ceiling", 1.05)}},
        {"invasion",
         {flag("enabled", false), flag("wait_health", false), flag("watch_ad_on_loss", false),
          count("min_apples", 500, 0, 1000000)}},
        {"treasure_hunt", {flag("enabled", false), flag("break_all", false)}},
        {"travel",
         {flag("enabled", false), flag("watch_ad", true), choice("mode", {"asap", "scheduled"}),
          FieldRule{"send_times", K::times, Json::array(), 0, 12, {}}, choice("duration", {"fast", "long"})}},
    };
    return entries;
}

const std::vector<EntryRules> &ConfigSchema::sections()
{
    static const std::vector<EntryRules> entries{
        {"ads", {flag("watch", true), flag("castle_food", true)}},
        {"emotions",
         {flag("enabled", true), FieldRule{"skip_icons", K::icons, Json::array(), 0, 0, kIcons}, flag("walk", false),
          count("walk_delay_min", 5, 1, 720)}},
        {"session", {flag("reenter", true)}},
    };
    return entries;
}

namespace {
const EntryRules *findIn(const std::vector<EntryRules> &entries, const std::string &key)
{
    for (const EntryRules &e : entries)
        if (e.key == key)
            return &e;
    return nullptr;
}

Json defaultsOf(const EntryRules &entry)
{
    Json out = Json::object();
    for (const FieldRule &f : entry.fields)
        out[f.key] = f.fallback;
    return out;
}

QString checkField(const FieldRule &f, const Json &v)
{
    const QString name = QString::fromStdString(f.key);
    switch (f.kind) {
    case K::boolean:
        if (!v.is_boolean())
            return QStringLiteral("wrong type: %1 must be true or false").arg(name);
        return {};
    case K::integer: {
        if (!v.is_number_integer())
            return QStringLiteral("wrong type: %1 must be a whole number").arg(name);
        if (!f.choices.empty()) {
            const std::string text = std::to_string(v.get<std::int64_t>());
            if (std::find(f.choices.begin(), f.choices.end(), text) == f.choices.end())
                return QStringLiteral("out of range: %1").arg(name);
            return {};
        }
        if (const double d = v.get<double>(); d < f.min || d > f.max)
            return QStringLiteral("out of range: %1 must be from %2 to %3").arg(name).arg(f.min).arg(f.max);
        return {};
    }
    case K::number: {
        if (!v.is_number())
            return QStringLiteral("wrong type: %1 must be a number").arg(name);
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < f.min || d > f.max)
            return QStringLiteral("out of range: %1 must be from %2 to %3").arg(name).arg(f.min).arg(f.max);
        return {};
    }
    case K::choice:
        if (!v.is_string())
            return QStringLiteral("wrong type: %1 must be a text").arg(name);
        if (std::find(f.choices.begin(), f.choices.end(), v.get<std::string>()) == f.choices.end())
            return QStringLiteral("unknown value for %1: %2").arg(name, QString::fromStdString(v.get<std::string>()));
        return {};
    case K::icons: {
        if (!v.is_array())
            return QStringLiteral("wrong type: %1 must be a list").arg(name);
        for (const Json &item : v) {
            if (!item.is_string())
                return QStringLiteral("wrong type: %1 must hold texts").arg(name);
            if (std::find(f.choices.begin(), f.choices.end(), item.get<std::string>()) == f.choices.end())
                return QStringLiteral("unknown value for %1: %2")
                    .arg(name, QString::fromStdString(item.get<std::string>()));
        }
        return {};
    }
    case K::times: {
        static const QRegularExpression time(
            QRegularExpression::anchoredPattern(QStringLiteral("(?:[01][0-9]|2[0-3]):[0-5][0-9]")));
        if (!v.is_array())
            return QStringLiteral("wrong type: %1 must be a list").arg(name);
        if (v.size() > std::size_t(f.max))
            return QStringLiteral("out of range: at most %1 %2").arg(f.max).arg(name);
        std::set<std::string> seen;
        for (const Json &item : v) {
            if (!item.is_string())
                return QStringLiteral("wrong type: %1 must hold texts").arg(name);
            if (!time.match(QString::fromStdString(item.get<std::string>())).hasMatch())
                return QStringLiteral("unknown value for %1: %2")
                    .arg(name, QString::fromStdString(item.get<std::string>()));
            if (!seen.insert(item.get<std::string>()).second)
                return QStringLiteral("repeated value in %1").arg(name);
        }
        return {};
    }
    }
    return {};
}
} // namespace

const EntryRules *ConfigSchema::task(const std::string &key) { return findIn(tasks(), key); }
const EntryRules *ConfigSchema::section(const std::string &key) { return findIn(sections(), key); }

Json ConfigSchema::defaults()
{
    Json tasksJson = Json::object();
    Json order = Json::array();
    for (const EntryRules &t : tasks()) {
        Json entry = defaultsOf(t);
        entry["cyclic"] = t.key == "travel";
        tasksJson[t.key] = entry;
        order.push_back(t.key);
    }
    Json out = Json::object();
    out["tasks"] = tasksJson;
    out["task_order"] = order;
    for (const EntryRules &s : sections())
        out[s.key] = defaultsOf(s);
    return out;
}

QString ConfigSchema::checkEntry(const EntryRules &entry, const Json &change, bool isTask,
                                 const std::vector<std::string> &omitted)
{
    if (!change.is_object())
        return QStringLiteral("settings must be an object");
    for (auto it = change.begin(); it != change.end(); ++it) {
        const std::string &key = it.key();
        const bool known = std::find(omitted.begin(), omitted.end(), key) == omitted.end();
        if (isTask && key == "cyclic" && known) {
            if (!it->is_boolean())
                return QStringLiteral("wrong type: cyclic must be true or false");
            continue;
        }
        auto rules =
            std::find_if(entry.fields.begin(), entry.fields.end(), [&](const FieldRule &f) { return f.key == key; });
        if (rules == entry.fields.end() || !known)
            return QStringLiteral("unknown field: %1").arg(QString::fromStdString(key));
        if (QString why = checkField(*rules, *it); !why.isEmpty())
            return why;
    }
    return {};
}

QString ConfigSchema::checkOrder(const Json &order)
{
    if (!order.is_array())
        return QStringLiteral("task_order must be a list");
    std::set<std::string> seen;
    for (const Json &item : order) {
        if (!item.is_string() || !task(item.get<std::string>()))
            return QStringLiteral("task_order names an unknown task");
        if (!seen.insert(item.get<std::string>()).second)
            return QStringLiteral("task_order names a task twice");
    }
    if (seen.size() != tasks().size())
        return QStringLiteral("task_order must name every task");
    return {};
}

} // namespace fakebot
