#pragma once

#include "qml_cubit_adapter.h"

namespace bf {
class ThemeCubit;
}

// The registry's ThemeCubit for views: ThemeCubit.mode, ThemeCubit.setTheme("light").
class QmlThemeCubit : public QmlCubitAdapter {
    Q_OBJECT
    QML_NAMED_ELEMENT(ThemeCubit)
    QML_SINGLETON
    // "system", "light" or "dark".
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
public:
    explicit QmlThemeCubit(bf::ThemeCubit *cubit, QObject *parent = nullptr);
    static QmlThemeCubit *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString mode() const;
    // An unknown mode name is refused with a console line.
    Q_INVOKABLE void setTheme(const QString &mode);
};
