/*
 * Keeps the newest posted log aside until a single-shot timer fires, then turns its difference
 * from the shown log into row removals and insertions. post() only stores and schedules; flush()
 * announces the batch and hands the stored log to apply(), which moves the m_offset and m_count
 * window in step with the row signals. Rows are read through that window, so a view asking in the
 * middle of a batch gets entries that match the row count it has been told.
 */
#include "log_list_model.h"

#include "bot_screen_rules.h"

#include "l10n/app_localizations.h"
#include "shared/ui/shown_text.h"

namespace bf {

LogListModel::LogListModel(QObject *parent) : QAbstractListModel(parent)
{
    m_batch.setSingleShot(true);
    m_batch.setInterval(kBatchMs);
    connect(&m_batch, &QTimer::timeout, this, &LogListModel::flush);
}

void LogListModel::setCatalogue(const AppLocalizations *catalogue)
{
    m_catalogue = catalogue;
    if (m_count > 0)
        Q_EMIT dataChanged(index(0), index(int(m_count) - 1), {MessageRole});
}

void LogListModel::post(const LogList &logs)
{
    m_next = logs;
    m_pending = true;
    schedule();
}

void LogListModel::schedule()
{
    // A running timer is left alone: restarting it on each post would let a steady stream of lines
    // put the batch off again and again.
    if (!m_held && !m_batch.isActive())
        m_batch.start();
}

void LogListModel::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (held)
        m_batch.stop();
    else
        flush();
}

void LogListModel::flush()
{
    m_batch.stop();
    if (m_held)
        return;
    // Emitted even with no log pending, since schedule() may have started the batch for another
    // change. m_pending is read afterwards, so a log posted from a slot here still goes out in
    // this flush.
    Q_EMIT batchEnded();
    if (!m_pending)
        return;
    m_pending = false;
    // m_next is emptied before the rows are told, so a log posted by a slot during apply() waits
    // for the next batch instead of being lost.
    const LogList next = std::exchange(m_next, LogList());
    apply(next);
}

void LogListModel::apply(const LogList &next)
{
    if (next == m_logs)
        return;
    const qsizetype oldCount = m_count;
    // Where the new log's first entry stood in the old one: entries leave only
    // at the top and arrive only at the end.
    const qsizetype keepFrom = next.isEmpty() ? -1 : m_logs.indexOf(next.first().identity());
    // With old identities 5 to 9 and new ones 7 to 11, keepFrom is 2 and overlap 3; next.at(2) is
    // 9, the old last entry, so rows 0 and 1 leave and rows 3 and 4 arrive.
    const qsizetype overlap = keepFrom < 0 ? 0 : oldCount - keepFrom;
    const bool continues = keepFrom >= 0 && overlap <= next.size() && next.at(overlap - 1) == m_logs.last();
    if (!continues) {
        // Not a reset: a view rebuilds a reset at its top at once, and a list
        // that follows the end would then lay out twice.
        if (oldCount > 0) {
            beginRemoveRows({}, 0, int(oldCount) - 1);
            m_count = 0;
            endRemoveRows();
        }
        m_logs = next;
        m_offset = 0;
        if (!next.isEmpty()) {
            beginInsertRows({}, 0, int(next.size()) - 1);
            m_count = next.size();
            endInsertRows();
        }
        return;
    }
    if (keepFrom > 0) {
        beginRemoveRows({}, 0, int(keepFrom) - 1);
        // m_logs is still the old log here; only the window moves, so row 0 now reads the first
        // entry that stays.
        m_offset = keepFrom;
        m_count = overlap;
        endRemoveRows();
    }
    if (next.size() > overlap) {
        beginInsertRows({}, int(overlap), int(next.size()) - 1);
        m_logs = next;
        m_offset = 0;
        m_count = next.size();
        endInsertRows();
    } else {
        m_logs = next;
        m_offset = 0;
    }
}

void LogListModel::retell()
{
    beginResetModel();
    endResetModel();
}

QString LogListModel::lineText(int row) const
{
    const LogEntry &e = entry(row);
    return e.time() + QLatin1Char(' ') + message(e);
}

QString LogListModel::message(const LogEntry &e) const
{
    // Such an entry is worded when it is read, which is how setCatalogue() can change the text of
    // rows already shown.
    if (e.exitCode())
        return m_catalogue ? logMessage(*m_catalogue, e) : QString();
    return e.msg();
}

int LogListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_count); }

QVariant LogListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_count)
        return {};
    const LogEntry &e = entry(index.row());
    switch (role) {
    case IdentityRole:
        return QVariant::fromValue<qulonglong>(e.identity());
    case TimeRole:
        return e.time();
    case LevelRole:
        return e.level();
    case Qt::DisplayRole:
    case MessageRole:
        return boundedText(message(e));
    case LongWordsRole:
        return hasLongRun(boundedText(message(e)));
    case IconRole:
        return botScreen::levelLook(e.level()).icon;
    case IconColorRole:
        return botScreen::levelLook(e.level()).iconRole;
    case TextColorRole:
        return botScreen::levelLook(e.level()).textRole;
    case HighlightedRole:
        return botScreen::levelLook(e.level()).highlighted;
    default:
        return {};
    }
}

QHash<int, QByteArray> LogListModel::roleNames() const
{
    return {
        {IdentityRole, "identity"},
        {TimeRole, "time"},
        {LevelRole, "level"},
        {MessageRole, "message"},
        {IconRole, "levelIcon"},
        {IconColorRole, "iconColorRole"},
        {TextColorRole, "textColorRole"},
        {HighlightedRole, "highlighted"},
        {LongWordsRole, "longWords"},
    };
}

} // namespace bf
