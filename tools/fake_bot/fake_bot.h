#pragma once

#include "config_store.h"
#include "control_server.h"
#include "log_flood.h"
#include "report.h"
#include "scenario.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <functional>

namespace fakebot {

using Json = nlohmann::ordered_json;

// The bot side of the channel: a WebSocket server on 127.0.0.1 at BF_WS_PORT
// that checks X-Quenvale-Token against BF_WS_TOKEN (HTTP 401 when it is
// missing or wrong), answers every command with one handler each, runs a
// simulated work loop, keeps config.json, and does what the scenario and the
// control port ask.
class FakeBot : public QObject {
    Q_OBJECT
public:
    using CommandHandler = std::function<void(QWebSocket *client, const Json &command)>;

    FakeBot(QString folder, QStringList argv, QObject *parent = nullptr);
    ~FakeBot() override;

    // Starts everything; false when the control port or the channel cannot be opened.
    bool start();

    // One handler per command name; a later registration replaces an earlier one.
    void registerCommand(const std::string &name, CommandHandler handler);
    ConfigStore &configStore() { return m_config; }
    Scenario &scenario() { return m_scenario; }

private:
    void registerBuiltInCommands();
    bool listenChannel();
    void onTcpConnection();
    void onHandshakeBytes(QTcpSocket *socket);
    void onClient();
    void onFrame(QWebSocket *client, const QString &text);
    bool onControl(const Json &command);

    void sendEvent(QWebSocket *client, const Json &event);
    void broadcast(const Json &event);
    Json stateEvent() const;
    BotGeneration generation() const;
    void sendConfig(QWebSocket *client, const Json &rejected);
    void sendGarbage(QWebSocket *client);
    void workTick();
    void aliveTick();
    void spawnGrandchild();
    void spawnTree();
    // This program again as `role` in the bot folder, reported as `reported`.
    void spawnHelper(const char *role, const char *reported);
    void flood(qint64 bytes);
    void exitWith(int code);

    QString m_folder;
    QStringList m_argv;
    Scenario m_scenario;
    Report m_report;
    ConfigStore m_config;
    ControlServer m_control;
    QTcpServer m_tcp;
    QWebSocketServer m_ws;
    QList<QPointer<QWebSocket>> m_clients;
    QList<QPointer<QTcpSocket>> m_hungHandshakes;
    QHash<QString, CommandHandler> m_handlers;
    QTimer m_work;
    // A sign of life while no task runs, as the real bot's idle loop gives:
    // the launcher's hang watch takes a silent bot for a hung one.
    QTimer m_alive;
    // The tick of the simulated work loop while the bot runs (control: work_rate).
    int m_workIntervalMs = 500;
    LogFlood m_logFlood;
    QString m_expectedToken;
    quint16 m_port = 0;
    bool m_running = false;
    qint64 m_cycles = 0;
    QString m_lastToken;
    QString m_language;
};

} // namespace fakebot
