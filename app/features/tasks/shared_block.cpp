#include "shared_block.h"

#include "l10n/app_localizations.h"
#include "task_rows.h"

#include <algorithm>

namespace bf {

namespace {

const QString kSeparator = QStringLiteral(" · ");

} // namespace

QList<AdPlace> adPlaces(const TasksConfig &c)
{
    static const QStringList watchAd{"arena", "gem_bay",   "dungeon",    "cathedral", "portal",
                                     "tower", "colosseum", "lighthouse", "travel"};
    static const QStringList onLoss{"colosseum", "lighthouse", "invasion"};
    QList<AdPlace> first;
    QList<AdPlace> second;
    for (const QString &task : c.order) {
        const Json record = recordJson(c, task);
        if (watchAd.contains(task) && availableOf(c, task))
            first.append({task, QStringLiteral("watch_ad"), record.value("watch_ad", false)});
        if (onLoss.contains(task) && availableOf(c, task))
            second.append({task, QStringLiteral("watch_ad_on_loss"), record.value("watch_ad_on_loss", false)});
    }
    return first + second;
}

Json keysFor(const QList<AdPlace> &places, const QString &task, bool value)
{
    Json out = Json::object();
    for (const AdPlace &p : places)
        if (p.task == task)
            out[p.key.toStdString()] = value;
    return out;
}

int allPlacesState(const QList<AdPlace> &places)
{
    const auto on = std::count_if(places.begin(), places.end(), [](const AdPlace &p) { return p.value; });
    if (!places.isEmpty() && on == places.size())
        return Qt::Checked;
    return on == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

Json allPlacesChange(const QList<AdPlace> &places)
{
    const bool value = allPlacesState(places) != Qt::Checked;
    Json out = Json::object();
    for (const AdPlace &p : places)
        if (!out.contains(p.task.toStdString()))
            out[p.task.toStdString()] = keysFor(places, p.task, value);
    return out;
}

bool adsUsable(const TasksConfig &config) { return !config.ads || config.ads->watch; }

QString adsSummary(const AppLocalizations &l, const TasksConfig &c)
{
    if (c.ads && !c.ads->watch)
        return l.blockOff();
    const QList<AdPlace> places = adPlaces(c);
    const int on = int(std::count_if(places.begin(), places.end(), [](const AdPlace &p) { return p.value; }));
    QString out = l.adsSummary(on);
    if (c.ads && c.ads->castleFood)
        out += kSeparator + l.adsCastleFood();
    return out;
}

QString emotionsSummary(const AppLocalizations &l, const TasksConfig &c)
{
    if (!c.emotions)
        return l.blockOldBot();
    if (!c.emotions->enabled)
        return l.blockOff();
    QString out = l.emotionsSummary(c.emotions->collected());
    if (c.emotions->walk)
        out += kSeparator + l.emotionsSummaryWalk(int(c.emotions->walkDelayMin));
    return out;
}

QString travelSummary(const AppLocalizations &l, const TasksConfig &c)
{
    const TravelConfig &t = c.travel;
    if (!t.available)
        return l.taskComingSoon();
    if (!t.enabled)
        return l.blockOff();
    const QString rule = t.mode == TravelMode::scheduled && !t.sendTimes.isEmpty()
        ? l.travelSummaryScheduled(t.sendTimes.join(QStringLiteral(", ")))
        : l.travelSummaryAsap();
    return rule + kSeparator + (t.duration == TravelDuration::fast ? l.travelDurationFast() : l.travelDurationLong());
}

QList<EmotionChip> emotionChips(const AppLocalizations &l)
{
    // The regular glyphs of the icon font stand for the outlined ones.
    return {
        {QStringLiteral("smile_food"), QStringLiteral("restaurant"), l.smileFood(), true},
        {QStringLiteral("smile_res"), QStringLiteral("inventory_2"), l.smileRes(), true},
        {QStringLiteral("smile_bored"), QStringLiteral("sentiment_neutral"), l.smileBored(), false},
        {QStringLiteral("smile_dead"), QStringLiteral("sentiment_very_dissatisfied"), l.smileDead(), false},
        {QStringLiteral("smile_vomit"), QStringLiteral("sick"), l.smileVomit(), false},
        {QStringLiteral("smile_sleep"), QStringLiteral("bedtime"), l.smileSleep(), false},
        {QStringLiteral("smile_ghost"), QStringLiteral("blur_on"), l.smileGhost(), false},
        {QStringLiteral("smile_steam"), QStringLiteral("cloud"), l.smileSteam(), false},
        {QStringLiteral("smile_fire"), QStringLiteral("local_fire_department"), l.smileFire(), false},
    };
}

QStringList toggledSkipIcons(const QStringList &skipIcons, const QString &icon, bool selected)
{
    QStringList out = skipIcons;
    out.removeAll(icon);
    if (!selected)
        out.append(icon);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace bf
