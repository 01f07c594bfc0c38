// The application library's entry: the host calls it once with its plug-ins.
#include "core/async/detached.h"
#include "core/log.h"
#include "shared/ui/qml_theme.h"
#include "start/app_main.h"
#include "start/host_bridge.h"

#include <quenvale/host_api.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdio>

namespace {
// The window takes the theme's colours before the root is in it: a colour set
// on a window with items in it goes down the whole tree, once per colour. The
// theme is made here rather than by the root's creation, in the same turn of
// the event loop, so what the root sets on it still shows at once.
class ThemedViewHost final : public bf::host::ViewHost {
public:
    explicit ThemedViewHost(bf::host::ViewHost *host) : m_host(host) {}
    QQmlEngine *engine() override { return m_host->engine(); }
    QQuickWindow *window() override { return m_host->window(); }
    bool setRootUrl(const std::string &url) override
    {
        QQmlEngine *engine = m_host->engine();
        QQuickWindow *window = m_host->window();
        // Registered by the root's read; without it the root styles the window itself.
        const int id = qmlTypeId("Quenvale", 1, 0, "Theme");
        if (engine && window && id >= 0) {
            if (auto *theme = engine->singletonInstance<QmlTheme *>(id))
                theme->styleWindow(window);
        }
        return m_host->setRootUrl(url);
    }

private:
    bf::host::ViewHost *m_host;
};

// Reads the root element's QML, and all it imports, on the engine's loader
// thread while the application starts here: the root's own load finds it read.
// Nothing is created; the component goes once the read ends.
void preloadRoot(QQmlEngine *engine)
{
    auto *component =
        new QQmlComponent(engine, QUrl(QString::fromLatin1(bf::kRootQmlUrl)), QQmlComponent::Asynchronous, engine);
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
    static ThemedViewHost view(services->view);
    bf::host::HostServices withView = *services;
    withView.view = &view;
    bf::setHostServices(withView);
    if (QQmlEngine *engine = services->view->engine()) {
        // The host puts it in before its engine's loader thread starts reading:
        // a path added while that thread reads the list races with it.
        if (!engine->importPathList().contains(QLatin1String("qrc:/qt/qml")))
            engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        preloadRoot(engine);
    } else {
        bf::rootQmlRead().set(); // nothing to read; setting the root fails and says so
    }
    bf::runDetached(bf::appMain(), QStringLiteral("Запуск: ошибка"), lcApp);
    return 0;
}
