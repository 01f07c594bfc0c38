#pragma once

#include "core/cubit.h"
#include "registry_instance.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

class QJSEngine;
class QQmlEngine;

// What the views' adapters of the registry's state holders share: the state
// holder (none when the registry lost it), one change signal for their
// properties, and their saves run detached.
class QmlCubitAdapter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit QmlCubitAdapter(bf::CubitBase *cubit, QObject *parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    template <typename T>
    T *cubit() const
    {
        return static_cast<T *>(m_cubit.data());
    }

    // The adapter of the registry's state holder T; none, with a QML error,
    // when the registry does not hold it.
    template <typename Adapter, typename T>
    static Adapter *createFor(QJSEngine *jsEngine, const char *name)
    {
        T *cubit = bf::registryInstance<T>(jsEngine, name);
        return cubit ? new Adapter(cubit) : nullptr;
    }

    // A failure is one console line starting with `failure`.
    static void runSave(QCoro::Task<> save, const QString &failure);

private:
    QPointer<bf::CubitBase> m_cubit;
};
