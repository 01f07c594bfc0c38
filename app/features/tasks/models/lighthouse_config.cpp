#include "lighthouse_config.h"

#include "config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&LighthouseConfig::enabled>("enabled"),
    field<&LighthouseConfig::watchAd>("watch_ad"),
    field<&LighthouseConfig::watchAdOnLoss>("watch_ad_on_loss"),
    field<&LighthouseConfig::waitHealth>("wait_health"),
    field<&LighthouseConfig::powerCeilingEnabled>("power_ceiling_enabled"),
    field<&LighthouseConfig::powerCeiling>("power_ceiling"),
};

} // namespace

LighthouseConfig LighthouseConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json LighthouseConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
