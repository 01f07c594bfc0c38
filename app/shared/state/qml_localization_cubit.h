#pragma once

#include "qml_cubit_adapter.h"

#include <QVariantList>

namespace bf {
class LocalizationCubit;
}

// The registry's LocalizationCubit for views: LocalizationCubit.tag ("zh-Hant"),
// LocalizationCubit.languages ([{code, nativeName}] in list order),
// LocalizationCubit.setLocale("de").
class QmlLocalizationCubit : public QmlCubitAdapter {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalizationCubit)
    QML_SINGLETON
    Q_PROPERTY(QString tag READ tag NOTIFY changed)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    explicit QmlLocalizationCubit(bf::LocalizationCubit *cubit, QObject *parent = nullptr);
    static QmlLocalizationCubit *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString tag() const;
    QVariantList languages() const;
    // A tag that names none of the UI languages is refused with a console line.
    Q_INVOKABLE void setLocale(const QString &tag);
};
