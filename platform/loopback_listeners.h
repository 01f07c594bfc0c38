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
