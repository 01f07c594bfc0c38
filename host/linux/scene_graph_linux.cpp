#include "scene_graph_linux.h"
#include "scene_graph.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <strings.h>
#include <sys/socket.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace bf::hostos {

namespace {

// An X server hands OpenGL to a GPU only through direct rendering: DRI3 or
// DRI2 for Mesa's drivers, NV-GLX for NVIDIA's own, and only to a client on a
// local socket. Without any of them (Xvfb, Xvnc), or across TCP (a display
// forwarded over ssh, "host:0"), Mesa rasterises in software. At most one round
// trip; no OpenGL driver is loaded to ask.
bool x11OpenGlIsSoftware(xcb_connection_t *connection)
{
    if (socketIsRemote(xcb_get_file_descriptor(connection)))
        return true;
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

bool mesaEnvTrue(const char *value)
{
    if (!value)
        return false;
    return std::strcmp(value, "1") == 0 || strcasecmp(value, "y") == 0 || strcasecmp(value, "yes") == 0
        || strcasecmp(value, "true") == 0;
}

bool socketIsRemote(int fd)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (fd < 0 || getpeername(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    return address.ss_family == AF_INET || address.ss_family == AF_INET6;
}

void chooseSceneGraph()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    bool software = mesaEnvTrue(std::getenv("LIBGL_ALWAYS_SOFTWARE"));
    if (!software) {
        // Wayland and the offscreen platform keep Qt's own choice.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        software = x11 && x11->connection() && x11OpenGlIsSoftware(x11->connection());
    }
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace bf::hostos
