#include "service_locator.h"

#include "core/storage/secure_store_worker.h"

namespace bf {

void ServiceLocator::reset()
{
    // Work nobody awaits, left waiting on the secure store, ends while all
    // it may touch is still there.
    SecureStoreWorker::finishPending();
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
