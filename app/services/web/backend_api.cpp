/*
 * Builds the URLs and headers that backend requests use. A base URL is trimmed, parsed strictly
 * and checked against the scheme and host rule before the API path is joined to it; the joined URL
 * is checked again, so a caller gets a URL that passed both checks or nothing. The device id sits
 * in one function-local static, which the setter writes and the header builder reads afresh on
 * each call.
 */
#include "backend_api.h"

#include <QRegularExpression>

namespace bf {

namespace {
std::optional<QString> &hardwareIdSlot()
{
    static std::optional<QString> id;
    return id;
}

std::optional<QUrl> parseAllowed(const QString &text)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !isAllowedUpdateUrl(url))
        return std::nullopt;
    return url;
}
} // namespace

bool isAllowedUpdateUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // QUrl::host() returns an IPv6 literal without its brackets, so [::1] in a URL is compared
    // here as ::1.
    if (scheme == QLatin1String("http"))
        return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
    return false;
}

bool isAllowedUpdateUrl(const QString &url) { return parseAllowed(url).has_value(); }

std::optional<QString> currentHardwareId() { return hardwareIdSlot(); }

void setCurrentHardwareId(const QString &id) { hardwareIdSlot() = id; }

Headers botHeaders(const QString &token)
{
    Headers headers;
    headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8()});
    const auto id = currentHardwareId();
    // An empty id counts as none, so no blank header is sent.
    if (id && !id->isEmpty())
        headers.append({QByteArrayLiteral("X-Hardware-Id"), id->toUtf8()});
    return headers;
}

QString BackendApi::_normalize(const QString &base)
{
    static const QRegularExpression trailingSlashes(QStringLiteral("/+\\z"));
    QString normalized = base;
    normalized.remove(trailingSlashes);
    return normalized;
}

std::optional<QUrl> BackendApi::endpointUrl(const QString &base, const QString &path, const QUrlQuery &query)
{
    const auto baseUrl = parseAllowed(base);
    if (!baseUrl)
        return std::nullopt;
    // The path must bring its own leading slash: a base ending in "host//" with path "/x" ends as
    // "host/api/v1/x".
    QUrl url(_normalize(base.trimmed()) + QStringLiteral("/api/v1") + path, QUrl::StrictMode);
    if (!query.isEmpty())
        url.setQuery(query);
    // The appended path must not move the request to another host.
    if (!url.isValid() || !isAllowedUpdateUrl(url) || url.host() != baseUrl->host())
        return std::nullopt;
    return url;
}

} // namespace bf
