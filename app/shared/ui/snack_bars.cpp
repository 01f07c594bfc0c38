#include "snack_bars.h"

#include <algorithm>

SnackBars &SnackBars::instance()
{
    static SnackBars *bars = new SnackBars;
    return *bars;
}

void SnackBars::show(const QString &text, int durationMs)
{
    Q_EMIT requested(text, durationMs > 0 ? durationMs : kDefaultMs);
}

void SnackBars::replaceAll(const QString &text, const QColor &background, const QColor &foreground, int durationMs)
{
    Q_EMIT cleared();
    Q_EMIT requestedColored(text, durationMs > 0 ? durationMs : kDefaultMs, background, foreground);
}

void SnackBars::replace(const QString &text, int durationMs)
{
    Q_EMIT cleared();
    Q_EMIT requested(text, durationMs > 0 ? durationMs : kDefaultMs);
}

void SnackBars::setDialogOpen(QObject *dialog, bool open)
{
    if (!dialog)
        return;
    const bool wasHeld = held();
    m_dialogs.removeAll(nullptr);
    const bool listed = m_dialogs.contains(dialog);
    if (open && !listed) {
        m_dialogs.append(dialog);
        connect(dialog, &QObject::destroyed, this, &SnackBars::forgetGoneDialogs, Qt::UniqueConnection);
    } else if (!open && listed) {
        m_dialogs.removeAll(dialog);
    }
    if (wasHeld != held())
        Q_EMIT heldChanged();
}

void SnackBars::forgetGoneDialogs(QObject *gone)
{
    const bool before = held();
    m_dialogs.removeIf([gone](const QPointer<QObject> &d) { return d.isNull() || d.data() == gone; });
    if (before != held())
        Q_EMIT heldChanged();
}

void SnackBars::setArea(QObject *area, bool present)
{
    if (!area || (present && area == m_area) || (!present && area != m_area))
        return;
    disconnect(m_areaGone);
    m_area = present ? area : nullptr;
    if (m_area)
        m_areaGone = connect(m_area, &QObject::destroyed, this, [this] {
            m_area = nullptr;
            Q_EMIT areaChanged();
        });
    Q_EMIT areaChanged();
}

void SnackBars::setRoom(qreal room)
{
    room = std::max<qreal>(0, room);
    if (qFuzzyCompare(room + 1, m_room + 1))
        return;
    m_room = room;
    Q_EMIT roomChanged();
}
