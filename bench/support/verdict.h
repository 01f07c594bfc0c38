#pragma once

#include <QString>

#include <cstdio>

namespace bf::bench {

// The verdict lines of a benchmark, one per target:
//   <bench>: <what>: <figure> (target <target>): ok | OVER
// and its exit status: 2 when any target is missed, else 0 (1 stays for a
// benchmark that could not measure).
class Verdicts {
public:
    explicit Verdicts(const char *bench) : m_bench(bench) {}

    bool add(const QString &what, const QString &figure, const QString &target, bool ok)
    {
        std::printf("%s: %s: %s (target %s): %s\n", m_bench, qPrintable(what), qPrintable(figure), qPrintable(target),
                    ok ? "ok" : "OVER");
        std::fflush(stdout);
        m_over = m_over || !ok;
        return ok;
    }
    // A figure against a bound it must not pass, in its unit ("ms", "x", " MiB").
    bool atMost(const QString &what, double figure, double bound, const char *unit, int decimals = 0)
    {
        return add(what, number(figure, decimals) + QLatin1String(unit),
                   QStringLiteral("at most ") + number(bound, decimals) + QLatin1String(unit), figure <= bound);
    }
    bool under(const QString &what, double figure, double bound, const char *unit, int decimals = 0)
    {
        return add(what, number(figure, decimals) + QLatin1String(unit),
                   QStringLiteral("under ") + number(bound, decimals) + QLatin1String(unit), figure < bound);
    }
    bool atLeast(const QString &what, double figure, double bound, const char *unit, int decimals = 0)
    {
        return add(what, number(figure, decimals) + QLatin1String(unit),
                   QStringLiteral("at least ") + number(bound, decimals) + QLatin1String(unit), figure >= bound);
    }

    bool allOk() const { return !m_over; }
    int exitCode() const { return m_over ? 2 : 0; }

    static QString number(double v, int decimals) { return QString::number(v, 'f', decimals); }

private:
    const char *m_bench;
    bool m_over = false;
};

} // namespace bf::bench
