#pragma once

#include "qml_cubit_adapter.h"

namespace bf {
class PaletteCubit;
}

// The registry's PaletteCubit for views: PaletteCubit.paletteId, PaletteCubit.setPalette("gold").
class QmlPaletteCubit : public QmlCubitAdapter {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaletteCubit)
    QML_SINGLETON
    Q_PROPERTY(QString paletteId READ paletteId NOTIFY changed)
public:
    explicit QmlPaletteCubit(bf::PaletteCubit *cubit, QObject *parent = nullptr);
    static QmlPaletteCubit *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString paletteId() const;
    Q_INVOKABLE void setPalette(const QString &id);
};
