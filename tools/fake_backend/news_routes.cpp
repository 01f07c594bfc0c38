// The news feed: pinned posts plus pages of unpinned posts, paged by `before`.
#include "fake_backend.h"

namespace bf::fake {

void installNewsRoutes(FakeBackend &backend)
{
    // The handler keeps this reference, not a copy, so posts added later appear in its answers.
    FakeNews &news = backend.news();
    backend.addRoute("GET", QStringLiteral("/api/v1/news"), [&news](const FakeRequest &request) {
        const QString lang = request.query.queryItemValue(QStringLiteral("lang"));
        bool limitOk = false;
        const int limit = request.query.queryItemValue(QStringLiteral("limit")).toInt(&limitOk);
        // A missing limit reads as empty text, fails toInt and is refused like one outside 1 to
        // 50.
        if (lang.isEmpty() || !limitOk || limit < 1 || limit > 50)
            return FakeResponse::error(422, QStringLiteral("validation_error"),
                                       QStringLiteral("lang and limit are required"));
        std::optional<qint64> before;
        if (request.query.hasQueryItem(QStringLiteral("before"))) {
            // Full decoding turns "%3A" into the plain colon parseUtc expects. An empty `before`
            // is an error, while an absent one asks for the first page.
            before = FakeNews::parseUtc(request.query.queryItemValue(QStringLiteral("before"), QUrl::FullyDecoded));
            if (!before)
                return FakeResponse::error(422, QStringLiteral("validation_error"),
                                           QStringLiteral("before is not a UTC time"));
        }
        // page returns an array on every path, so the result is dereferenced without a check.
        return FakeResponse::json(200, *news.page(lang, limit, before));
    });
}

} // namespace bf::fake
