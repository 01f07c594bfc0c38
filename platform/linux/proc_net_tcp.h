#pragma once

#include "platform/loopback_listeners.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace bf::platform {

// The socket inodes of a /proc/net/tcp (or, with `ipv6`, tcp6) table that
// listen on `port` and take connections to 127.0.0.1: local address
// 127.0.0.1 or 0.0.0.0, or ::, ::ffff:127.0.0.1 or ::ffff:0.0.0.0 for IPv6.
// Lines it cannot read are skipped.
std::vector<std::uint64_t> loopbackListenerInodes(std::string_view table, bool ipv6, std::uint16_t port);
// The same with where each is bound.
std::vector<std::pair<std::uint64_t, ListenerBinding>> loopbackListenerBindings(std::string_view table, bool ipv6,
                                                                                std::uint16_t port);

} // namespace bf::platform
