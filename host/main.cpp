// launcher_bf: creates the application object and the main window with its QML
// engine, registers the native plug-ins and hands over to the application.
#include "app_loader.h"
#include "host_platform.h"
#include "host_plugins.h"
#include "module_preload.h"
#include "scene_graph.h"
#include "single_instance.h"
#include "update_recovery.h"
#include "window_control.h"

#include "platform/launcher_update_helper.h"
#include "platform/secure_store.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickView>
#include <QStandardPaths>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Start-up milestones for the start-up benchmark (debug, off unless asked for).
Q_LOGGING_CATEGORY(lcStartup, "quenvale.startup", QtWarningMsg)

namespace {
QString perUserDataDir()
{
#ifdef Q_OS_WIN
    const QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    const QString path = base + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName();
    QDir().mkpath(path);
    return path;
}
} // namespace

int main(int argc, char *argv[])
{
    qCDebug(lcStartup, "host: main");
    const std::shared_ptr<void> prepared = bf::hostos::prepareProcess();
    const bf::hostos::DataFolderNames names = bf::hostos::dataFolderNames();
    QCoreApplication::setOrganizationName(names.company);
    QCoreApplication::setApplicationName(names.product);
    QCoreApplication::setApplicationVersion(QStringLiteral(BF_HOST_VERSION));
    QGuiApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(BF_PRODUCT_NAME));
    const std::shared_ptr<void> warm = bf::hostos::warmUp();
    qCDebug(lcStartup, "host: application object");

    // An update helper replacing this installation holds its lock: a launcher
    // started meanwhile waits instead of running half-copied files, and then
    // runs the installed release anew, never its own, perhaps old, self. One
    // that a helper left unfinished is rolled back first, and the restored
    // release runs anew likewise.
    const QString installFolder = QCoreApplication::applicationDirPath();
    const bf::host::UpdateRecovery recovery = bf::host::recoverUnfinishedUpdate(installFolder);
    if (recovery == bf::host::UpdateRecovery::restored) {
        const QString executable = QCoreApplication::applicationFilePath();
        if (bf::hostos::startAnew(executable, argc, argv))
            return 0;
        std::fprintf(stderr, "launcher_bf: not started anew after the rollback: %s\n", qPrintable(executable));
        return 1;
    }
    if (recovery == bf::host::UpdateRecovery::helperAtWork) {
        const QString executable = QCoreApplication::applicationFilePath();
        if (!bf::platform::waitForLauncherUpdateLock(installFolder, 120000)) {
            // The helper starts the launcher when it is done.
            std::fprintf(stderr, "launcher_bf: an update is still being installed; it starts the launcher\n");
            return 0;
        }
        if (bf::hostos::startAnew(executable, argc, argv))
            return 0;
        std::fprintf(stderr, "launcher_bf: not started anew after the update: %s\n", qPrintable(executable));
        return 1;
    }

    SingleInstance instance(QCoreApplication::applicationFilePath());
    if (instance.claim() == SingleInstance::Claim::HandedOver)
        return 0;
    const std::shared_ptr<void> session = bf::hostos::startSession();

    // From here the library, then the plug-ins of the first screens, load on a
    // thread while the window is made. Making the window starts the engine's
    // loader thread, which waits for the load to end; loaded after the window,
    // the library waited longer, on the type registry that the loader thread
    // holds while it registers Qt Quick's types.
    BackgroundLoad loading(QCoreApplication::applicationDirPath());
    bf::hostos::chooseSceneGraph();
    // Hidden until the application has put its root element in and the first
    // frame is drawn, so nobody sees an empty window.
    auto *view = new QQuickView;
    view->setTitle(QStringLiteral(BF_PRODUCT_NAME));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setGeometry(10, 10, 1280, 720);
    view->setColor(Qt::black);
    instance.attachWindow(view);
    bf::hostos::decorateWindow(view);

    qCDebug(lcStartup, "host: window");
    // The engine's loader thread reads the Qt Quick modules meanwhile.
    preloadQtQuickModules(view->engine());
    loading.setModuleDirectories(moduleDirectories(view->engine()));

    QString error;
    const BfAppEntry entry = loading.waitForEntry(&error);
    if (!entry) {
        delete view;
        bf::host::reportDamagedInstallation(error);
        return 1;
    }
    qCDebug(lcStartup, "host: application library loaded");
    auto secureStore = bf::platform::createSecureStore(perUserDataDir());
    qCDebug(lcStartup, "host: secure store");
    ScreenGeometryPlugin screenGeometry(view);
    UrlOpeningPlugin urlOpening;
    auto *windowControl = new WindowControlPlugin(view);
    windowControl->setClosingHandler([&instance] { instance.beginClose(); });
    ViewHostPlugin viewHost(view, [&instance] {
        qCDebug(lcStartup, "host: first frame presented");
        instance.windowShown();
    });

    bf::host::HostServices services;
    services.secureStore = secureStore.get();
    services.screenGeometry = &screenGeometry;
    services.urlOpening = &urlOpening;
    services.windowControl = windowControl;
    services.view = &viewHost;

    const std::vector<std::string> args = bf::hostos::entryArguments(argc, argv);
    std::vector<const char *> argvUtf8;
    argvUtf8.reserve(args.size());
    for (const auto &a : args)
        argvUtf8.push_back(a.c_str());

    if (entry(&services, static_cast<int>(argvUtf8.size()), argvUtf8.data()) != 0) {
        delete view;
        return 1;
    }
    qCDebug(lcStartup, "host: entry returned");
    const int code = QGuiApplication::exec();
    // Objects whose deletion was asked for as the loop ended (a stopped bot's
    // process among them) go now; the loop would have freed them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete view;
    return code;
}
