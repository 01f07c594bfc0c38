#pragma once

#include <QObject>

namespace bf {

class LocalizationCubit;
class WsService;

// Keeps the bot's language equal to the UI language: sends "set_language" on
// every connect and on every language change (a change while disconnected is
// dropped; the next connect sends the language of that moment).
class BotLanguageSync : public QObject {
    Q_OBJECT
public:
    BotLanguageSync(WsService &ws, LocalizationCubit &localization, QObject *parent = nullptr);

    // Subscribes once (a second call adds nothing) and sends at once when connected.
    void start();

private:
    void send();

    WsService &m_ws;
    LocalizationCubit &m_localization;
    bool m_started = false;
};

} // namespace bf
