#include "ws_service.h"

#include "core/async/detached.h"
#include "core/async/off_thread.h"
#include "core/constants.h"
#include "core/log.h"
#include "services/bot/bot_peer_check.h"
#include "services/bot/bot_process_service.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>

namespace bf {

namespace {
constexpr int kMaxAttemptExponent = 5;
constexpr int kMaxWaitSeconds = 30;
// How long a closing channel may wait for the bot's answer to its close.
constexpr int kCloseGraceMs = 2000;
} // namespace

WsService::WsService(BotProcessService &botProcess, Clock &clock, QUrl url, WsServiceOptions options, QObject *parent)
    : QObject(parent), m_botProcess(botProcess), m_url(std::move(url)), m_options(std::move(options)),
      m_reconnectTimer(clock.createTimer(this))
{
    QObject::connect(m_reconnectTimer.get(), &Timer::timeout, this, [this] { startAttempt(); });
}

WsService::~WsService()
{
    if (m_channel) {
        m_channel->disconnect(this);
        m_channel->close();
    }
}

QUrl WsService::defaultUrl() { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(kWsPort)); }

void WsService::connect()
{
    if (m_status != WsStatus::disconnected)
        return;
    // A pending reconnect would make a second attempt beside this one.
    m_reconnectTimer->stop();
    startAttempt();
}

void WsService::reconnectNow()
{
    if (m_status != WsStatus::disconnected)
        return;
    m_reconnectTimer->stop();
    m_attempt = 0;
    startAttempt();
}

bool WsService::send(const Json &command)
{
    if (m_status != WsStatus::connected || !m_channel)
        return false;
    m_channel->sendTextMessage(QString::fromUtf8(dumpJson(command)));
    return true;
}

void WsService::startAttempt() { runDetached(doConnect(), QStringLiteral("WS: попытка соединения сорвалась:"), lcWs); }

QCoro::Task<> WsService::doConnect()
{
    setStatus(WsStatus::connecting);
    const quint64 attempt = ++m_attemptId;
    QPointer<WsService> self(this);
    const std::optional<QString> token = co_await m_botProcess.wsToken();
    if (!self || attempt != m_attemptId)
        co_return;

    // The handshake carries the channel token, and the session token follows
    // it: another program on the port gets neither. Its attempt fails as a
    // refused one would.
    const bool peerTrusted = co_await peerIsTheBot();
    if (!self || attempt != m_attemptId)
        co_return;
    if (!peerTrusted) {
        onLost(attempt);
        co_return;
    }

    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // The bot is on loopback; a system proxy must not see the channel or its token.
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);
    socket->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
    m_channel = socket;
    QObject::connect(socket, &QWebSocket::connected, this, [this, attempt] { onConnected(attempt); });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, attempt] { onLost(attempt); });
    // Qt 6.4 names the signal error(); 6.5 renamed it.
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                     [this, attempt](QAbstractSocket::SocketError) { onLost(attempt); });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this, [this, attempt](const QString &text) {
        if (attempt == m_attemptId)
            onRaw(text);
    });
    // Binary frames carry no events: nothing listens to them.

    QNetworkRequest request(m_url);
    if (token)
        request.setRawHeader("X-Quenvale-Token", token->toUtf8());
    socket->open(request);
}

QCoro::Task<bool> WsService::peerIsTheBot()
{
    const auto port = static_cast<std::uint16_t>(m_url.port(kWsPort));
    const std::int64_t botPid = m_botProcess.processId();
    const QString bundled = m_options.bundledBot.isEmpty()
        ? BotProcessService::bundledBotPath(QCoreApplication::applicationDirPath())
        : m_options.bundledBot;
    const std::vector<platform::BotFile> bots = BotProcessService::botFiles(bundled, m_botProcess.developmentFolder());
    // Named: g++ 12 destroys the temporaries of a co_await operand twice.
    auto check = [port, botPid, bots] { return judgeChannelPeer(PeerProbe::system(), port, botPid, bots); };
    const PeerVerdict verdict = co_await runOffThread(std::move(check));
    switch (verdict) {
    case PeerVerdict::trusted:
        co_return true;
    case PeerVerdict::nobodyListens:
        co_return false;
    case PeerVerdict::foreign:
        qCWarning(lcWs).noquote()
            << QStringLiteral("WS: порт %1 занят не ботом лаунчера, соединение не открыто").arg(port);
        co_return false;
    case PeerVerdict::unreadable:
        qCWarning(lcWs).noquote()
            << QStringLiteral("WS: таблица TCP не прочитана, владелец порта %1 не проверен, соединение не открыто")
                   .arg(port);
        co_return false;
    }
    co_return false;
}

void WsService::onConnected(quint64 attempt)
{
    if (attempt != m_attemptId)
        return;
    m_attempt = 0;
    setStatus(WsStatus::connected);
}

void WsService::onLost(quint64 attempt)
{
    // A failed attempt reports itself through several signals; it counts once.
    if (attempt != m_attemptId)
        return;
    ++m_attemptId;
    scheduleReconnect();
}

void WsService::onRaw(const QString &text)
{
    m_outbox.emplace_back(text);
    schedulePublish();
}

void WsService::schedulePublish()
{
    if (m_publishScheduled)
        return;
    m_publishScheduled = true;
    QMetaObject::invokeMethod(this, &WsService::publish, Qt::QueuedConnection);
}

void WsService::publish()
{
    m_publishScheduled = false;
    // A listener may send, or see the channel drop, while this batch goes out:
    // what that adds goes out with the next turn.
    std::vector<std::variant<QString, WsStatus>> batch = std::exchange(m_outbox, {});
    // From the newest back: once the log has all the lines it can show, the
    // older lines are left undecoded.
    std::vector<std::optional<WsEvent>> decoded(batch.size());
    qsizetype shownLines = 0;
    for (std::size_t i = batch.size(); i-- > 0;) {
        const auto *text = std::get_if<QString>(&batch[i]);
        if (!text)
            continue;
        const bool log = isLogFrame(*text);
        if (log && shownLines >= kLogLinesKept) {
            ++m_linesSkipped;
            continue;
        }
        decoded[i] = parseWsFrame(QStringView(*text));
        if (!decoded[i]) {
            // The frame itself may carry secrets: it is not written out.
            qCWarning(lcWs).noquote() << "WS: пропущен нераспознанный кадр";
        } else if (log && isShownLogLine(decoded[i]->data)) {
            ++shownLines;
        }
    }
    QPointer<WsService> self(this);
    for (std::size_t i = 0; i < batch.size() && self; ++i) {
        if (const auto *status = std::get_if<WsStatus>(&batch[i]))
            Q_EMIT statusStream(*status);
        else if (decoded[i])
            Q_EMIT events(*decoded[i]);
    }
}

void WsService::dropChannel()
{
    if (!m_channel)
        return;
    QWebSocket *socket = m_channel;
    m_channel = nullptr;
    socket->disconnect(this);
    // A peer that has closed its end can take no close frame.
    if (socket->state() != QAbstractSocket::ConnectedState
        || socket->error() == QAbstractSocket::RemoteHostClosedError) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Still open (an error that did not end the connection): the normal
    // close, and the socket is freed once the close has gone out.
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kCloseGraceMs, socket, [socket] { socket->abort(); });
    socket->close();
}

void WsService::scheduleReconnect()
{
    dropChannel();
    setStatus(WsStatus::disconnected);
    m_reconnectTimer->stop();
    const int waitSeconds = std::clamp(1 << m_attempt, 1, kMaxWaitSeconds);
    if (m_attempt < kMaxAttemptExponent)
        ++m_attempt;
    m_reconnectTimer->start(Millis(waitSeconds * 1000));
}

void WsService::setStatus(WsStatus status)
{
    m_status = status;
    // Published in turn with the frames: a line read before a drop shows before it.
    m_outbox.emplace_back(status);
    schedulePublish();
}

} // namespace bf
