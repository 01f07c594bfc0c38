#include "qml_cubit_adapter.h"

#include "core/async/detached.h"
#include "core/log.h"

QmlCubitAdapter::QmlCubitAdapter(bf::CubitBase *cubit, QObject *parent) : QObject(parent), m_cubit(cubit)
{
    if (m_cubit)
        connect(m_cubit, &bf::CubitBase::changed, this, &QmlCubitAdapter::changed);
}

void QmlCubitAdapter::runSave(QCoro::Task<> save, const QString &failure)
{
    bf::runDetached(std::move(save), failure, lcUi);
}
