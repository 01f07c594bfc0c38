#pragma once

#include "snack_bars.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Makes the application's SnackBars the views' singleton of that name.
struct SnackBarsSingleton {
    Q_GADGET
    QML_FOREIGN(SnackBars)
    QML_NAMED_ELEMENT(SnackBars)
    QML_SINGLETON
public:
    static SnackBars *create(QQmlEngine *, QJSEngine *)
    {
        QQmlEngine::setObjectOwnership(&SnackBars::instance(), QQmlEngine::CppOwnership);
        return &SnackBars::instance();
    }
};
