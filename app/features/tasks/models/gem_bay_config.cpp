#include "gem_bay_config.h"

#include "config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&GemBayConfig::enabled>("enabled"),
    field<&GemBayConfig::minApples>("min_apples"),
    field<&GemBayConfig::repeats>("repeats"),
    field<&GemBayConfig::watchAd>("watch_ad"),
};

} // namespace

GemBayConfig GemBayConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json GemBayConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
