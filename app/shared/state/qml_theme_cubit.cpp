#include "qml_theme_cubit.h"

#include "core/log.h"
#include "core/theme/theme_cubit.h"

using namespace bf;

QmlThemeCubit::QmlThemeCubit(ThemeCubit *cubit, QObject *parent) : QmlCubitAdapter(cubit, parent) {}

QmlThemeCubit *QmlThemeCubit::create(QQmlEngine *, QJSEngine *jsEngine)
{
    return createFor<QmlThemeCubit, ThemeCubit>(jsEngine, "ThemeCubit");
}

QString QmlThemeCubit::mode() const
{
    return themeModeName(cubit<ThemeCubit>() ? cubit<ThemeCubit>()->state() : ThemeMode::dark);
}

void QmlThemeCubit::setTheme(const QString &mode)
{
    ThemeCubit *theme = cubit<ThemeCubit>();
    if (!theme)
        return;
    if (mode != QLatin1String("system") && mode != QLatin1String("light") && mode != QLatin1String("dark")) {
        qCWarning(lcUi).noquote() << "Тема: неизвестный режим" << mode;
        return;
    }
    runSave(theme->setTheme(themeModeFromStored(mode)), QStringLiteral("Тема: не удалось сохранить режим"));
}
