#pragma once

#include "wait_until.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace bf::bench {

// The UI thread's longest stall: how late a 5 ms timer fires at worst, as the
// bot screen's flood benchmark measures it (render on the UI thread:
// QSG_RENDER_LOOP=basic).
class StallProbe {
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            if (m_last > 0 && now - m_last - 5 > m_worst)
                m_worst = now - m_last - 5;
            m_last = now;
        });
    }
    void start()
    {
        m_worst = 0;
        m_last = 0;
        m_clock.start();
        m_timer.start();
    }
    // The longest lateness since start(), in ms.
    qint64 stop()
    {
        m_timer.stop();
        return m_worst;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

} // namespace bf::bench
