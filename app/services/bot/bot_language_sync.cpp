/*
 * Sends the UI language tag to the bot over the channel; both triggers, a connected status and a
 * localization change, end in the same send().
 */
#include "bot_language_sync.h"

#include "core/language/app_language.h"
#include "core/language/localization_cubit.h"
#include "services/bot/bot_command.h"
#include "services/bot/ws_service.h"

namespace bf {

BotLanguageSync::BotLanguageSync(WsService &ws, LocalizationCubit &localization, QObject *parent)
    : QObject(parent), m_ws(ws), m_localization(localization)
{
}

void BotLanguageSync::start()
{
    if (m_started)
        return;
    m_started = true;
    connect(&m_ws, &WsService::statusStream, this, [this](WsStatus status) {
        if (status == WsStatus::connected)
            send();
    });
    connect(&m_localization, &CubitBase::changed, this, [this] { send(); });
    // A channel that connected before start() may give no further connected status, so the current
    // one is checked here.
    if (m_ws.status() == WsStatus::connected)
        send();
}

void BotLanguageSync::send()
{
    m_ws.send(botCommand("set_language", "lang", qStringToJson(languageTag(m_localization.state()))));
}

} // namespace bf
