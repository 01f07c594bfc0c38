#include "snack_bars.h"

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
