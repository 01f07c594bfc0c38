#pragma once

// Who holds the sockets that take TCP connections to 127.0.0.1 on a port, and
// which program a process runs: what the channel needs to tell the bot from any
// other program on its port. Qt-free, so that the Win32 side needs no Qt.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace bf::platform {

// One listening socket that a connection to 127.0.0.1 on the port can reach:
// bound to 127.0.0.1, to every IPv4 address, or to an IPv6 address that takes
// IPv4 connections.
struct LoopbackListener {
    // The processes holding it that this user can see; empty when none can be
    // seen (another user's process, or one the system hides).
    std::vector<std::int64_t> holders;
};

// Where a listening socket that may take connections to 127.0.0.1 is bound.
enum class ListenerBinding {
    loopback, // 127.0.0.1 itself (or ::ffff:127.0.0.1)
    anyIPv4,  // 0.0.0.0 (or ::ffff:0.0.0.0)
    anyIPv6,  // ::, which takes IPv4 connections only where it is dual-stack
};
struct BoundListener {
    ListenerBinding binding;
    LoopbackListener listener;
};

// The sockets that a connection to 127.0.0.1 reaches: those bound to
// 127.0.0.1 itself when there are any (the most specific binding takes the
// connection, on both systems), else those bound to every IPv4 address, and
// those bound to every IPv6 address, which a TCP table does not tell apart as
// dual-stack or IPv6-only: where IPv6 sockets are IPv6-only by default
// (`ipv6OnlyByDefault`, Windows) they count only when no IPv4 socket listens;
// elsewhere they always count.
std::vector<LoopbackListener> listenersReachedFromLoopback(const std::vector<BoundListener> &bound,
                                                           bool ipv6OnlyByDefault);

// Every such socket of the port, from the system's TCP table (Linux:
// /proc/net/tcp and tcp6 with the processes' descriptors; Windows:
// GetExtendedTcpTable). None when the table cannot be read.
std::optional<std::vector<LoopbackListener>> loopbackListeners(std::uint16_t port);

// The parent of a process; 0 when it has none or it cannot be read.
std::int64_t parentProcessId(std::int64_t pid);

// Whether the process runs the program file at `program`: the same file, not
// merely one of the same name. False when it cannot be told (Linux and Windows
// let a user read this only of its own processes).
bool processRunsProgram(std::int64_t pid, const std::filesystem::path &program);

} // namespace bf::platform
