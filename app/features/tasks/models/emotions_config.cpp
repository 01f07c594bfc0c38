#include "emotions_config.h"

#include "config_fields.h"

#include <algorithm>

namespace bf {

namespace {

// Strings only, the former name of the resource icon mapped to the current
// one, each name once, sorted by code units.
QStringList readSkipIcons(const Json &value)
{
    QStringList icons;
    for (const QString &name : stringItems(value)) {
        const QString icon = name == QLatin1String("smile_money") ? QStringLiteral("smile_res") : name;
        if (!icons.contains(icon))
            icons.append(icon);
    }
    std::sort(icons.begin(), icons.end());
    return icons;
}

constexpr std::array kFields{
    field<&EmotionsConfig::enabled>("enabled"),
    RecordField<EmotionsConfig>{"skip_icons", [](EmotionsConfig &c, const Json &v) { c.skipIcons = readSkipIcons(v); },
                                [](const EmotionsConfig &c) { return writeValue(c.skipIcons); }},
    field<&EmotionsConfig::walk>("walk"),
    RecordField<EmotionsConfig>{"walk_delay_min",
                                [](EmotionsConfig &c, const Json &v) {
    c.walkDelayMin =
        std::clamp(readValue(v, c.walkDelayMin), EmotionsConfig::kWalkDelayMin, EmotionsConfig::kWalkDelayMax);
                                },
                                [](const EmotionsConfig &c) { return writeValue(c.walkDelayMin); }},
    };

} // namespace

EmotionsConfig EmotionsConfig::fromJson(const Json &map) { return readFields(map, kFields); }

Json EmotionsConfig::toJson() const { return writeFields(*this, kFields); }

const QStringList &EmotionsConfig::iconNames()
{
    static const QStringList names{
        QStringLiteral("smile_food"),  QStringLiteral("smile_res"),   QStringLiteral("smile_bored"),
        QStringLiteral("smile_dead"),  QStringLiteral("smile_vomit"), QStringLiteral("smile_sleep"),
        QStringLiteral("smile_ghost"), QStringLiteral("smile_steam"), QStringLiteral("smile_fire"),
    };
    return names;
}

int EmotionsConfig::collected() const
{
    int count = 0;
    for (const QString &icon : iconNames())
        if (!skipIcons.contains(icon))
            ++count;
    return count;
}

} // namespace bf
