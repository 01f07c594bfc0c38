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
