#include "session_config.h"

#include "config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&SessionConfig::reenter>("reenter"),
};

} // namespace

SessionConfig SessionConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json SessionConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
