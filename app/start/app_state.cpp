/*
 * Two paths, the window's close event and the orderly close hook, lead to onWindowClose, where the
 * first call stops the bot and destroys the window. initState opens both paths; dispose, which the
 * destructor also runs, shuts them.
 */
#include "app_state.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "start/app_close.h"

#include <QPointer>

namespace bf {

AppState::AppState(host::WindowControl *window, StopBot stopBot, QObject *parent)
    : QObject(parent), m_window(window), m_stopBot(std::move(stopBot))
{
}

AppState::~AppState() { dispose(); }

void AppState::initState()
{
    // A repeated call adds no second listener; without a window the hook stays unset too.
    if (m_listening || !m_window)
        return;
    m_window->addListener(this);
    m_listening = true;
    // A launcher update ends the launcher through the same close.
    setOrderlyClose([this] { return onWindowClose(); });
}

void AppState::dispose()
{
    if (!m_listening)
        return;
    m_window->removeListener(this);
    m_listening = false;
    // The hook's lambda holds this, so it must not outlive the object.
    setOrderlyClose({});
}

void AppState::onWindowEvent(const std::string &eventName)
{
    if (eventName != "close")
        return;
    runDetached(onWindowClose(), QStringLiteral("Закрытие окна: ошибка"), lcApp);
}

QCoro::Task<> AppState::onWindowClose()
{
    // A second click while the bot stops changes nothing: one stop, one destroy.
    if (m_closing)
        co_return;
    m_closing = true;
    QPointer<AppState> self(this);
    // Copied before the wait, so the code after it reads no member.
    host::WindowControl *window = m_window;
    try {
        if (m_stopBot)
            co_await m_stopBot();
    } catch (...) {
        // A failed stop is only logged: the window still goes.
        qCWarning(lcApp).noquote() << "Закрытие окна: остановка бота не удалась" << currentExceptionText();
    }
    if (window)
        window->destroy();
    (void)self;
}

} // namespace bf
