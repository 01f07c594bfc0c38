#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace fakebot {

using Json = nlohmann::ordered_json;

// The bot's own description of its settings: every task and section with its
// fields, their kinds, defaults and allowed values. The bot checks every change
// against it by itself, the way the real bot does, independent of how the
// launcher reads the answer.
struct FieldRule {
    enum class Kind { boolean, integer, number, choice, icons, times };
    std::string key;
    Kind kind = Kind::boolean;
    Json fallback;
    double min = 0; // integer and number
    double max = 0;
    std::vector<std::string> choices; // choice; for integer a non-empty list is the allowed set
};

struct EntryRules {
    std::string key;
    std::vector<FieldRule> fields;
};

class ConfigSchema {
public:
    static const std::vector<EntryRules> &tasks();
    static const std::vector<EntryRules> &sections();
    static const EntryRules *task(const std::string &key);
    static const EntryRules *section(const std::string &key);

    // The whole stored configuration with every field at its default: the
    // tasks (with `cyclic`), their order and the sections.
    static Json defaults();

    // Why a change of one task or section must be refused, or an empty text.
    // `omitted` lists the fields this bot version does not know; a task change
    // may carry `cyclic` too.
    static QString checkEntry(const EntryRules &entry, const Json &change, bool isTask,
                              const std::vector<std::string> &omitted);
    // Why a task order must be refused: it has to name every task exactly once.
    static QString checkOrder(const Json &order);
};

} // namespace fakebot
