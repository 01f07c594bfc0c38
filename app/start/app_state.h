#pragma once

#include <quenvale/host_api.h>

#include <QObject>

#include <QCoroTask>

#include <functional>

namespace bf {

// The root element's state: it listens to the window's events from initState to
// dispose and turns a close click into a stop of the bot, then the window's end.
class AppState final : public QObject, public host::WindowListener {
    Q_OBJECT
public:
    using StopBot = std::function<QCoro::Task<>()>;

    AppState(host::WindowControl *window, StopBot stopBot, QObject *parent = nullptr);
    ~AppState() override;

    void initState();
    void dispose();

    void onWindowEvent(const std::string &eventName) override;
    QCoro::Task<> onWindowClose();

private:
    host::WindowControl *m_window;
    StopBot m_stopBot;
    bool m_listening = false;
    bool m_closing = false;
};

} // namespace bf
