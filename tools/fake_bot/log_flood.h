#pragma once

#include <nlohmann/json.hpp>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace fakebot {

using Json = nlohmann::ordered_json;

// A steady stream of "log" events for load runs: `rate` events a second for
// `durationMs`, sent every 10 ms as the clock says is due, in every level the
// launcher knows (and DEBUG, which it drops).
class LogFlood : public QObject {
    Q_OBJECT
public:
    using Send = std::function<void(const Json &event)>;

    explicit LogFlood(Send send, QObject *parent = nullptr);

    void start(qint64 rate, qint64 durationMs);
    void stop();
    bool running() const { return m_timer.isActive(); }
    qint64 sent() const { return m_sent; }

Q_SIGNALS:
    void finished(qint64 sent);

private:
    void tick();

    Send m_send;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_rate = 0;
    qint64 m_durationMs = 0;
    qint64 m_sent = 0;
};

} // namespace fakebot
