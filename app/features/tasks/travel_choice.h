#pragma once

#include "features/tasks/models/travel_config.h"

#include <QStringList>
#include <QTime>

#include <optional>

namespace bf {

// The travel panel's unsent choice of mode and send times. While the user
// sets up a schedule without times yet, nothing is sent and the choice stays
// on the screen until it is complete.
class TravelChoice {
public:
    TravelMode shownMode(const TravelConfig &record) const { return m_pending ? m_pending->mode : record.mode; }
    QStringList shownTimes(const TravelConfig &record) const { return m_pending ? m_pending->times : record.sendTimes; }
    bool hasPending() const { return m_pending.has_value(); }

    // The change to send for (mode, times): the keys that differ from the
    // record; none when nothing differs, or when the schedule has no time yet.
    std::optional<Json> apply(const TravelConfig &record, TravelMode mode, const QStringList &times);
    std::optional<Json> addTime(const TravelConfig &record, QTime time);
    std::optional<Json> deleteTime(const TravelConfig &record, const QString &time);

    // Where the picker starts: 08:00 without times, else an hour after the last.
    QTime pickerStart(const TravelConfig &record) const;
    bool canAddTime(const TravelConfig &record) const;

    // The bot's record arrived: the pending pair is dropped once the record
    // holds exactly it.
    void onRecord(const TravelConfig &record);
    void clear() { m_pending.reset(); }

private:
    struct Pending {
        TravelMode mode;
        QStringList times;
    };
    std::optional<Pending> m_pending;
};

} // namespace bf
