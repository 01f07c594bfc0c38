#include "about_section_model.h"

#include "about_section_state.h"
#include "settings_texts.h"

#include "core/constants.h"
#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "services/web/site_links.h"
#include "core/storage/storage_service.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

using namespace bf;

namespace {
QString registryBackendUrl()
{
    auto &l = serviceLocator();
    return l.isRegistered<StorageService>() ? l.get<StorageService>().getBackendUrl() : backendBaseUrl();
}

// No bot folder is installed by the launcher yet, so none is shown.
AboutSectionState::BotVersion registryBotVersion() { return {}; }
} // namespace

AboutSectionModel::AboutSectionModel(QObject *parent)
    : QObject(parent), m_state(std::make_unique<AboutSectionState>(registryBackendUrl, registryBotVersion()))
{
    connect(m_state.get(), &AboutSectionState::infoChanged, this, &AboutSectionModel::changed);
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &AboutSectionModel::changed);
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

void AboutSectionModel::reload()
{
    runDetached(m_state->load(), QStringLiteral("Сведения о версиях: ошибка"), lcUi);
}

void AboutSectionModel::openSite()
{
    if (!loaded())
        return;
    const QString site = siteUrlFor(m_state->info()->backendUrl);
    auto run = [](QString url) -> QCoro::Task<> { co_await openSafeUri(url, false); };
    runDetached(run(site), QStringLiteral("Сайт: ошибка"), lcUi);
}
