#include "host_plugins.h"

#include "host_platform.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QUrl>

#include <cstdio>
#include <memory>

bf::host::ScreenRect ScreenGeometryPlugin::availableGeometry()
{
    QScreen *screen = m_view && m_view->screen() ? m_view->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect r = screen->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

double ScreenGeometryPlugin::devicePixelRatio() { return m_view ? m_view->devicePixelRatio() : 1.0; }

bool UrlOpeningPlugin::openUrl(const std::string &url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    return QDesktopServices::openUrl(parsed);
}

QQmlEngine *ViewHostPlugin::engine() { return m_view ? m_view->engine() : nullptr; }

bool ViewHostPlugin::setRootUrl(const std::string &url)
{
    if (!m_view)
        return false;
    m_view->setSource(QUrl(QString::fromStdString(url)));
    if (m_view->status() == QQuickView::Error) {
        for (const auto &e : m_view->errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return false;
    }
    if (!m_revealing && !m_view->isVisible()) {
        // Shown, or it would never be drawn, but unseen until the first frame.
        m_revealing = true;
        bf::hostos::concealWindow(m_view);
        auto once = std::make_shared<QMetaObject::Connection>();
        // Queued by the context object: the frame is swapped on the render thread.
        *once = QObject::connect(m_view, &QQuickWindow::frameSwapped, m_view, [this, once] {
            QObject::disconnect(*once);
            bf::hostos::revealWindow(m_view);
            if (m_firstFrame)
                m_firstFrame();
        });
    }
    m_view->show();
    return true;
}
