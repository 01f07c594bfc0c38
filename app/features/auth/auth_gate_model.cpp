#include "auth_gate_model.h"

#include "core/async/first_screen_drawn.h"
#include "core/log.h"

#include <QQuickWindow>

namespace {
void onceAfterNextFrame(QQuickWindow *window, QObject *context, std::function<void()> run)
{
    auto fired = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, context,
        [fired, connection, run] {
        if (*fired)
            return;
        *fired = true;
        QObject::disconnect(*connection);
        run();
        },
        Qt::QueuedConnection);
    window->update();
}
} // namespace

// How long the splash stays at least.
constexpr int kSplashHoldMs = 300;

AuthGateModel::AuthGateModel(QObject *parent) : QObject(parent)
{
    m_splashHold.setSingleShot(true);
    m_splashHold.setInterval(kSplashHoldMs);
    connect(&m_splashHold, &QTimer::timeout, this, &AuthGateModel::splashHeldChanged);
}

void AuthGateModel::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
    if (m_window && !m_firstFrameSeen)
        onceAfterNextFrame(m_window, this, [this] { afterFirstFrame(); });
    if (m_window && !m_pendingScreen.isEmpty())
        screenShown(std::exchange(m_pendingScreen, QString()));
}

void AuthGateModel::afterFirstFrame()
{
    if (m_firstFrameSeen)
        return;
    m_firstFrameSeen = true;
    // Queued behind the screen's own first-frame work (its console line and
    // firstScreenDrawn()), so that what the hook starts never comes before it.
    QMetaObject::invokeMethod(this, &AuthGateModel::firstFrameShown, Qt::QueuedConnection);
}

void AuthGateModel::screenShown(const QString &screen)
{
    if (screen == QLatin1String("splash") && !m_splashHold.isActive()) {
        m_splashHold.start();
        Q_EMIT splashHeldChanged();
    }
    if (!m_window) {
        m_pendingScreen = screen; // shown before the view had its window
        return;
    }
    onceAfterNextFrame(m_window, this, [screen] {
        qCDebug(lcStartup).noquote() << "first-frame" << screen;
        // The splash is no screen of its own: what waits for the first
        // screen waits for the one after it.
        if (screen != QLatin1String("splash"))
            bf::firstScreenDrawn().set();
    });
}
