#include "fake_bot.h"

#include "flood.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QProcessEnvironment>
#include <QTcpSocket>

#include <spawn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <utility>

extern char **environ;

namespace fakebot {

namespace {

constexpr qsizetype kMaxHandshakeBytes = 16 * 1024;

QString headerValue(const QByteArray &head, const QByteArray &name)
{
    const QList<QByteArray> lines = head.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        if (line.left(colon).trimmed().toLower() == name)
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return {};
}

void writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n <= 0)
            return;
        data += n;
        size -= n;
    }
}

// The frame as the report keeps it: a token becomes its hash prefix.
Json redacted(Json frame)
{
    if (frame.is_object()) {
        auto it = frame.find("token");
        if (it != frame.end() && it->is_string())
            *it = Report::hashPrefix(QString::fromStdString(it->get<std::string>()));
    }
    return frame;
}

} // namespace

FakeBot::FakeBot(QString folder, QStringList argv, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_argv(std::move(argv)), m_scenario(Scenario::load(m_folder)),
      m_report(m_folder), m_config(m_folder), m_control([this](const Json &c) { return onControl(c); }),
      m_ws(QStringLiteral("fake_bot"), QWebSocketServer::NonSecureMode),
      m_logFlood([this](const Json &event) { broadcast(event); })
{
    m_config.load();
    // Keys the scenario names are refused; read live so the control port can change them.
    m_config.addValidator([this](const std::string &, const std::string &key, const Json &) -> QString {
        const Json &refused = m_scenario.value("refuse_keys");
        if (refused.is_array() && std::find(refused.begin(), refused.end(), Json(key)) != refused.end())
            return QStringLiteral("refused by the scenario");
        return {};
    });
    registerBuiltInCommands();
    connect(&m_tcp, &QTcpServer::newConnection, this, &FakeBot::onTcpConnection);
    connect(&m_ws, &QWebSocketServer::newConnection, this, &FakeBot::onClient);
    connect(&m_work, &QTimer::timeout, this, &FakeBot::workTick);
    connect(&m_alive, &QTimer::timeout, this, &FakeBot::aliveTick);
    m_alive.start(int(std::clamp<qint64>(m_scenario.number("alive_ms", 30'000), 10, 60'000)));
}

// The accepted clients are this side's to free: the channel's server never
// owns them. They go first, while the members their handlers touch are still
// there, and those handlers must not run while they go.
FakeBot::~FakeBot()
{
    const auto clients = std::exchange(m_clients, {});
    for (const auto &client : clients) {
        if (!client)
            continue;
        client->disconnect(this);
        delete client.data();
    }
}

void FakeBot::registerCommand(const std::string &name, CommandHandler handler)
{
    m_handlers.insert(QString::fromStdString(name), std::move(handler));
}

void FakeBot::registerBuiltInCommands()
{
    registerCommand("start", [this](QWebSocket *, const Json &) {
        m_running = true;
        m_work.start(m_workIntervalMs);
        broadcast(stateEvent());
    });
    registerCommand("stop", [this](QWebSocket *, const Json &) {
        m_running = false;
        m_work.stop();
        broadcast(Json{{"event", "stopped"}});
        // Stopped by the user: no stop reason to explain.
        broadcast(stateEvent());
    });
    registerCommand("get_config", [this](QWebSocket *client, const Json &) { sendConfig(client, Json::object()); });
    registerCommand("set_config", [this](QWebSocket *client, const Json &command) {
        m_config.setWriteFails(m_scenario.flag("config_write_fails"));
        Json rejected = m_config.apply(command, generation());
        if (!m_config.save())
            rejected["config.json"] = "config.json could not be written";
        sendConfig(client, rejected);
    });
    registerCommand("set_token", [this](QWebSocket *, const Json &command) {
        if (command.contains("token") && command["token"].is_string())
            m_lastToken = QString::fromStdString(command["token"].get<std::string>());
    });
    registerCommand("set_language", [this](QWebSocket *, const Json &command) {
        if (command.contains("lang") && command["lang"].is_string())
            m_language = QString::fromStdString(command["lang"].get<std::string>());
    });
}

bool FakeBot::start()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    m_expectedToken = env.value(QStringLiteral("BF_WS_TOKEN"));
    m_language = env.value(QStringLiteral("BF_LANG"));
    bool portOk = false;
    m_port = env.value(QStringLiteral("BF_WS_PORT"), QStringLiteral("8765")).toUShort(&portOk);
    if (!portOk)
        m_port = 8765;
    if (!m_control.listen())
        return false;

    QStringList names = env.keys();
    std::sort(names.begin(), names.end());
    Json envNames = Json::array();
    for (const QString &n : names)
        envNames.push_back(n.toStdString());
    Json argv = Json::array();
    for (const QString &a : m_argv)
        argv.push_back(a.toStdString());
    Json start{{"type", "start"},
               {"pid", QCoreApplication::applicationPid()},
               {"argv", argv},
               {"cwd", QDir::currentPath().toStdString()},
               {"env", envNames},
               {"ws_port", m_port},
               {"lang", m_language.toStdString()},
               {"control_port", m_control.port()}};
    if (!m_expectedToken.isEmpty())
        start["ws_token"] = Report::hashPrefix(m_expectedToken);
    const QString botToken = env.value(QStringLiteral("BF_BOT_TOKEN"));
    if (!botToken.isEmpty())
        start["bot_token"] = Report::hashPrefix(botToken);
    m_report.write(start);

    const QByteArray banner = "\x1b[32mfake bot\x1b[0m started\n";
    writeAll(1, banner.constData(), banner.size());
    const QByteArray warn = "fake bot: no emulator attached\n";
    writeAll(2, warn.constData(), warn.size());

    if (m_scenario.flag("spawn_grandchild"))
        spawnGrandchild();
    if (m_scenario.flag("spawn_tree"))
        spawnTree();
    if (const qint64 bytes = m_scenario.number("flood_bytes", 0); bytes > 0) {
        flood(bytes);
        if (m_scenario.flag("flood_exit")) {
            exitWith(0);
            return true;
        }
    }
    return listenChannel();
}

bool FakeBot::listenChannel()
{
    // Loopback only: the channel is never reachable from another machine.
    const bool ok = m_tcp.listen(QHostAddress::LocalHost, m_port);
    m_report.write(Json{{"type", ok ? "listening" : "listen_failed"}, {"port", m_port}});
    return ok;
}

void FakeBot::onTcpConnection()
{
    while (QTcpSocket *socket = m_tcp.nextPendingConnection()) {
        if (m_scenario.text("hang") == QLatin1String("handshake")) {
            // Accepted and never answered: the launcher must not wait on it forever.
            m_report.write(Json{{"type", "handshake"}, {"accepted", false}, {"reason", "hang"}});
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            m_hungHandshakes.append(socket);
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onHandshakeBytes(socket); });
    }
}

void FakeBot::onHandshakeBytes(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(kMaxHandshakeBytes + 1);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > kMaxHandshakeBytes)
            socket->abort();
        return;
    }
    const QString token = headerValue(head.left(end), "x-quenvale-token");
    QString refusal;
    if (m_scenario.flag("reject_handshake"))
        refusal = QStringLiteral("scenario");
    else if (!m_expectedToken.isEmpty() && token.isEmpty())
        refusal = QStringLiteral("missing");
    else if (!m_expectedToken.isEmpty() && token != m_expectedToken)
        refusal = QStringLiteral("wrong");

    Json line{{"type", "handshake"}, {"accepted", refusal.isEmpty()}};
    if (!token.isEmpty())
        line["token"] = Report::hashPrefix(token);
    if (!refusal.isEmpty())
        line["reason"] = refusal.toStdString();
    m_report.write(line);

    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    if (!refusal.isEmpty()) {
        socket->write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        return;
    }
    m_ws.handleConnection(socket);
}

void FakeBot::onClient()
{
    while (QWebSocket *client = m_ws.nextPendingConnection()) {
        m_clients.append(client);
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString &text) { onFrame(client, text); });
        connect(client, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &data) {
            m_report.write(Json{{"type", "binary"}, {"size", data.size()}});
        });
        // Emitted when the client's close frame arrives (or this side closes,
        // which the fake bot never does): an aborted connection has none.
        auto closeFrame = std::make_shared<bool>(false);
        connect(client, &QWebSocket::aboutToClose, this, [closeFrame] { *closeFrame = true; });
        connect(client, &QWebSocket::disconnected, this, [this, client, closeFrame] {
            m_clients.removeAll(client);
            Json line{{"type", "disconnected"}, {"close_frame", *closeFrame}};
            if (*closeFrame)
                line["close_code"] = int(client->closeCode());
            m_report.write(line);
            client->deleteLater();
        });
        if (m_scenario.text("hang") == QLatin1String("silent"))
            continue;
        sendEvent(client, stateEvent());
    }
}

void FakeBot::onFrame(QWebSocket *client, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    Json frame = Json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    // The wire text as it came, unless it carries a token.
    if (frame.is_object() && frame.contains("token"))
        m_report.write(Json{{"type", "frame"}, {"frame", redacted(frame)}});
    else
        m_report.write(Json{{"type", "frame"}, {"raw", text.toStdString()}});
    if (m_scenario.text("hang") == QLatin1String("silent"))
        return;
    const Json *cmd = frame.is_object() && frame.contains("cmd") ? &frame["cmd"] : nullptr;
    if (!cmd || !cmd->is_string()) {
        sendEvent(client, Json{{"event", "log"}, {"level", "ERROR"}, {"msg", "frame without a command"}});
        return;
    }
    const QString name = QString::fromStdString(cmd->get<std::string>());
    auto handler = m_handlers.constFind(name);
    if (handler == m_handlers.constEnd()) {
        sendEvent(client,
                  Json{{"event", "log"}, {"level", "WARNING"}, {"msg", "unknown command " + name.toStdString()}});
        return;
    }
    (*handler)(client, frame);
}

void FakeBot::sendEvent(QWebSocket *client, const Json &event)
{
    if (client)
        client->sendTextMessage(QString::fromStdString(event.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void FakeBot::broadcast(const Json &event)
{
    for (const auto &client : std::as_const(m_clients))
        sendEvent(client, event);
}

BotGeneration FakeBot::generation() const
{
    return BotGeneration::fromScenario(m_scenario.value("legacy_config"), m_scenario.value("omit_sections"),
                                       m_scenario.value("omit_fields"));
}

Json FakeBot::stateEvent() const
{
    // The state machine's names, as the real bot reports them.
    Json state{{"event", "state"},
               {"state", m_running ? "RUN_TASK" : "IDLE"},
               {"running", m_running},
               {"cycles", m_cycles},
               {"errors", 0}};
    if (m_running)
        state["current_task"] = "arena";
    return state;
}

void FakeBot::sendConfig(QWebSocket *client, const Json &rejected)
{
    if (m_scenario.flag("config_silent"))
        return;
    Json event{{"event", "config"}};
    const Json wire = m_config.wire(generation());
    for (auto it = wire.begin(); it != wire.end(); ++it)
        event[it.key()] = it.value();
    if (!rejected.empty())
        event["rejected"] = rejected;
    const qint64 delay = m_scenario.number("config_delay_ms", 0);
    if (delay <= 0) {
        sendEvent(client, event);
        return;
    }
    QPointer<QWebSocket> target(client);
    QTimer::singleShot(int(delay), this, [this, target, event] { sendEvent(target, event); });
}

void FakeBot::sendGarbage(QWebSocket *client)
{
    if (!client)
        return;
    for (const char *text : {"[1,2,3]", "{\"no_event\":1}", "{\"event\":42}", "not json at all", ""})
        client->sendTextMessage(QString::fromUtf8(text));
    client->sendBinaryMessage(QByteArray("\x00\x01\x02", 3));
    sendEvent(client, Json{{"event", "state"}, {"running", "yes"}, {"cycles", "3"}, {"errors", nullptr}});
}

void FakeBot::workTick()
{
    ++m_cycles;
    broadcast(Json{{"event", "log"},
                   {"time", QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString()},
                   {"level", "INFO"},
                   {"msg", "cycle " + std::to_string(m_cycles)}});
    broadcast(stateEvent());
}

void FakeBot::aliveTick()
{
    // A running bot reports at every cycle already.
    if (m_running || m_scenario.text("hang") == QLatin1String("silent"))
        return;
    broadcast(stateEvent());
}

void FakeBot::spawnGrandchild() { spawnHelper("--grandchild", "grandchild_spawned"); }

void FakeBot::spawnTree()
{
    spawnHelper(m_scenario.flag("orphan_tree") ? "--orphaning-tree-child" : "--tree-child", "tree_spawned");
}

void FakeBot::spawnHelper(const char *role, const char *reported)
{
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray folder = m_folder.toLocal8Bit();
    char *args[] = {const_cast<char *>(program.constData()), const_cast<char *>(role),
                    const_cast<char *>(folder.constData()), nullptr};
    pid_t pid = 0;
    // Same process group as this bot, as a helper process of the real bot would be.
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, args, environ) == 0)
        m_report.write(Json{{"type", reported}, {"pid", pid}});
}

void FakeBot::flood(qint64 bytes)
{
    generateFlood(bytes, [](int stream, const char *data, qsizetype size) { writeAll(stream, data, size); });
}

void FakeBot::exitWith(int code)
{
    m_report.write(Json{{"type", "exit"}, {"code", code}});
    if (code == 0) {
        // Queued: before the event loop runs, exit() alone would be lost.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        return;
    }
    // A crash: no clean-up, no flushing of anything but the report.
    std::_Exit(code);
}

bool FakeBot::onControl(const Json &command)
{
    const std::string what = command.value("do", "");
    if (what == "exit") {
        const int code = command.value("code", 0);
        const int after = command.value("after_ms", 0);
        QTimer::singleShot(after, this, [this, code] { exitWith(code); });
    } else if (what == "drop") {
        // A copy: an aborted client leaves m_clients at once.
        const auto clients = m_clients;
        for (const auto &client : clients)
            if (client)
                client->abort();
        for (const auto &socket : std::exchange(m_hungHandshakes, {}))
            if (socket)
                socket->abort();
    } else if (what == "send") {
        for (const auto &client : std::as_const(m_clients)) {
            if (!client)
                continue;
            if (command.contains("text") && command["text"].is_string())
                client->sendTextMessage(QString::fromStdString(command["text"].get<std::string>()));
            else if (command.contains("binary") && command["binary"].is_string())
                client->sendBinaryMessage(QByteArray::fromStdString(command["binary"].get<std::string>()));
            else if (command.contains("event"))
                sendEvent(client, command["event"]);
        }
    } else if (what == "config_event") {
        // The configuration changed on the bot's side (its own file or menu):
        // every client gets it unasked, with `rejected` when the command has one.
        if (command.contains("change"))
            m_config.apply(command["change"], generation());
        const Json rejected = command.value("rejected", Json::object());
        for (const auto &client : std::as_const(m_clients))
            sendConfig(client, rejected);
    } else if (what == "garbage") {
        for (const auto &client : std::as_const(m_clients))
            sendGarbage(client);
    } else if (what == "set") {
        m_scenario.merge(command.value("scenario", Json::object()));
    } else if (what == "spawn_grandchild") {
        spawnGrandchild();
    } else if (what == "spawn_tree") {
        spawnTree();
    } else if (what == "crash") {
        // Killed by the signal, without a core file, once this command is answered.
        QTimer::singleShot(50, this, [this] {
            m_report.write(Json{{"type", "crash"}});
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
            std::signal(SIGSEGV, SIG_DFL);
            std::raise(SIGSEGV);
        });
    } else if (what == "flood") {
        flood(command.value("bytes", qint64(0)));
    } else if (what == "work_rate") {
        // How many log lines a second the work loop writes (each with a state event).
        const qint64 lines = command.value("lines_per_second", qint64(0));
        if (lines <= 0 || lines > 1000)
            return false;
        m_workIntervalMs = int(1000 / lines);
        if (m_work.isActive())
            m_work.start(m_workIntervalMs);
    } else if (what == "log_flood") {
        m_logFlood.start(command.value("rate", qint64(0)), command.value("duration_ms", qint64(0)));
    } else if (what == "print") {
        // Raw console output, escape sequences and missing line ends included.
        const std::string text = command.value("text", "");
        writeAll(command.value("stream", 1) == 2 ? 2 : 1, text.data(), qsizetype(text.size()));
    } else if (what == "stop_listening") {
        m_tcp.close();
    } else if (what == "listen") {
        return m_tcp.isListening() || listenChannel();
    } else {
        return false;
    }
    return true;
}

} // namespace fakebot
