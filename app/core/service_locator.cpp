#include "service_locator.h"

#include "core/async/pending_work.h"

namespace bf {

void ServiceLocator::reset()
{
    // Work nobody awaits ends while all it may touch is still there.
    endPendingWork();
    for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it) {
        auto entry = m_entries.find(*it);
        if (entry != m_entries.end() && entry->second.deleter)
            entry->second.deleter();
    }
    m_owned.clear();
    m_entries.clear();
}

ServiceLocator &serviceLocator()
{
    // Never destroyed: singletons live until the process ends.
    static ServiceLocator *locator = new ServiceLocator;
    return *locator;
}

} // namespace bf
