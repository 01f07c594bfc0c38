#pragma once

#include "platform/bundled_bot.h"
#include "platform/loopback_listeners.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace bf {

// Whether the program on the channel's port may hear the launcher's tokens.
enum class PeerVerdict {
    trusted,       // every listener is held by the bot
    nobodyListens, // the attempt would be refused anyway
    foreign,       // some listener is held by another program, or by nobody visible
    unreadable,    // the system's TCP table cannot be read
};

// The system's answers the verdict is made of; tests give their own.
struct PeerProbe {
    std::function<std::optional<std::vector<platform::LoopbackListener>>(std::uint16_t port)> listeners;
    std::function<std::int64_t(std::int64_t pid)> parentOf;
    std::function<bool(std::int64_t pid, const platform::BotFile &bot)> isBot;

    static PeerProbe system();
};

// The bot is the process this launcher started (`startedBotPid`, 0 when none)
// or one of its descendants, or a process that one of `bots` names (the
// bundled bot, native or a script, or the development script bot: one an
// earlier launcher run left running). Every socket that a connection to
// 127.0.0.1 on `port` could reach must be held by the bot.
PeerVerdict judgeChannelPeer(const PeerProbe &probe, std::uint16_t port, std::int64_t startedBotPid,
                             const std::vector<platform::BotFile> &bots);

} // namespace bf
