#include "dungeon_config.h"

#include "config_fields.h"

#include <algorithm>
#include <array>

namespace bf {

namespace {

constexpr std::array<qint64, 5> kPartnerWaits{0, 30, 60, 120, 300};

constexpr std::array kFields{
    field<&DungeonConfig::enabled>("enabled"),
    field<&DungeonConfig::ticket>("ticket"),
    field<&DungeonConfig::repeats>("repeats"),
    field<&DungeonConfig::watchAd>("watch_ad"),
    RecordField<DungeonConfig>{"partner_left_wait_sec",
                               [](DungeonConfig &c, const Json &v) {
    // Only the waits the bot offers; any other number means no wait.
    const qint64 wait = readValue(v, qint64(0));
    const bool offered = std::find(kPartnerWaits.begin(), kPartnerWaits.end(), wait) != kPartnerWaits.end();
    c.partnerLeftWaitSec = offered ? wait : 0;
                               },
                               [](const DungeonConfig &c) { return writeValue(c.partnerLeftWaitSec); }},
    };

} // namespace

DungeonConfig DungeonConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json DungeonConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
