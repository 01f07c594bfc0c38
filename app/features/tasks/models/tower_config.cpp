#include "tower_config.h"

#include "config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&TowerConfig::enabled>("enabled"),
    field<&TowerConfig::watchAd>("watch_ad"),
};

} // namespace

TowerConfig TowerConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json TowerConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
