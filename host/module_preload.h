#pragma once

#include <QStringList>

class QQmlEngine;

// Where modules compiled into resources (the application's among them) stand.
inline constexpr const char kResourceImportPath[] = "qrc:/qt/qml";

// Adds the resource modules' path to the engine's import paths, then starts
// reading, on the engine's loader thread, the Qt Quick modules that the
// application's first screens import; returns at once. What it reads stays in
// the engine for the application's own load. The import paths must not change
// after this: the loader thread reads them.
void preloadQtQuickModules(QQmlEngine *engine);

// The directories the engine looks for modules in, for loadQtQuickPlugins.
QStringList moduleDirectories(const QQmlEngine *engine);

// Loads the plug-in libraries of those modules, in the order the loader thread
// asks for them, on any thread. The loader thread then finds each loaded, so
// the mapping and relocation of the libraries is not on its path. A module or
// plug-in not found is left to the engine, which reports it.
void loadQtQuickPlugins(const QStringList &directories);
