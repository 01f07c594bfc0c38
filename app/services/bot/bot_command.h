#pragma once

#include "core/json.h"

#include <string>

namespace bf {

// A command frame of the bot channel: "cmd" first, then its one payload member
// when it has one; the frame keeps this order on the wire.
Json botCommand(const char *name);
Json botCommand(const char *name, const std::string &member, Json value);

} // namespace bf
