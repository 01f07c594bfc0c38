#include "about_section_model.h"

#include "about_section_state.h"
#include "settings_texts.h"

#include "core/async/detached.h"
#include "core/constants.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "core/storage/storage_service.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "services/updates/update_service.h"
#include "services/web/site_links.h"

using namespace bf;

namespace {
QString registryBackendUrl()
{
    auto &l = serviceLocator();
    return l.isRegistered<StorageService>() ? l.get<StorageService>().getBackendUrl() : backendBaseUrl();
}

UpdateService *registryUpdateService()
{
    auto &l = serviceLocator();
    return l.isRegistered<UpdateService>() ? &l.get<UpdateService>() : nullptr;
}

QCoro::Task<QString> registryInstalledBotVersion()
{
    UpdateService *service = registryUpdateService();
    if (!service)
        co_return QStringLiteral("0.0.0");
    co_return co_await service->installedBotVersion();
}

// Not set without an UpdateService: the section then shows no bot version and no check button.
AboutSectionState::BotVersion registryBotVersion()
{
    if (!registryUpdateService())
        return {};
    return registryInstalledBotVersion;
}
} // namespace

AboutSectionModel::AboutSectionModel(QObject *parent)
    : QObject(parent), m_state(std::make_unique<AboutSectionState>(registryBackendUrl, registryBotVersion()))
{
    connect(m_state.get(), &AboutSectionState::infoChanged, this, &AboutSectionModel::changed);
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &AboutSectionModel::changed);
    // A successful bot update elsewhere changes the bot line in place; the
    // subscription ends with the section.
    if (UpdateService *service = registryUpdateService())
        connect(&service->botVersionChanges(), &IntNotifier::changed, this, &AboutSectionModel::reload);
    reload();
}

AboutSectionModel::~AboutSectionModel() = default;

bool AboutSectionModel::loaded() const { return m_state->info().has_value(); }
bool AboutSectionModel::hasUpdateService() const { return m_state->hasUpdateService(); }
QString AboutSectionModel::launcherLine() const { return aboutLauncherLine(AppLocalizations::of()); }

QString AboutSectionModel::botLine() const
{
    return loaded() ? aboutBotLine(AppLocalizations::of(), m_state->info()->botVersion) : QString();
}

QString AboutSectionModel::serverLine() const
{
    return loaded() ? aboutServerLine(AppLocalizations::of(), m_state->info()->backendUrl) : QString();
}

QString AboutSectionModel::siteLine() const
{
    return loaded() ? aboutSiteLine(AppLocalizations::of(), m_state->info()->backendUrl) : QString();
}

void AboutSectionModel::reload() { runDetached(m_state->load(), QStringLiteral("Сведения о версиях: ошибка"), lcUi); }

void AboutSectionModel::openSite()
{
    if (!loaded())
        return;
    const QString site = siteUrlFor(m_state->info()->backendUrl);
    auto run = [](QString url) -> QCoro::Task<> { co_await openSafeUri(url, false); };
    runDetached(run(site), QStringLiteral("Сайт: ошибка"), lcUi);
}
