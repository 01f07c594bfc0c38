/*
 * Keeps a selection as two ends, the anchor where it began and the cursor that moves, and works
 * out on request which part of a line lies between them. Nothing is stored per line: rangeIn()
 * compares identities, so it relies on their growing along the log. Each change goes through
 * touch(), which raises the revision before emitting changed(), so a binding that reads the
 * revision sees a new value.
 */
#include "log_selection.h"

#include "log_list_model.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace bf {

LogSelection::LogSelection(LogListModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    // Lines leaving or arriving change what is selected.
    for (auto signal : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::rowsInserted})
        connect(&m_model, signal, this, [this] {
            if (m_active)
                touch();
        });
    connect(&m_model, &QAbstractItemModel::modelReset, this, &LogSelection::clear);
}

void LogSelection::touch()
{
    ++m_revision;
    Q_EMIT changed();
}

void LogSelection::start(qulonglong identity, int offset)
{
    // Both ends meet, so nothing is selected until extend() moves the cursor. Only negative
    // offsets are cut here; the upper bound waits for rangeIn(), which is given the line's length.
    m_anchor = m_cursor = End{identity, std::max(0, offset)};
    m_active = true;
    touch();
}

void LogSelection::extend(qulonglong identity, int offset)
{
    if (!m_active)
        return start(identity, offset);
    m_cursor = End{identity, std::max(0, offset)};
    touch();
}

void LogSelection::clear()
{
    if (!m_active)
        return;
    m_active = false;
    touch();
}

void LogSelection::selectAll()
{
    const int rows = m_model.rowCount();
    if (rows == 0)
        return clear();
    m_anchor = End{m_model.entry(0).identity(), 0};
    // The largest int means the end of the line, whatever its length, as rangeIn() cuts it. Lines
    // that arrive later have greater identities and stay outside.
    m_cursor = End{m_model.entry(rows - 1).identity(), std::numeric_limits<int>::max()};
    m_active = true;
    touch();
}

std::pair<LogSelection::End, LogSelection::End> LogSelection::ordered() const
{
    const bool forward = m_anchor.identity < m_cursor.identity
        || (m_anchor.identity == m_cursor.identity && m_anchor.offset <= m_cursor.offset);
    return forward ? std::pair(m_anchor, m_cursor) : std::pair(m_cursor, m_anchor);
}

QPoint LogSelection::rangeIn(qulonglong identity, int length) const
{
    if (!m_active)
        return QPoint(-1, -1);
    const auto [from, to] = ordered();
    if (identity < from.identity || identity > to.identity)
        return QPoint(-1, -1);
    const int start = identity == from.identity ? std::min(from.offset, length) : 0;
    const int end = identity == to.identity ? std::min(to.offset, length) : length;
    return start < end ? QPoint(start, end) : QPoint(-1, -1);
}

bool LogSelection::hasSelection() const
{
    if (!m_active)
        return false;
    const auto [from, to] = ordered();
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const quint64 id = m_model.entry(row).identity();
        if (id < from.identity)
            continue;
        if (id > to.identity)
            break;
        if (rangeIn(id, int(m_model.lineText(row).size())).x() >= 0)
            return true;
    }
    return false;
}

QString LogSelection::selectedText() const
{
    if (!m_active)
        return {};
    const auto [from, to] = ordered();
    QStringList parts;
    bool any = false;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const quint64 id = m_model.entry(row).identity();
        if (id < from.identity)
            continue;
        if (id > to.identity)
            break;
        const QString line = m_model.lineText(row);
        const QPoint r = rangeIn(id, int(line.size()));
        // A line between the ends with nothing selected still adds an empty part, which keeps its
        // line break in the copy; any tells that case from a selection without a single character.
        parts << (r.x() < 0 ? QString() : line.mid(r.x(), r.y() - r.x()));
        any = any || r.x() >= 0;
    }
    return any ? parts.join(QLatin1Char('\n')) : QString();
}

} // namespace bf
