/*
 * Asks the probe who listens on the port and judges each listener by its holding processes. The
 * first listener without a bot among its holders settles the verdict, so a bot that shares the
 * port with another program's socket does not pass.
 */
#include "bot_peer_check.h"

#include "platform/bundled_bot.h"

namespace bf {

namespace {

// Deeper chains than this are not a bot's helpers; it also ends a loop in a
// table that changed while it was read.
constexpr int kMaxAncestry = 64;

bool isTheBot(const PeerProbe &probe, std::int64_t pid, std::int64_t startedBotPid,
              const std::vector<platform::BotFile> &bots)
{
    if (startedBotPid > 0) {
        // Climbs from pid itself, so the started bot matches at depth 0 and a direct child at
        // depth 1.
        std::int64_t p = pid;
        for (int depth = 0; depth < kMaxAncestry && p > 0; ++depth) {
            if (p == startedBotPid)
                return true;
            p = probe.parentOf(p);
        }
    }
    for (const platform::BotFile &bot : bots)
        if (probe.isBot(pid, bot))
            return true;
    return false;
}

} // namespace

PeerProbe PeerProbe::system()
{
    return PeerProbe{platform::loopbackListeners, platform::parentProcessId, platform::processIsBot};
}

PeerVerdict judgeChannelPeer(const PeerProbe &probe, std::uint16_t port, std::int64_t startedBotPid,
                             const std::vector<platform::BotFile> &bots)
{
    const auto listeners = probe.listeners(port);
    if (!listeners)
        return PeerVerdict::unreadable;
    if (listeners->empty())
        return PeerVerdict::nobodyListens;
    for (const platform::LoopbackListener &listener : *listeners) {
        bool held = false;
        for (std::int64_t pid : listener.holders)
            held = held || isTheBot(probe, pid, startedBotPid, bots);
        // A listener with no holders ends here too, since held stays false.
        if (!held)
            return PeerVerdict::foreign;
    }
    return PeerVerdict::trusted;
}

} // namespace bf
