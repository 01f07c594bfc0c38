#include "qml_theme_cubit.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/theme/theme_cubit.h"
#include "registry_instance.h"

#include <QJSEngine>
#include <QQmlEngine>

using namespace bf;

QmlThemeCubit::QmlThemeCubit(ThemeCubit *cubit, QObject *parent) : QObject(parent), m_cubit(cubit)
{
    if (m_cubit)
        connect(m_cubit, &CubitBase::changed, this, &QmlThemeCubit::modeChanged);
}

QmlThemeCubit *QmlThemeCubit::create(QQmlEngine *, QJSEngine *jsEngine)
{
    ThemeCubit *cubit = registryInstance<ThemeCubit>(jsEngine, "ThemeCubit");
    return cubit ? new QmlThemeCubit(cubit) : nullptr;
}

QString QmlThemeCubit::mode() const { return themeModeName(m_cubit ? m_cubit->state() : ThemeMode::dark); }

void QmlThemeCubit::setTheme(const QString &mode)
{
    if (!m_cubit)
        return;
    if (mode != QLatin1String("system") && mode != QLatin1String("light") && mode != QLatin1String("dark")) {
        qCWarning(lcUi).noquote() << "Тема: неизвестный режим" << mode;
        return;
    }
    runDetached(m_cubit->setTheme(themeModeFromStored(mode)), QStringLiteral("Тема: не удалось сохранить режим"), lcUi);
}
