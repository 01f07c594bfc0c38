#pragma once

#include "core/json.h"
#include "core/time/utc_time.h"

#include <QString>

#include <optional>

namespace bf {

enum class NewsKind { news, patchNotes, upcoming };

// "patch_notes" and "upcoming"; every other value, absence and null are news.
NewsKind newsKindFromWire(const Json *value);

// One post of the feed, built only from the wire.
struct NewsPost {
    QString id;
    NewsKind kind = NewsKind::news;
    std::optional<QString> version;
    QString title;
    // In the markdown subset.
    QString body;
    // Kept only when it begins with "https://".
    std::optional<QString> imageUrl;
    bool pinned = false;
    UtcTime publishedAt;

    bool operator==(const NewsPost &) const = default;

    // None when the object is not a readable post.
    static std::optional<NewsPost> fromJson(const Json &object);
};

} // namespace bf
