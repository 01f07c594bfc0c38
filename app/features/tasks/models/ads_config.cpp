#include "ads_config.h"

#include "config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&AdsConfig::watch>("watch"),
    field<&AdsConfig::castleFood>("castle_food"),
};

} // namespace

AdsConfig AdsConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json AdsConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
