/*
 * Mirrors the update service's deferred launcher release for the view: whether one is held, and a
 * tooltip built from its version. The getters look the service up on each call, and a single
 * changed signal makes bindings read both again.
 */
#include "launcher_update_button.h"

#include "core/service_locator.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "services/updates/update_service.h"

using namespace bf;

namespace {
UpdateService *registryUpdateService()
{
    auto &l = serviceLocator();
    return l.isRegistered<UpdateService>() ? &l.get<UpdateService>() : nullptr;
}
} // namespace

LauncherUpdateButtonModel::LauncherUpdateButtonModel(QObject *parent) : QObject(parent)
{
    if (UpdateService *service = registryUpdateService())
        connect(&service->deferredLauncherUpdate(), &LauncherReleaseNotifier::changed, this,
                &LauncherUpdateButtonModel::changed);
    // The tooltip is localized text, so a language switch must refresh it although the release
    // stays the same.
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this,
            &LauncherUpdateButtonModel::changed);
}

bool LauncherUpdateButtonModel::available() const
{
    UpdateService *service = registryUpdateService();
    return service && service->deferredLauncherUpdate().value().has_value();
}

QString LauncherUpdateButtonModel::tooltip() const
{
    UpdateService *service = registryUpdateService();
    if (!service || !service->deferredLauncherUpdate().value())
        return {};
    return AppLocalizations::of().updLauncherBody(service->deferredLauncherUpdate().value()->version);
}
