#pragma once

class QQmlEngine;

// Starts reading, on the engine's loader thread, the Qt Quick modules that the
// application's first screens import; returns at once. What it reads stays in
// the engine for the application's own load.
void preloadQtQuickModules(QQmlEngine *engine);
