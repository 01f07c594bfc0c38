/*
 * Builds addresses of the site's pages and opens them in the browser. openSitePage takes the
 * backend URL from storage or the build, derives the site from it, joins language, path, query and
 * fragment, and passes the text to openSafeUri. That function parses the text again and checks
 * scheme and host before an opener sees it. Failures on this path are logged or dropped, and the
 * caller gets false.
 */
#include "site_links.h"

#include "url_opener.h"

#include "core/async/detached.h"
#include "core/constants.h"
#include "core/language/app_language.h"
#include "core/language/localization_cubit.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "core/storage/storage_service.h"

namespace bf {

namespace {

// Returns -1 for an unknown scheme, which equals no real port, so hostAndPort then keeps any
// explicit one.
int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        return 80;
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return 443;
    return -1;
}

// Form encoding of a query component: unreserved characters stay, a blank is "+".
QString encodeQueryComponent(const QString &text)
{
    // Blanks are exempted from the percent encoding so that they can become "+" afterwards. A
    // literal plus is "%2B" by then and cannot be confused with one: "a b+c" gives "a+b%2Bc".
    QByteArray encoded = text.toUtf8().toPercentEncoding(QByteArrayLiteral(" "));
    encoded.replace(' ', '+');
    return QString::fromLatin1(encoded);
}

// A URI component: the unreserved characters of RFC 2396 stay, a blank is %20.
QString encodeUriComponent(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(QByteArrayLiteral("!*'()")));
}

QString currentLanguageTag()
{
    auto &locator = serviceLocator();
    // Without a registered cubit the pages open in English.
    if (!locator.isRegistered<LocalizationCubit>())
        return QStringLiteral("en");
    return languageTag(locator.get<LocalizationCubit>().state());
}

} // namespace

QString sitePagePath(SitePage page)
{
    switch (page) {
    case SitePage::home:
        return QStringLiteral("/");
    case SitePage::register_:
        return QStringLiteral("/register");
    case SitePage::forgotPassword:
        return QStringLiteral("/forgot-password");
    case SitePage::download:
        return QStringLiteral("/download");
    case SitePage::install:
        return QStringLiteral("/install");
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new page lacks its case.
    return QStringLiteral("/");
}

SiteQuery sitePageQuery(SitePage page)
{
    if (page == SitePage::register_)
        return {{QStringLiteral("src"), QStringLiteral("launcher")}};
    return {};
}

QString withoutTrailingSlashes(QString text)
{
    qsizetype end = text.size();
    // May consume the whole text: "/" gives an empty string.
    while (end > 0 && text.at(end - 1) == QLatin1Char('/'))
        --end;
    text.truncate(end);
    return text;
}

QString hostAndPort(const QUrl &url)
{
    QString host = url.host(QUrl::FullyEncoded);
    // QUrl::host() returns an IPv6 address without brackets, and a colon occurs in no other kind
    // of host. Without the brackets a port added below would run into the address.
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const int port = url.port();
    // port() is -1 when the URL names none.
    if (port >= 0 && port != defaultPort(url.scheme()))
        host += QLatin1Char(':') + QString::number(port);
    return host;
}

QString siteUrlFor(const QString &backendUrl, const QString &siteSetting)
{
    const QString site = siteSetting.trimmed();
    // The setting wins as written: it is not parsed, and a leading "api." in it stays.
    if (!site.isEmpty())
        return withoutTrailingSlashes(site);
    const QString backend = backendUrl.trimmed();
    const QUrl url(backend, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty()) {
        QUrl stripped = url;
        QString host = url.host(QUrl::FullyEncoded);
        if (host.startsWith(QLatin1String("api.")))
            stripped.setHost(host.mid(4));
        // Only scheme, host and port survive; user info, path and query of the backend URL are
        // dropped. With https, host "api.x", port 8443 and path "/v1", the result has host "x" and
        // port 8443.
        return url.scheme() + QStringLiteral("://") + hostAndPort(stripped);
    }
    // A backend text without a scheme or host cannot be taken apart, so it serves as the site
    // address itself.
    return withoutTrailingSlashes(backend);
}

QString siteUrlFor(const QString &backendUrl) { return siteUrlFor(backendUrl, siteBaseUrl()); }

// The path "/" adds nothing, so the home page's address ends with the language. Path and language
// are inserted unencoded and must already be fit for a URL; query and fragment are encoded here,
// each in its own way. An empty query or fragment counts as absent, which avoids a bare "?" or
// "#".
QString sitePageUrl(const QString &site, const QString &path, const QString &language,
                    const std::optional<SiteQuery> &query, const std::optional<QString> &fragment)
{
    QString pagePath;
    if (!path.isEmpty() && path != QLatin1String("/"))
        pagePath = path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
    QString url = withoutTrailingSlashes(site) + QLatin1Char('/') + language + pagePath;
    if (query && !query->isEmpty()) {
        QStringList pairs;
        for (const auto &[key, value] : *query)
            pairs << encodeQueryComponent(key) + QLatin1Char('=') + encodeQueryComponent(value);
        url += QLatin1Char('?') + pairs.join(QLatin1Char('&'));
    }
    if (fragment && !fragment->isEmpty())
        url += QLatin1Char('#') + encodeUriComponent(*fragment);
    return url;
}

bool isSafeSiteUri(const QUrl &uri)
{
    const QString scheme = uri.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = uri.host();
    return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

// The text is taken by value because the coroutine may suspend, and a reference could outlive the
// caller's string.
QCoro::Task<bool> openSafeUri(QString text, bool directFallback)
{
    try {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || !isSafeSiteUri(url))
            co_return false;
        auto &locator = serviceLocator();
        // A registered opener's answer is final: when it returns false, the direct plug-in is not
        // tried. The co_await stays inside the try so that an exception from the task is caught
        // too.
        if (locator.isRegistered<UrlOpener>())
            co_return co_await locator.get<UrlOpener>().open(url);
        co_return directFallback &&UrlOpener::launch(UrlOpener::directPlatform(), url);
    } catch (...) {
        qCWarning(lcApp).noquote() << "Не удалось открыть ссылку:" << currentExceptionText();
        co_return false;
    }
}

QCoro::Task<bool> openSitePage(SitePage page, std::optional<QString> fragment)
{
    QString url;
    try {
        auto &locator = serviceLocator();
        const QString backend = locator.isRegistered<StorageService>() ? locator.get<StorageService>().getBackendUrl()
                                                                       : backendBaseUrl();
        url = sitePageUrl(siteUrlFor(backend), sitePagePath(page), currentLanguageTag(), sitePageQuery(page), fragment);
    } catch (...) {
        qCWarning(lcApp).noquote() << "Не удалось открыть страницу сайта:" << currentExceptionText();
        co_return false;
    }
    // Can stand outside the try because openSafeUri turns its own exceptions into false.
    co_return co_await openSafeUri(url);
}

} // namespace bf
