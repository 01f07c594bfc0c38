#pragma once

#include <QStringList>

class QQmlEngine;

// Starts reading, on the engine's loader thread, the Qt Quick modules that the
// application's first screens import; returns at once. What it reads stays in
// the engine for the application's own load.
void preloadQtQuickModules(QQmlEngine *engine);

// The directories the engine looks for modules in, for loadQtQuickPlugins.
QStringList moduleDirectories(const QQmlEngine *engine);

// Loads the plug-in libraries of those modules, in the order the loader thread
// asks for them, on any thread. The loader thread then finds each loaded, so
// the mapping and relocation of the libraries is not on its path. A module or
// plug-in not found is left to the engine, which reports it.
void loadQtQuickPlugins(const QStringList &directories);
