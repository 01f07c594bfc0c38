#include "portal_config.h"

#include "config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&PortalConfig::enabled>("enabled"),
    field<&PortalConfig::repeats>("repeats"),
    field<&PortalConfig::watchAd>("watch_ad"),
    field<&PortalConfig::waitHealth>("wait_health"),
};

} // namespace

PortalConfig PortalConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json PortalConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
