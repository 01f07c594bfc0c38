#include "off_thread.h"

#include "pending_work.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace bf::detail {

namespace {

std::mutex jobsMutex;
std::condition_variable jobsRan;
int runningJobs = 0;   // guarded by jobsMutex
int unresumedJobs = 0; // guarded by jobsMutex

// Waits for the jobs still on the pool, then delivers the resumptions posted
// so far; what those callers start is ended in the next round.
bool endJobs()
{
    {
        std::unique_lock lock(jobsMutex);
        if (unresumedJobs == 0)
            return false;
        jobsRan.wait(lock, [] { return runningJobs == 0; });
    }
    QCoreApplication::sendPostedEvents(offThreadContext(), QEvent::MetaCall);
    return true;
}

} // namespace

QObject *offThreadContext()
{
    static QObject *context = [] {
        registerPendingWorkEnd(&endJobs);
        return new QObject;
    }();
    return context;
}

void offThreadJobStarted()
{
    std::lock_guard lock(jobsMutex);
    ++runningJobs;
}

void offThreadJobRan()
{
    std::lock_guard lock(jobsMutex);
    --runningJobs;
    jobsRan.notify_all();
}

OffThreadUnresumed::OffThreadUnresumed(std::coroutine_handle<> awaiting) : m_awaiting(awaiting)
{
    std::lock_guard lock(jobsMutex);
    ++unresumedJobs;
}

OffThreadUnresumed::~OffThreadUnresumed()
{
    std::lock_guard lock(jobsMutex);
    --unresumedJobs;
    if (!m_resumed) {
        // Never freed, so the kept callers stay reachable.
        static auto *kept = new std::vector<std::coroutine_handle<>>;
        kept->push_back(m_awaiting);
    }
}

} // namespace bf::detail
