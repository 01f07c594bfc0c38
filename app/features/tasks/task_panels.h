#pragma once

#include "features/tasks/models/tasks_config.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace bf {

class AppLocalizations;

// One control of a task's settings panel, as the panel draws it.
struct PanelControl {
    enum class Kind { description, toggle, dropdown, intField, powerCeiling };

    // Unique within the panel: the wire key (the ceiling's switch key for the
    // power-ceiling pair).
    QString id;
    Kind kind = Kind::description;
    QString key;
    QString label;     // above the control (fields and drop-downs)
    QString title;     // the switch's text
    QString subtitle;  // below the switch, or the hint below a field
    QString hintStyle; // "small" for the small body style; empty: the usual one
    QVariant value;    // bool, the chosen option's index, or the number
    QString text;      // the field's formatted value
    bool usable = true;
    bool dimmed = false;  // drawn at half opacity while it cannot be changed
    bool warning = false; // led by the warning icon (an older bot's rule)
    // A switch that shows the inverse of its key and sends the inverse.
    bool inverted = false;
    QStringList optionLabels;
    QVariantList optionValues; // wire values (text) or numbers
    int maxLength = 0;
    // The power ceiling's field key and whether the field can be changed.
    QString fieldKey;
    bool fieldUsable = true;
    // The key is listed as unreadable: the shown value is sent even when it
    // equals the bot's, so that saving it again repairs it.
    bool forceSend = false;

    bool operator==(const PanelControl &) const = default;
};

// The panel of a visible task key, top to bottom: its description, controls,
// texts and enable rules for the configuration as the bot last sent it.
QList<PanelControl> panelControls(const AppLocalizations &l, const TasksConfig &config, const QString &key);

// Ads are off in the shared block: the section is there and `watch` is false.
bool adsOff(const TasksConfig &config);

} // namespace bf
