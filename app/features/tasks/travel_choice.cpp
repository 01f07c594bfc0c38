/*
 * Keeps the mode and times the user picked until the bot's record equals them, and works out which
 * keys to send. Adding and deleting a time start from the shown values, pending ones first, and
 * end in apply, which stores the pair and returns the differing keys.
 */
#include "travel_choice.h"

#include "features/tasks/models/send_times.h"

namespace bf {

namespace {

Json timesJson(const QStringList &times)
{
    Json out = Json::array();
    for (const QString &t : times)
        out.push_back(t.toStdString());
    return out;
}

} // namespace

std::optional<Json> TravelChoice::apply(const TravelConfig &record, TravelMode mode, const QStringList &times)
{
    Json change = Json::object();
    if (mode != record.mode)
        change["mode"] = wireName(mode);
    if (times != record.sendTimes)
        change["send_times"] = timesJson(times);
    // Going back to the record's own values cancels the pending pair.
    if (change.empty()) {
        m_pending.reset();
        return std::nullopt;
    }
    m_pending = Pending{mode, times};
    // From an asap record without times, picking scheduled is kept but returns nothing; adding
    // 09:00 then returns both mode and send_times, since both still differ.
    if (mode == TravelMode::scheduled && times.isEmpty())
        return std::nullopt;
    return change;
}

std::optional<Json> TravelChoice::addTime(const TravelConfig &record, QTime time)
{
    Json all = timesJson(shownTimes(record));
    all.push_back(formatSendTime(time).toStdString());
    return apply(record, TravelMode::scheduled, normalizeSendTimes(all));
}

std::optional<Json> TravelChoice::deleteTime(const TravelConfig &record, const QString &time)
{
    QStringList times = shownTimes(record);
    times.removeAll(time);
    return apply(record, shownMode(record), times);
}

QTime TravelChoice::pickerStart(const TravelConfig &record) const
{
    const QStringList times = shownTimes(record);
    if (times.isEmpty())
        return QTime(8, 0);
    const QTime last = QTime::fromString(times.last(), QStringLiteral("HH:mm"));
    // The hour wraps at midnight: 23:30 gives 00:30.
    return QTime((last.hour() + 1) % 24, last.minute());
}

bool TravelChoice::canAddTime(const TravelConfig &record) const { return shownTimes(record).size() < kMaxSendTimes; }

void TravelChoice::onRecord(const TravelConfig &record)
{
    if (m_pending && m_pending->mode == record.mode && m_pending->times == record.sendTimes)
        m_pending.reset();
}

} // namespace bf
