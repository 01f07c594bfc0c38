#include "utc_time.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QtNumeric>

#include <limits>

namespace bf {

UtcTime UtcTime::fromDateTime(const QDateTime &dt)
{
    const qint64 ms = dt.toMSecsSinceEpoch();
    qint64 micros = 0;
    if (qMulOverflow(ms, qint64(1000), &micros))
        micros = ms < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return UtcTime{micros};
}

QDateTime UtcTime::toDateTime() const
{
    qint64 ms = micros / 1000;
    if (micros % 1000 < 0)
        --ms;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

std::optional<UtcTime> parseIso8601(const QString &text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        "([+-]?[0-9]{4,6})-([0-9]{2})-([0-9]{2})[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:[.,]([0-9]{1,9}))?)?"
        "(Z|z|[+-][0-9]{2}(?::?[0-9]{2})?)?")));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // ISO years count 0000 (1 BC) and go on below it; Qt's years skip 0.
    int year = m.captured(1).toInt();
    if (year <= 0)
        --year;
    const QDate date(year, m.captured(2).toInt(), m.captured(3).toInt());
    const int h = m.captured(4).toInt(), mi = m.captured(5).toInt(), s = m.captured(6).toInt();
    if (!date.isValid() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    QString frac = m.captured(7);
    qint64 fracMicros = 0;
    if (!frac.isEmpty()) {
        frac = frac.left(6).leftJustified(6, QLatin1Char('0'));
        fracMicros = frac.toLongLong();
    }
    const QString zone = m.captured(8);
    QDateTime base;
    const QTime time(h, mi, s);
    if (zone.isEmpty()) {
        base = QDateTime(date, time, Qt::LocalTime);
    } else if (zone == QLatin1String("Z") || zone == QLatin1String("z")) {
        base = QDateTime(date, time, Qt::UTC);
    } else {
        QString digits = zone.mid(1);
        digits.remove(QLatin1Char(':'));
        const int oh = digits.left(2).toInt();
        const int om = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        if (oh > 23 || om > 59)
            return std::nullopt;
        int offset = oh * 3600 + om * 60;
        if (zone.startsWith(QLatin1Char('-')))
            offset = -offset;
        base = QDateTime(date, time, QTimeZone(offset));
    }
    if (!base.isValid())
        return std::nullopt;
    // Only instants that the microsecond count holds (about years -290,308 to
    // 294,247); a wrapped count would read in the opposite era. Before 1970
    // the fraction is taken from the next whole second, so that the first
    // instant, whose whole seconds alone do not fit, reads too.
    qint64 secs = base.toSecsSinceEpoch();
    if (secs < 0 && fracMicros > 0) {
        ++secs;
        fracMicros -= 1000000;
    }
    qint64 micros = 0;
    if (qMulOverflow(secs, qint64(1000000), &micros) || qAddOverflow(micros, fracMicros, &micros))
        return std::nullopt;
    return UtcTime{micros};
}

QString formatIso8601(UtcTime time)
{
    qint64 secs = time.micros / 1000000;
    qint64 rem = time.micros % 1000000;
    if (rem < 0) {
        rem += 1000000;
        --secs;
    }
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
    // Qt's year -1 is ISO's 0000.
    int year = dt.date().year();
    if (year < 0)
        ++year;
    QString out = year < 0 ? QLatin1Char('-') + QString::number(-year).rightJustified(4, QLatin1Char('0'))
                           : QString::number(year).rightJustified(4, QLatin1Char('0'));
    out += dt.toString(QStringLiteral("-MM-ddTHH:mm:ss"));
    out += QLatin1Char('.') + QString::number(rem / 1000).rightJustified(3, QLatin1Char('0'));
    if (rem % 1000 != 0)
        out += QString::number(rem % 1000).rightJustified(3, QLatin1Char('0'));
    out += QLatin1Char('Z');
    return out;
}

} // namespace bf
