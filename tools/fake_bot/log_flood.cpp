#include "log_flood.h"

#include <QTime>

#include <algorithm>
#include <string>

namespace fakebot {

namespace {
const char *const kLevels[] = {"INFO", "INFO",  "INFO",  "SUCCESS", "WARNING",
                               "INFO", "DEBUG", "ERROR", "INFO",    "CRITICAL"};
const char *const kTexts[] = {
    "Arena: opponent selected, starting the battle",
    "Battle won, reward collected (gold +120, gems +2)",
    "Template match below threshold (0.71), retrying",
    "Tap at 412,318 after 240 ms",
    "Screen capture failed: device offline",
    "Next task: Gem Bay in 120 s",
    "Очередь задач: башня, портал, маяк",
    "Emulator stopped answering for 3 s",
};
} // namespace

LogFlood::LogFlood(Send send, QObject *parent) : QObject(parent), m_send(std::move(send))
{
    m_timer.setInterval(10);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LogFlood::tick);
}

void LogFlood::start(qint64 rate, qint64 durationMs)
{
    m_rate = std::max<qint64>(rate, 0);
    m_durationMs = std::max<qint64>(durationMs, 0);
    m_sent = 0;
    m_clock.start();
    m_timer.start();
}

void LogFlood::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    Q_EMIT finished(m_sent);
}

void LogFlood::tick()
{
    const qint64 elapsed = std::min(m_clock.elapsed(), m_durationMs);
    const qint64 due = m_rate * elapsed / 1000;
    const std::string time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
    for (; m_sent < due; ++m_sent) {
        const qint64 n = m_sent;
        m_send(Json{{"event", "log"},
                    {"time", time},
                    {"level", kLevels[n % std::size(kLevels)]},
                    {"msg", std::string(kTexts[n % std::size(kTexts)]) + " #" + std::to_string(n)}});
    }
    if (elapsed >= m_durationMs)
        stop();
}

} // namespace fakebot
