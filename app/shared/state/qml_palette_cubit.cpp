#include "qml_palette_cubit.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/theme/palette_cubit.h"
#include "registry_instance.h"

#include <QJSEngine>
#include <QQmlEngine>

using namespace bf;

QmlPaletteCubit::QmlPaletteCubit(PaletteCubit *cubit, QObject *parent) : QObject(parent), m_cubit(cubit)
{
    if (m_cubit)
        connect(m_cubit, &CubitBase::changed, this, &QmlPaletteCubit::paletteIdChanged);
}

QmlPaletteCubit *QmlPaletteCubit::create(QQmlEngine *, QJSEngine *jsEngine)
{
    PaletteCubit *cubit = registryInstance<PaletteCubit>(jsEngine, "PaletteCubit");
    return cubit ? new QmlPaletteCubit(cubit) : nullptr;
}

QString QmlPaletteCubit::paletteId() const { return m_cubit ? m_cubit->state() : QStringLiteral("mono"); }

void QmlPaletteCubit::setPalette(const QString &id)
{
    if (m_cubit)
        runDetached(m_cubit->setPalette(id), QStringLiteral("Палитра: не удалось сохранить выбор"), lcUi);
}
