#include "log_list.h"

#include <algorithm>

namespace bf {

LogList::LogList(const QList<LogEntry> &entries)
    : m_store(std::make_shared<Store>(entries.begin(), entries.end())), m_begin(0), m_end(entries.size())
{
}

LogList::LogList(std::shared_ptr<Store> store, qsizetype begin, qsizetype end)
    : m_store(std::move(store)), m_begin(begin), m_end(end)
{
}

LogList LogList::appended(LogEntry entry, qsizetype cap) const
{
    cap = std::max<qsizetype>(cap, 1);
    std::shared_ptr<Store> store = m_store;
    qsizetype begin = m_begin;
    qsizetype end = m_end;
    // Only the newest version may grow the shared storage in place; any other
    // (an older state, a second branch) starts storage of its own. So does a
    // store whose dropped head has grown as long as the cap.
    if (!store || qsizetype(store->size()) != end || begin >= cap) {
        const qsizetype keep = std::min(end - begin, cap - 1);
        auto fresh = std::make_shared<Store>();
        if (store)
            fresh->assign(store->begin() + (end - keep), store->begin() + end);
        store = std::move(fresh);
        begin = 0;
        end = keep;
    }
    store->push_back(std::move(entry));
    ++end;
    begin = std::max(begin, end - cap);
    return LogList(std::move(store), begin, end);
}

qsizetype LogList::indexOf(quint64 identity) const
{
    // Identities grow along the list.
    qsizetype lo = 0;
    qsizetype hi = size();
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (at(mid).identity() < identity)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < size() && at(lo).identity() == identity)
        return lo;
    // A list built from entries out of order.
    for (qsizetype i = 0; i < size(); ++i)
        if (at(i).identity() == identity)
            return i;
    return -1;
}

bool LogList::operator==(const LogList &other) const
{
    if (size() != other.size())
        return false;
    if (m_store == other.m_store && m_begin == other.m_begin)
        return true;
    for (qsizetype i = 0; i < size(); ++i)
        if (!(at(i) == other.at(i)))
            return false;
    return true;
}

} // namespace bf
