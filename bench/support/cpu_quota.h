#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace bf::bench {

// Holds this process (every thread, and the children it starts from then on)
// to a share of one core: a cgroup of its own with a CPU quota, cgroup v2
// (cpu.max) where its cpu controller is there, else v1's cpu hierarchy
// (cpu.cfs_quota_us). Needs the right to make a cgroup (root, or a delegated
// subtree). On destruction the process goes back to the cgroup it came from.
class CpuQuota {
public:
    CpuQuota() = default;
    CpuQuota(const CpuQuota &) = delete;
    CpuQuota &operator=(const CpuQuota &) = delete;
    ~CpuQuota() { leave(); }

    // A share in per cent of one core; false, with the reason, when it cannot.
    bool enter(int percent, QString *why)
    {
        const QString pid = QString::number(::getpid());
        const QString name = QStringLiteral("bf-bench-") + pid;
        const QString period = QStringLiteral("100000");
        const QString quota = QString::number(percent * 1000);
        if (readAll(QStringLiteral("/sys/fs/cgroup/cgroup.controllers"))
                .split(QLatin1Char(' '))
                .contains(QStringLiteral("cpu"))) {
            const QString parent = QStringLiteral("/sys/fs/cgroup") + ownV2Path();
            m_dir = parent + QLatin1Char('/') + name;
            m_back = parent + QStringLiteral("/cgroup.procs");
            if (!QDir().mkpath(m_dir))
                return fail(why, QStringLiteral("cannot make the cgroup ") + m_dir);
            if (!write(m_dir + QStringLiteral("/cpu.max"), quota + QLatin1Char(' ') + period))
                return fail(why, QStringLiteral("cannot set cpu.max in ") + m_dir);
        } else if (QFile::exists(QStringLiteral("/sys/fs/cgroup/cpu/cpu.cfs_quota_us"))) {
            m_dir = QStringLiteral("/sys/fs/cgroup/cpu/") + name;
            m_back = QStringLiteral("/sys/fs/cgroup/cpu/cgroup.procs");
            if (!QDir().mkpath(m_dir))
                return fail(why, QStringLiteral("cannot make the cgroup ") + m_dir);
            if (!write(m_dir + QStringLiteral("/cpu.cfs_period_us"), period)
                || !write(m_dir + QStringLiteral("/cpu.cfs_quota_us"), quota))
                return fail(why, QStringLiteral("cannot set the CPU quota in ") + m_dir);
        } else {
            return fail(why, QStringLiteral("no cgroup cpu controller under /sys/fs/cgroup"));
        }
        if (!write(m_dir + QStringLiteral("/cgroup.procs"), pid))
            return fail(why, QStringLiteral("cannot move this process into ") + m_dir);
        m_in = true;
        return true;
    }

    QString description() const { return m_dir; }

    void leave()
    {
        if (m_in)
            write(m_back, QString::number(::getpid()));
        m_in = false;
        if (!m_dir.isEmpty())
            QDir().rmdir(m_dir);
        m_dir.clear();
    }

private:
    static QString readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }
    static bool write(const QString &path, const QString &text)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size() && f.flush();
    }
    // This process's cgroup v2 path ("0::/a/b"), as the parent of ours.
    static QString ownV2Path()
    {
        for (const QString &line : readAll(QStringLiteral("/proc/self/cgroup")).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("0::")))
                return line.mid(3) == QStringLiteral("/") ? QString() : line.mid(3);
        return QString();
    }
    bool fail(QString *why, const QString &reason)
    {
        *why = reason;
        leave();
        return false;
    }

    QString m_dir;
    QString m_back;
    bool m_in = false;
};

} // namespace bf::bench
