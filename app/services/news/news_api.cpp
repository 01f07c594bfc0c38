/*
 * Fetches one page of news posts from the backend. fetch builds the address with query, sends the
 * request and hands the answer to readPage, which needs no network and takes a page whole or not
 * at all.
 */
#include "news_api.h"

#include "services/web/bounded_client_options.h"

namespace bf {

QString newsLangFor(const AppLocale &locale)
{
    return locale.language == QLatin1String("ru") ? QStringLiteral("ru") : QStringLiteral("en");
}

BackendClientOptions NewsApi::defaultOptions() { return boundedClientOptions(); }

NewsApi::NewsApi(BackendClientOptions options) : BackendApi(options) {}

QUrlQuery NewsApi::query(const QString &lang, std::optional<UtcTime> before)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("lang"), lang);
    q.addQueryItem(QStringLiteral("limit"), QString::number(kPageSize));
    if (before)
        q.addQueryItem(QStringLiteral("before"), formatIso8601(*before));
    return q;
}

// Taken by value, the strings live in the coroutine's frame and outlast the caller's while the
// request is pending.
QCoro::Task<std::optional<QList<NewsPost>>> NewsApi::fetch(QString baseUrl, QString lang, std::optional<UtcTime> before)
{
    const auto url = endpointUrl(baseUrl, QStringLiteral("/news"), query(lang, before));
    if (!url)
        co_return std::nullopt;
    BackendRequest request;
    request.url = *url;
    BackendResponse response;
    try {
        // Only a BackendFailure becomes an empty result; another exception leaves through the
        // task.
        response = co_await http().send(request);
    } catch (const BackendFailure &) {
        co_return std::nullopt;
    }
    co_return readPage(response);
}

std::optional<QList<NewsPost>> NewsApi::readPage(const BackendResponse &response)
{
    if (response.status != 200 || !response.json || !response.json->is_array())
        return std::nullopt;
    QList<NewsPost> posts;
    // One unreadable post voids the page. An empty array gives an empty list, which is not the
    // same as none.
    for (const Json &element : *response.json) {
        auto post = NewsPost::fromJson(element);
        if (!post)
            return std::nullopt;
        posts.append(std::move(*post));
    }
    return posts;
}

} // namespace bf
