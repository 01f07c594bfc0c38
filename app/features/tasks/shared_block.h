#pragma once

#include "features/tasks/models/tasks_config.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bf {

class AppLocalizations;

// One place where the bot may watch an ad: a task's `watch_ad` or `watch_ad_on_loss`.
struct AdPlace {
    QString task;
    QString key;
    bool value = false;
    bool operator==(const AdPlace &) const = default;
};

// The `watch_ad` places in the task order, then the `watch_ad_on_loss` ones;
// travel and invasion count only when the bot offers them.
QList<AdPlace> adPlaces(const TasksConfig &config);

// Each setting key of that task's places, set to `value`.
Json keysFor(const QList<AdPlace> &places, const QString &task, bool value);

// The "All places" box: checked, unchecked or mixed (Qt::CheckState values).
int allPlacesState(const QList<AdPlace> &places);
// The one `tasks` map a tap on "All places" sends: off when every place was
// on, on otherwise, every task of the places in order of first appearance.
Json allPlacesChange(const QList<AdPlace> &places);

// The ads are usable: the section is absent (an older bot) or `watch` is on.
bool adsUsable(const TasksConfig &config);

QString adsSummary(const AppLocalizations &l, const TasksConfig &config);
QString emotionsSummary(const AppLocalizations &l, const TasksConfig &config);
QString travelSummary(const AppLocalizations &l, const TasksConfig &config);

// The emotion icons with their chip glyphs and labels, in screen order.
struct EmotionChip {
    QString icon;
    QString glyph;
    QString label;
    bool resource = false; // under "Resources"; otherwise under "Problems"
};
QList<EmotionChip> emotionChips(const AppLocalizations &l);

// `skip_icons` after a chip toggle: the icon leaves the list when the chip is
// selected (collected) and joins it when unselected; sorted.
QStringList toggledSkipIcons(const QStringList &skipIcons, const QString &icon, bool selected);

} // namespace bf
