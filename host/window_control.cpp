#include "window_control.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

WindowControlPlugin::WindowControlPlugin(QQuickView *view) : QObject(view), m_view(view), m_watched(view)
{
    view->installEventFilter(this);
}

void WindowControlPlugin::setTitle(const std::string &title)
{
    if (m_view)
        m_view->setTitle(QString::fromStdString(title));
}

void WindowControlPlugin::setSize(int width, int height)
{
    // QWindow sizes are in device-independent pixels; resize keeps the position.
    if (m_view)
        m_view->resize(width, height);
}

void WindowControlPlugin::setMinimumSize(int width, int height)
{
    if (m_view)
        m_view->setMinimumSize(QSize(width, height));
}

void WindowControlPlugin::setPreventClose(bool prevent) { m_preventClose = prevent; }

void WindowControlPlugin::addListener(bf::host::WindowListener *listener)
{
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void WindowControlPlugin::removeListener(bf::host::WindowListener *listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void WindowControlPlugin::destroy()
{
    if (m_destroyed)
        return;
    beginClosing();
    m_destroyed = true;
    m_listeners.clear();
    if (m_view)
        m_view->hide();
    // The message loop ends with the window; the view itself is freed by main
    // after the loop, when no QML code can run any more.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

void WindowControlPlugin::beginClosing()
{
    if (auto handler = std::exchange(m_closing, nullptr))
        handler();
}

bool WindowControlPlugin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Close && !m_destroyed) {
        if (m_preventClose) {
            event->ignore();
            // A listener stops the application and then destroys the window.
            if (!m_listeners.empty())
                beginClosing();
            // Copy: a listener may remove itself while being told.
            const auto listeners = m_listeners;
            for (auto *listener : listeners)
                listener->onWindowEvent("close");
            return true;
        }
        beginClosing();
    }
    return QObject::eventFilter(watched, event);
}
