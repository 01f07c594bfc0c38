#include "pending_work.h"

#include <algorithm>
#include <vector>

namespace bf {

namespace {
// Never destroyed: a worker or client may go after the statics do.
std::vector<bool (*)()> &ends()
{
    static auto *registered = new std::vector<bool (*)()>;
    return *registered;
}
} // namespace

void registerPendingWorkEnd(bool (*end)())
{
    auto &all = ends();
    if (std::find(all.begin(), all.end(), end) == all.end())
        all.push_back(end);
}

void endPendingWork()
{
    // The bound stops work that keeps giving new waits.
    constexpr int kMaxRounds = 64;
    for (int round = 0; round < kMaxRounds; ++round) {
        bool any = false;
        for (bool (*end)() : std::vector(ends()))
            any = end() || any;
        if (!any)
            return;
    }
}

} // namespace bf
