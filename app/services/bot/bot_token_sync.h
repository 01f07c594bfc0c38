#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace bf {

class AuthService;
class WsService;

// Keeps the bot's backend token equal to the session's: sends "set_token" on
// every connect and whenever the token changes; nothing once the session has
// ended (the bot keeps the last token it was given).
class BotTokenSync : public QObject {
    Q_OBJECT
public:
    BotTokenSync(WsService &ws, AuthService &auth, QObject *parent = nullptr);

    // Subscribes once (a second call adds nothing) and sends at once when connected.
    void start();

private:
    void send();

    WsService &m_ws;
    AuthService &m_auth;
    std::optional<QString> m_lastSent;
    bool m_started = false;
};

} // namespace bf
