#pragma once

#include "core/json.h"
#include "core/time/clock.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_status.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <QCoroTask>

#include <memory>
#include <variant>
#include <vector>

class QWebSocket;

namespace bf {

class BotProcessService;

struct WsServiceOptions {
    // The installation's bundled bot program, whose process may hold the
    // channel's port also when an earlier launcher run started it; the one
    // beside the running launcher by default.
    QString bundledBot;
};

// The one channel to the bot: a WebSocket client of the bot's loopback server.
// Connects at start-up, reconnects for as long as the program runs (after 1,
// 2, 4, 8, 16, then every 30 s), presents the channel token in the handshake,
// publishes every event and status change, and writes commands as compact JSON
// text frames. Commands are fire-and-forget; answers come back as events.
//
// The frames read in one turn of the event loop are published together in
// the next, as one batch; a "log" line with kLogLinesKept shown lines after it
// in its batch, which no log could keep, is dropped undecoded. So a flood that
// the UI thread cannot follow costs a scan per line, however far behind it
// falls, and neither its memory nor the wait of the UI's other work grows.
class WsService : public QObject {
    Q_OBJECT
public:
    explicit WsService(BotProcessService &botProcess, Clock &clock = systemClock(), QUrl url = defaultUrl(),
                       WsServiceOptions options = {}, QObject *parent = nullptr);
    ~WsService() override;

    // The longest message (and frame) the bot may send; a longer one closes the
    // channel, which then reconnects. Real frames are a few kilobytes.
    static constexpr quint64 kMaxFrameBytes = 4 * 1024 * 1024;
    // The log lines of a batch that are published at most: the newest ones.
    static constexpr qsizetype kLogLinesKept = 1000;

    // "ws://127.0.0.1:" and the channel port.
    static QUrl defaultUrl();

    // Starts an attempt when disconnected; otherwise nothing.
    void connect();
    // When disconnected: drops the pending wait, restarts the back-off at 1 s
    // and tries at once; otherwise nothing.
    void reconnectNow();
    // Writes the command as one text frame; false, writing nothing, unless connected.
    bool send(const Json &command);

    WsStatus status() const { return m_status; }
    // The log lines dropped undecoded so far.
    qint64 linesSkipped() const { return m_linesSkipped; }

Q_SIGNALS:
    // Every parsed event and every status value (repeats included), delivered
    // from the event loop after the publishing step, in order.
    void events(const bf::WsEvent &event);
    void statusStream(bf::WsStatus status);

private:
    QCoro::Task<> doConnect();
    // Whether the program on the port is the bot, so that the tokens may go to it.
    QCoro::Task<bool> peerIsTheBot();
    void startAttempt();
    void onConnected(quint64 attempt);
    void onLost(quint64 attempt);
    void onRaw(const QString &text);
    // Publishes what came since the last turn, in order.
    void publish();
    void schedulePublish();
    void scheduleReconnect();
    void setStatus(WsStatus status);
    void dropChannel();

    BotProcessService &m_botProcess;
    QUrl m_url;
    WsServiceOptions m_options;
    WsStatus m_status = WsStatus::disconnected;
    QPointer<QWebSocket> m_channel;
    std::unique_ptr<Timer> m_reconnectTimer;
    int m_attempt = 0;       // back-off exponent, 0 to 5
    quint64 m_attemptId = 0; // signals of an attempt that has been dealt with are ignored
    // Frames and status changes to publish with the next turn, in their order.
    std::vector<std::variant<QString, WsStatus>> m_outbox;
    bool m_publishScheduled = false;
    qint64 m_linesSkipped = 0;
};

} // namespace bf
