#pragma once

#include "news_post.h"

#include "core/language/app_locale.h"
#include "services/web/backend_api.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace bf {

// The news language of a UI locale: "ru" for Russian, "en" for every other.
QString newsLangFor(const AppLocale &locale);

// The news endpoint: one page of posts, newest first, without credentials.
class NewsApi : public BackendApi {
public:
    static constexpr int kPageSize = 10;

    // Connect 8 s, receive 10 s; 60 s in all and 4 MB of body at most.
    static BackendClientOptions defaultOptions();

    explicit NewsApi(BackendClientOptions options = defaultOptions());

    // The page, or none on every failure: a refused base URL (nothing is
    // sent), transport, a status other than 200, a body that is not a JSON
    // array, an unreadable post.
    QCoro::Task<std::optional<QList<NewsPost>>> fetch(QString baseUrl, QString lang,
                                                      std::optional<UtcTime> before = std::nullopt);

    // The answer read as fetch gives it.
    static std::optional<QList<NewsPost>> readPage(const BackendResponse &response);

    // The query of a request, in the order sent.
    static QUrlQuery query(const QString &lang, std::optional<UtcTime> before);
};

} // namespace bf
