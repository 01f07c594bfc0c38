#pragma once

#include <QByteArray>
#include <QFile>

namespace bf::bench {

// A memory figure of this process from /proc/self/status, in MiB: VmRSS (the
// resident set) or VmHWM (its high-water mark, restarted by resetPeakMemory).
inline double statusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

inline void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace bf::bench
