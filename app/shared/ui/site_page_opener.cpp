#include "site_page_opener.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "l10n/app_localizations.h"
#include "services/web/site_links.h"
#include "snack_bars.h"

#include <QPointer>

void SitePageOpener::open(int page, const QString &fragment)
{
    const auto sitePage = static_cast<bf::SitePage>(std::clamp(page, int(Home), int(Install)));
    auto run = [](QPointer<SitePageOpener> self, bf::SitePage p, QString f) -> QCoro::Task<> {
        const bool opened = co_await bf::openSitePage(p, f.isEmpty() ? std::nullopt : std::optional<QString>(f));
        if (self && !opened)
            SnackBars::instance().show(bf::AppLocalizations::of().signInSiteFailed());
    };
    bf::runDetached(run(QPointer<SitePageOpener>(this), sitePage, fragment), QStringLiteral("Сайт: ошибка"), lcUi);
}
