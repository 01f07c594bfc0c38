#include "module_preload.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

void preloadQtQuickModules(QQmlEngine *engine)
{
    // The engine's import paths are read by its loader thread from here on, and
    // changing them while it reads races with it: the modules compiled into
    // resources go in first.
    engine->addImportPath(QLatin1String(kResourceImportPath));
    auto *component = new QQmlComponent(engine,
                                        QUrl(QStringLiteral("qrc:/qt/qml/QuenvaleHost/preload/ModulePreload.qml")),
                                        QQmlComponent::Asynchronous, engine);
    // A module that fails here fails the application's own load too, which says why.
    if (!component->isLoading()) {
        component->deleteLater();
        return;
    }
    QObject::connect(component, &QQmlComponent::statusChanged, component, [component](QQmlComponent::Status status) {
        if (status != QQmlComponent::Loading)
            component->deleteLater();
    });
}

QStringList moduleDirectories(const QQmlEngine *engine)
{
    QStringList directories;
    for (const QString &path : engine->importPathList()) {
        // Plug-ins are files on disk: a resource path holds none.
        if (!path.startsWith(QLatin1Char(':')) && !path.startsWith(QLatin1String("qrc:")))
            directories << path;
    }
    return directories;
}

namespace {
// The modules of the preload file and those their own files import, in the
// order the loader thread reaches them.
constexpr const char *kModules[] = {"QtQml/WorkerScript"};

// The plug-in names a module's qmldir file lists ("[optional] plugin <name> [<path>]").
QStringList pluginNames(const QString &qmldirPath)
{
    QFile file(qmldirPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        const qsizetype at = words.indexOf("plugin");
        // Only the plain form: a plug-in in a directory of its own is left to the engine.
        if ((at == 0 || (at == 1 && words[0] == "optional")) && words.size() == at + 2)
            names << QString::fromUtf8(words[at + 1]);
    }
    return names;
}
} // namespace

void loadQtQuickPlugins(const QStringList &directories)
{
    for (const char *module : kModules) {
        for (const QString &directory : directories) {
            const QString moduleDir = directory + QLatin1Char('/') + QLatin1String(module);
            const QString qmldir = moduleDir + QLatin1String("/qmldir");
            if (!QFile::exists(qmldir))
                continue;
            for (const QString &name : pluginNames(qmldir)) {
                // Never unloaded, as the engine loads it too; a failure is the engine's to report.
                QLibrary library(QDir(moduleDir).filePath(name));
                library.setLoadHints(QLibrary::PreventUnloadHint);
                (void)library.load();
            }
            break; // the first directory with the module is the engine's too
        }
    }
}
