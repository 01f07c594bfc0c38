#include "platform/loopback_listeners.h"

#include <algorithm>

namespace bf::platform {

std::vector<LoopbackListener> listenersReachedFromLoopback(const std::vector<BoundListener> &bound,
                                                           bool ipv6OnlyByDefault)
{
    auto with = [&bound](ListenerBinding binding) {
        std::vector<LoopbackListener> found;
        for (const BoundListener &listener : bound)
            if (listener.binding == binding)
                found.push_back(listener.listener);
        return found;
    };
    if (auto exact = with(ListenerBinding::loopback); !exact.empty())
        return exact;
    std::vector<LoopbackListener> reached = with(ListenerBinding::anyIPv4);
    if (!ipv6OnlyByDefault || reached.empty()) {
        const auto ipv6 = with(ListenerBinding::anyIPv6);
        reached.insert(reached.end(), ipv6.begin(), ipv6.end());
    }
    return reached;
}

} // namespace bf::platform
