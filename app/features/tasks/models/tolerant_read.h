#pragma once

#include "core/json.h"
#include "read_issues.h"

namespace bf {

// Whether a value has the kind of the reference value: a bool needs a bool, a
// number a finite number, a string a string, a list a list, an object an object.
bool _sameKind(const Json &reference, const Json &value);

// Deep equality in which numbers compare by value (500 equals 500.0) and
// objects entry by entry whatever their member order.
bool jsonDeepEqual(const Json &a, const Json &b);

// The raw object with every value of the wrong kind for the reference replaced:
// by false where the reference is a bool (a switch reads as off), else by null
// (the default). Unknown keys and nulls are kept as they are.
Json cleanAgainstReference(const Json &raw, const Json &reference);

// Notes under `entry` every non-null raw value whose key the written form holds
// and that the written form does not carry unchanged.
void noteChangedValues(const QString &entry, const Json &raw, const Json &written, ReadIssues &issues);

// The tolerant read of one task or section: never fails, and notes in `issues`
// whatever it could not take as sent. A raw value that is not an object reads
// as the defaults and marks the whole entry (JSON null, which is also what a
// missing entry is, marks nothing).
template <typename Record>
Record _readTask(const QString &key, const Json &raw, ReadIssues &issues)
{
    if (!raw.is_object()) {
        if (!raw.is_null())
            issues.markUnreadable(key);
        return Record::fromJson(Json::object());
    }
    static const Json reference = Record::fromJson(Json::object()).toJson(); // the same for every event
    Record record = Record::fromJson(cleanAgainstReference(raw, reference));
    noteChangedValues(key, raw, record.toJson(), issues);
    return record;
}

// The task's `cyclic` flag: a bool as sent; any other non-null value is noted
// and reads false; absent, travel repeats and every other task runs once.
bool _readCyclic(const QString &key, const Json &raw, ReadIssues &issues);

// What a task repeats as when the bot says nothing.
bool defaultCyclic(const QString &taskKey);

} // namespace bf
