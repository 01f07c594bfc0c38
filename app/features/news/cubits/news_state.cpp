#include "news_state.h"

namespace bf {

NewsState NewsState::copyWith(Changes c) const
{
    NewsState next = *this;
    if (c.posts)
        next.posts = std::move(*c.posts);
    if (c.loaded)
        next.loaded = *c.loaded;
    if (c.loading)
        next.loading = *c.loading;
    if (c.loadingMore)
        next.loadingMore = *c.loadingMore;
    if (c.failed)
        next.failed = *c.failed;
    if (c.hasMore)
        next.hasMore = *c.hasMore;
    if (c.seenAt)
        next.seenAt = c.seenAt;
    return next;
}

int NewsState::unread() const
{
    if (!seenAt)
        return int(posts.size());
    return int(std::count_if(posts.begin(), posts.end(), [&](const NewsPost &p) { return p.publishedAt > *seenAt; }));
}

} // namespace bf
