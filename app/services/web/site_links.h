#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <optional>

namespace bf {

// Pages of the maker's site that the launcher opens in the browser.
// `register_`: the page of account creation (the plain word is reserved in C++).
enum class SitePage { home, register_, forgotPassword, download, install };

using SiteQuery = QList<QPair<QString, QString>>; // kept in its order

QString sitePagePath(SitePage page);
SiteQuery sitePageQuery(SitePage page);

// Removes every "/" at the end of the text.
QString withoutTrailingSlashes(QString text);

// "host" or "host:port" of a parsed URL: an IPv6 host keeps its brackets, the
// port is left out when it is the scheme's default.
QString hostAndPort(const QUrl &url);

// The site's base URL without a trailing "/": the site setting when it is set,
// else derived from the backend URL (scheme, host without "api.", port).
QString siteUrlFor(const QString &backendUrl, const QString &siteSetting);
QString siteUrlFor(const QString &backendUrl); // with the build's site setting

QString sitePageUrl(const QString &site, const QString &path, const QString &language,
                    const std::optional<SiteQuery> &query = std::nullopt,
                    const std::optional<QString> &fragment = std::nullopt);

// https, or http only to the local host.
bool isSafeSiteUri(const QUrl &uri);

// Opens a URL text when it parses and is safe: through the registered
// UrlOpener, else (with `directFallback`) through the host's plug-in. Never throws.
QCoro::Task<bool> openSafeUri(QString url, bool directFallback = true);

// Opens the page in the UI language; false when the URL does not parse, is not
// safe or the desktop refused it. Never throws.
QCoro::Task<bool> openSitePage(SitePage page, std::optional<QString> fragment = std::nullopt);

} // namespace bf
