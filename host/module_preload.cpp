#include "module_preload.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

void preloadQtQuickModules(QQmlEngine *engine)
{
    auto *component = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/qt/qml/QuenvaleHost/preload/ModulePreload.qml")),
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
