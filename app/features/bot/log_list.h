#pragma once

#include "log_entry.h"

#include <QList>

#include <deque>
#include <memory>

namespace bf {

// An immutable list of log entries, oldest first. Appending to the newest
// version of a list shares its storage, so a fold of many log events copies
// no entries but once per `cap` appends; older versions stay valid and
// unchanged. Equality is entry by entry (by identity).
class LogList {
public:
    LogList() = default;
    explicit LogList(const QList<LogEntry> &entries);

    qsizetype size() const { return m_end - m_begin; }
    bool isEmpty() const { return m_end == m_begin; }
    // References stay valid while this list (or a copy) lives.
    const LogEntry &at(qsizetype i) const { return (*m_store)[std::size_t(m_begin + i)]; }
    const LogEntry &first() const { return at(0); }
    const LogEntry &last() const { return at(size() - 1); }

    // This list with `entry` appended and, beyond `cap` entries, the oldest left out.
    LogList appended(LogEntry entry, qsizetype cap) const;
    // The index of the entry with that identity; -1 when it is not in the list.
    qsizetype indexOf(quint64 identity) const;

    bool operator==(const LogList &other) const;

private:
    using Store = std::deque<LogEntry>;
    LogList(std::shared_ptr<Store> store, qsizetype begin, qsizetype end);

    std::shared_ptr<Store> m_store;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
};

} // namespace bf
