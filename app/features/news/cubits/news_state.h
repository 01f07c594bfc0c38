#pragma once

#include "services/news/news_post.h"

#include <QList>

#include <optional>

namespace bf {

// The feed as shown. copyWith keeps what it is not given, so the seen marker
// can be set but never cleared.
struct NewsState {
    QList<NewsPost> posts;
    bool loaded = false;
    bool loading = false;
    bool loadingMore = false;
    bool failed = false;
    bool hasMore = false;
    std::optional<UtcTime> seenAt;

    struct Changes {
        std::optional<QList<NewsPost>> posts{};
        std::optional<bool> loaded{};
        std::optional<bool> loading{};
        std::optional<bool> loadingMore{};
        std::optional<bool> failed{};
        std::optional<bool> hasMore{};
        std::optional<UtcTime> seenAt{};
    };
    NewsState copyWith(Changes changes) const;

    // Posts published after the seen marker (all of them without one).
    int unread() const;

    bool operator==(const NewsState &) const = default;
};

} // namespace bf
