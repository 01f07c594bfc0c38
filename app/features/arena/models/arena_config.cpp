#include "arena_config.h"

#include "features/tasks/models/config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&ArenaConfig::enabled>("enabled"),
    field<&ArenaConfig::participation>("participation"),
    field<&ArenaConfig::powerCeiling>("power_ceiling"),
    field<&ArenaConfig::powerCeilingEnabled>("power_ceiling_enabled"),
    field<&ArenaConfig::minApples>("min_apples"),
    field<&ArenaConfig::minTickets>("min_tickets"),
    field<&ArenaConfig::repeats>("repeats"),
    field<&ArenaConfig::watchAd>("watch_ad"),
};

} // namespace

ArenaConfig ArenaConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json ArenaConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
