#include "qml_palette_cubit.h"

#include "core/theme/palette_cubit.h"

using namespace bf;

QmlPaletteCubit::QmlPaletteCubit(PaletteCubit *cubit, QObject *parent) : QmlCubitAdapter(cubit, parent) {}

QmlPaletteCubit *QmlPaletteCubit::create(QQmlEngine *, QJSEngine *jsEngine)
{
    return createFor<QmlPaletteCubit, PaletteCubit>(jsEngine, "PaletteCubit");
}

QString QmlPaletteCubit::paletteId() const
{
    return cubit<PaletteCubit>() ? cubit<PaletteCubit>()->state() : QStringLiteral("mono");
}

void QmlPaletteCubit::setPalette(const QString &id)
{
    if (PaletteCubit *palette = cubit<PaletteCubit>())
        runSave(palette->setPalette(id), QStringLiteral("Палитра: не удалось сохранить выбор"));
}
