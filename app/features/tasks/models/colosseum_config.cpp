#include "colosseum_config.h"

#include "config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&ColosseumConfig::enabled>("enabled"),
    field<&ColosseumConfig::watchAd>("watch_ad"),
    field<&ColosseumConfig::watchAdOnLoss>("watch_ad_on_loss"),
    field<&ColosseumConfig::powerCeilingEnabled>("power_ceiling_enabled"),
    field<&ColosseumConfig::powerCeiling>("power_ceiling"),
};

} // namespace

ColosseumConfig ColosseumConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json ColosseumConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
