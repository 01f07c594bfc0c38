// The application library's entry: the host calls it once with its plug-ins.
#include "start/app_main.h"
#include "core/async/detached.h"
#include "start/host_bridge.h"
#include "core/log.h"

#include <quenvale/host_api.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>

#include <cstdio>

namespace {
// Reads the root element's QML, and all it imports, on the engine's loader
// thread while the application starts here: the root's own load finds it read.
// Nothing is created; the component goes once the read ends.
void preloadRoot(QQmlEngine *engine)
{
    auto *component = new QQmlComponent(engine, QUrl(QString::fromLatin1(bf::kRootQmlUrl)),
                                        QQmlComponent::Asynchronous, engine);
    if (!component->isLoading()) {
        component->deleteLater();
        bf::rootQmlRead().set();
        return;
    }
    QObject::connect(component, &QQmlComponent::statusChanged, component, [component](QQmlComponent::Status status) {
        if (status == QQmlComponent::Loading)
            return;
        component->deleteLater();
        bf::rootQmlRead().set();
    });
}
} // namespace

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
    if (QQmlEngine *engine = services->view->engine()) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        preloadRoot(engine);
    } else {
        bf::rootQmlRead().set(); // nothing to read; setting the root fails and says so
    }
    bf::runDetached(bf::appMain(), QStringLiteral("Запуск: ошибка"), lcApp);
    return 0;
}
