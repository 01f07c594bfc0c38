#include "scene_graph.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace bf::hostos {

namespace {

// An X server hands OpenGL to a GPU only through direct rendering: DRI3 or
// DRI2 for Mesa's drivers, NV-GLX for NVIDIA's own. Without any of them (Xvfb,
// Xvnc, a display forwarded over ssh) Mesa rasterises in software. One round
// trip; no OpenGL driver is loaded to ask.
bool x11OpenGlIsSoftware(xcb_connection_t *connection)
{
    static constexpr std::array<const char *, 3> kDirect{"DRI3", "DRI2", "NV-GLX"};
    std::array<xcb_query_extension_cookie_t, kDirect.size()> cookies{};
    for (std::size_t i = 0; i < kDirect.size(); ++i)
        cookies[i] = xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(kDirect[i])), kDirect[i]);
    bool direct = false;
    bool answered = true;
    for (const auto cookie : cookies) {
        xcb_query_extension_reply_t *reply = xcb_query_extension_reply(connection, cookie, nullptr);
        if (!reply) {
            answered = false;
            continue;
        }
        direct = direct || reply->present;
        std::free(reply);
    }
    // A server that did not answer is left to Qt's own choice.
    return answered && !direct;
}

} // namespace

void chooseSceneGraph()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    bool software = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
    if (!software) {
        // Wayland and the offscreen platform keep Qt's own choice.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        software = x11 && x11->connection() && x11OpenGlIsSoftware(x11->connection());
    }
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace bf::hostos
