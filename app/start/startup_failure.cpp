#include "startup_failure.h"

#include "core/language/app_language.h"
#include "core/language/localization_cubit.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "core/theme/palette_cubit.h"
#include "core/theme/theme_cubit.h"

namespace bf {

namespace {

std::optional<StartupFailure> &record()
{
    static std::optional<StartupFailure> failure;
    return failure;
}

// The registry may have stopped half-built: only what it made is read.
StartupFailure describe(const QString &failure)
{
    StartupFailure f;
    f.line = startupFailureLine(failure);
    ServiceLocator &locator = serviceLocator();
    if (locator.isConstructed<ThemeCubit>())
        f.themeMode = themeModeName(locator.get<ThemeCubit>().state());
    if (locator.isConstructed<PaletteCubit>())
        f.paletteId = locator.get<PaletteCubit>().state();
    if (locator.isConstructed<LocalizationCubit>())
        f.localeTag = languageTag(locator.get<LocalizationCubit>().state());
    return f;
}

} // namespace

const std::optional<StartupFailure> &startupFailure() { return record(); }

QString startupFailureLine(const QString &failure) { return QStringLiteral("Quenvale could not start: ") + failure; }

void showStartupFailure(const host::HostServices &host, const QString &failure)
{
    qCWarning(lcApp).noquote() << "Запуск прерван:" << failure;
    // Nothing runs yet that must stop before the window goes: the button closes it.
    if (host.windowControl)
        host.windowControl->setPreventClose(false);
    record() = describe(failure);
    if (host.view && host.view->setRootUrl("qrc:/qt/qml/Quenvale/start/StartupFailurePage.qml"))
        return;
    // Not even that page loads: the title bar still names the failure.
    if (host.windowControl)
        host.windowControl->setTitle(record()->line.toStdString());
}

} // namespace bf
