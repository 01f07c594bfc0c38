/*
 * Reads one news post from a decoded JSON object. The id, title, body and published_at are
 * required; the other members keep their defaults when absent. A wrong type refuses the post for
 * version and pinned, but only falls back for kind and image_url.
 */
#include "news_post.h"

namespace bf {

NewsKind newsKindFromWire(const Json *value)
{
    if (value && value->is_string()) {
        const std::string &text = value->get_ref<const std::string &>();
        if (text == "patch_notes")
            return NewsKind::patchNotes;
        if (text == "upcoming")
            return NewsKind::upcoming;
    }
    // An absent, non-string or unknown kind ends here, so a new kind from the backend does not
    // lose the post.
    return NewsKind::news;
}

std::optional<NewsPost> NewsPost::fromJson(const Json &object)
{
    if (!object.is_object())
        return std::nullopt;
    // The pointer leads into `object` and is valid only as long as that is.
    auto member = [&](const char *key) -> const Json * {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    };
    const auto id = jsonString(object, "id");
    const auto title = jsonString(object, "title");
    const auto body = jsonString(object, "body");
    const auto published = jsonString(object, "published_at");
    if (!id || !title || !body || !published)
        return std::nullopt;
    NewsPost post;
    post.id = *id;
    post.title = *title;
    post.body = *body;
    post.kind = newsKindFromWire(member("kind"));
    if (const Json *version = member("version"); version && !version->is_null()) {
        if (!version->is_string())
            return std::nullopt;
        post.version = jsonToQString(*version);
    }
    if (const Json *pinned = member("pinned"); pinned && !pinned->is_null()) {
        if (!pinned->is_boolean())
            return std::nullopt;
        post.pinned = pinned->get<bool>();
    }
    if (const auto image = jsonString(object, "image_url"); image && image->startsWith(QLatin1String("https://")))
        post.imageUrl = *image;
    const auto at = parseIso8601(*published);
    if (!at)
        return std::nullopt;
    post.publishedAt = *at;
    return post;
}

} // namespace bf
