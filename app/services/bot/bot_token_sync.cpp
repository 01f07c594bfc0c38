/*
 * Hands the session's bot token to the bot over the channel. Status and session signals both lead
 * to send(), which skips a token equal to the last one written.
 */
#include "bot_token_sync.h"

#include "services/account/auth_service.h"
#include "services/bot/bot_command.h"
#include "services/bot/ws_service.h"

namespace bf {

BotTokenSync::BotTokenSync(WsService &ws, AuthService &auth, QObject *parent) : QObject(parent), m_ws(ws), m_auth(auth)
{
}

void BotTokenSync::start()
{
    if (m_started)
        return;
    m_started = true;
    connect(&m_ws, &WsService::statusStream, this, [this](WsStatus status) {
        // Every new connection is given the token again.
        m_lastSent.reset();
        if (status == WsStatus::connected)
            send();
    });
    connect(&m_auth, &AuthService::sessionStream, this, [this] { send(); });
    // A channel that was up before the subscription may give no further status signal, so its
    // token goes out here.
    if (m_ws.status() == WsStatus::connected)
        send();
}

void BotTokenSync::send()
{
    const auto &session = m_auth.session();
    if (!session || session->botToken.isEmpty() || session->botToken == m_lastSent)
        return;
    // Remembered only once written, so a token refused while disconnected is tried again at the
    // next call.
    if (m_ws.send(botCommand("set_token", "token", qStringToJson(session->botToken))))
        m_lastSent = session->botToken;
}

} // namespace bf
