/*
 * Accepts only absolute http and https addresses and opens them without waiting for the result,
 * through the registered UrlOpener or, when none is registered, the direct plug-in.
 */
#include "web_link.h"

#include "url_opener.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"

namespace bf {

std::optional<QUrl> parseWebLink(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

void openWebLink(const QString &address)
{
    const auto url = parseWebLink(address);
    if (!url)
        return;
    auto &locator = serviceLocator();
    if (!locator.isRegistered<UrlOpener>()) {
        (void)UrlOpener::launch(UrlOpener::directPlatform(), *url);
        return;
    }
    // The URL is copied into the coroutine, but the opener is held by reference and must outlive
    // the detached task. The lambda captures nothing, so its own end does not matter.
    auto open = [](UrlOpener &opener, QUrl target) -> QCoro::Task<> { (void)co_await opener.open(target); };
    runDetached(open(locator.get<UrlOpener>(), *url), QStringLiteral("Ссылка не открылась: "), lcUi);
}

} // namespace bf
