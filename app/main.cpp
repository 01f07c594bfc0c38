// The application library's entry: the host calls it once with its plug-ins.
#include "start/app_main.h"
#include "core/async/detached.h"
#include "start/host_bridge.h"
#include "core/log.h"

#include <quenvale/host_api.h>

#include <QQmlEngine>
#include <QQuickStyle>

#include <cstdio>

extern "C" Q_DECL_EXPORT int quenvale_app_main(const bf::host::HostServices *services, int argc,
                                               const char *const *argv)
{
    (void)argc; // the application reads none of its arguments
    (void)argv;
    if (!services || services->version != bf::host::kHostApiVersion || !services->view) {
        std::fprintf(stderr, "app: host interface version mismatch\n");
        return 1;
    }
    bf::setHostServices(*services);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (QQmlEngine *engine = services->view->engine())
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    bf::runDetached(bf::appMain(), QStringLiteral("Запуск: ошибка"), lcApp);
    return 0;
}
