#include "titanic_config.h"

#include "config_fields.h"

namespace bf {

namespace {

constexpr std::array kFields{
    field<&TitanicConfig::enabled>("enabled"),          field<&TitanicConfig::squad>("squad"),
    field<&TitanicConfig::attackBoss>("attack_boss"),   field<&TitanicConfig::bossSpendAll>("boss_spend_all"),
    field<&TitanicConfig::bossTickets>("boss_tickets"), field<&TitanicConfig::pickSpendAll>("pick_spend_all"),
    field<&TitanicConfig::pickLimit>("pick_limit"),
};

} // namespace

TitanicConfig TitanicConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json TitanicConfig::toJson() const { return writeFields(*this, kFields); }

} // namespace bf
