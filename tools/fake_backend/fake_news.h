#pragma once

#include "fake_http.h"

#include <QList>
#include <QString>

#include <optional>

namespace bf::fake {

// One post as the backend stores it; `json` is what the endpoint sends.
struct FakeNewsPost {
    QString lang;
    bool pinned = false;
    // published_at in microseconds since the epoch, for paging.
    qint64 publishedMicros = 0;
    Json json;
};

// The news feed per language: pinned posts first, then unpinned posts newest
// first, `limit` at a time, older than `before` when it is given.
class FakeNews {
public:
    // A post of `lang` published `micros` after the epoch. The wire object
    // gets id, kind, version, title, body, image_url, pinned, published_at;
    // `extra` members replace or add to them.
    FakeNewsPost &add(const QString &lang, const QString &id, qint64 micros, bool pinned = false,
                      Json extra = Json::object());
    void clear() { m_posts.clear(); }
    QList<FakeNewsPost> &posts() { return m_posts; }

    // The demo's feed: a pinned patch note with markdown and an image, an
    // announcement and a dozen older posts, in Russian and English.
    void seedDemo();

    // The answer of one request; none when `before` does not parse.
    std::optional<Json> page(const QString &lang, int limit, std::optional<qint64> beforeMicros) const;

    // "2026-01-02T03:04:05.123456Z" and the like (UTC only); none otherwise.
    static std::optional<qint64> parseUtc(const QString &text);
    static QString formatUtc(qint64 micros);

private:
    QList<FakeNewsPost> m_posts;
};

} // namespace bf::fake
