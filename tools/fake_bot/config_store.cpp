#include "config_store.h"

#include "config_schema.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace fakebot {

namespace {

std::vector<std::string> stringsOf(const Json &list)
{
    std::vector<std::string> out;
    if (list.is_array())
        for (const Json &item : list)
            if (item.is_string())
                out.push_back(item.get<std::string>());
    return out;
}

bool holds(const std::vector<std::string> &list, const std::string &key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

// `base` with every member of `over` laid over it, one level deep for objects.
void overlay(Json &base, const Json &over)
{
    for (auto it = over.begin(); it != over.end(); ++it) {
        Json &target = base[it.key()];
        if (target.is_object() && it->is_object())
            for (auto f = it->begin(); f != it->end(); ++f)
                target[f.key()] = f.value();
        else
            target = it.value();
    }
}

Json without(Json entry, const std::vector<std::string> &omitted)
{
    if (entry.is_object())
        for (const std::string &key : omitted)
            entry.erase(key);
    return entry;
}

} // namespace

BotGeneration BotGeneration::fromScenario(const Json &legacy, const Json &sections, const Json &fields)
{
    BotGeneration g;
    g.legacy = legacy.is_boolean() && legacy.get<bool>();
    g.omittedSections = stringsOf(sections);
    if (fields.is_object())
        g.omittedFields = fields;
    return g;
}

bool BotGeneration::hasSection(const std::string &key) const { return !holds(omittedSections, key); }

std::vector<std::string> BotGeneration::omittedOf(const std::string &entry) const
{
    auto it = omittedFields.find(entry);
    return it == omittedFields.end() ? std::vector<std::string>() : stringsOf(*it);
}

ConfigStore::ConfigStore(const QString &folder) : m_path(QDir(folder).filePath(QStringLiteral("config.json"))) {}

const QStringList &ConfigStore::taskKeys()
{
    static const QStringList keys = [] {
        QStringList out;
        for (const EntryRules &t : ConfigSchema::tasks())
            out.append(QString::fromStdString(t.key));
        return out;
    }();
    return keys;
}

const QStringList &ConfigStore::sectionKeys()
{
    static const QStringList keys = [] {
        QStringList out;
        for (const EntryRules &s : ConfigSchema::sections())
            out.append(QString::fromStdString(s.key));
        return out;
    }();
    return keys;
}

Json ConfigStore::defaults() { return ConfigSchema::defaults(); }

void ConfigStore::load()
{
    m_config = defaults();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray raw = file.readAll();
    const Json parsed = Json::parse(raw.constBegin(), raw.constEnd(), nullptr, false);
    if (!parsed.is_object())
        return;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (it.key() == "tasks" && it->is_object() && m_config["tasks"].is_object())
            overlay(m_config["tasks"], *it);
        else if (m_config.contains(it.key()) && m_config[it.key()].is_object() && it->is_object())
            overlay(m_config, Json{{it.key(), *it}});
        else if (m_config.contains(it.key()) && m_config[it.key()].is_object())
            continue; // a section that is not an object keeps its defaults, so later merges have an object
        else
            m_config[it.key()] = it.value();
    }
}

QString ConfigStore::refusal(const std::string &scope, const std::string &key, const Json &value) const
{
    for (const auto &v : m_validators) {
        const QString reason = v(scope, key, value);
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}

Json ConfigStore::apply(const Json &command, const BotGeneration &generation)
{
    Json rejected = Json::object();
    auto merge = [](Json &target, const Json &change) {
        if (!target.is_object())
            target = Json::object();
        for (auto f = change.begin(); f != change.end(); ++f)
            target[f.key()] = f.value();
    };
    for (auto it = command.begin(); it != command.end(); ++it) {
        const std::string &member = it.key();
        const Json &value = it.value();
        if (member == "cmd")
            continue;
        if (member == "tasks") {
            if (!value.is_object()) {
                rejected["tasks"] = "tasks must be an object";
                continue;
            }
            for (auto t = value.begin(); t != value.end(); ++t) {
                const EntryRules *rules = ConfigSchema::task(t.key());
                QString why = rules ? ConfigSchema::checkEntry(*rules, t.value(), true, generation.omittedOf(t.key()))
                                    : QStringLiteral("unknown task");
                if (why.isEmpty())
                    why = refusal("tasks", t.key(), t.value());
                if (!why.isEmpty())
                    rejected[t.key()] = why.toStdString();
                else
                    merge(m_config["tasks"][t.key()], t.value());
            }
        } else if (member == "task_order") {
            QString why = ConfigSchema::checkOrder(value);
            if (why.isEmpty())
                why = refusal(member, member, value);
            if (!why.isEmpty())
                rejected["task_order"] = why.toStdString();
            else
                m_config["task_order"] = value;
        } else if (const EntryRules *rules = ConfigSchema::section(member); rules && generation.hasSection(member)) {
            QString why = ConfigSchema::checkEntry(*rules, value, false, generation.omittedOf(member));
            if (why.isEmpty())
                why = refusal(member, member, value);
            if (!why.isEmpty())
                rejected[member] = why.toStdString();
            else
                merge(m_config[member], value);
        } else {
            rejected[member] = "unknown setting";
        }
    }
    return rejected;
}

Json ConfigStore::wire(const BotGeneration &generation) const
{
    Json out = Json::object();
    const Json &tasks = m_config.contains("tasks") ? m_config.at("tasks") : Json();
    if (generation.legacy) {
        if (tasks.is_object() && tasks.contains("arena")) {
            std::vector<std::string> omitted = generation.omittedOf("arena");
            omitted.push_back("cyclic");
            out["arena"] = without(tasks.at("arena"), omitted);
        }
        return out;
    }
    if (tasks.is_object()) {
        Json sent = Json::object();
        for (auto it = tasks.begin(); it != tasks.end(); ++it)
            sent[it.key()] = without(it.value(), generation.omittedOf(it.key()));
        out["tasks"] = sent;
    }
    if (m_config.contains("task_order"))
        out["task_order"] = m_config.at("task_order");
    for (const QString &key : sectionKeys()) {
        const std::string k = key.toStdString();
        if (m_config.contains(k) && generation.hasSection(k))
            out[k] = without(m_config.at(k), generation.omittedOf(k));
    }
    return out;
}

bool ConfigStore::save()
{
    if (m_writeFails)
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = m_config.dump(2);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

} // namespace fakebot
