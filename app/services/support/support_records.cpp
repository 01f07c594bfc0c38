/*
 * Reads support records from JSON and maps the enums to and from their wire words. The readers
 * refuse a record by returning none when a required value is missing or malformed, while an
 * unknown category or status falls back to a default. TicketDetail builds on TicketSummary and
 * TicketMessage, so a refusal in either refuses the whole detail.
 */
#include "support_records.h"

#include <cmath>
#include <limits>

namespace bf {

namespace {

// Null means that the key is absent; a JSON null gives a pointer to a null value instead. The
// pointer refers into the object and must not outlive it.
const Json *member(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<UtcTime> dateMember(const Json &object, const char *key)
{
    const auto text = jsonString(object, key);
    return text ? parseIso8601(*text) : std::nullopt;
}

// Any JSON number truncated toward zero; none outside the int range.
std::optional<int> truncatedInt(const Json *value)
{
    if (!value || !value->is_number())
        return std::nullopt;
    // Must come before the integer test, which is true for unsigned numbers as well: a value above
    // the int64 range would wrap there. Here 3000000000 exceeds 2147483647 and gives none.
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        return u <= std::uint64_t(std::numeric_limits<int>::max()) ? std::optional<int>(int(u)) : std::nullopt;
    }
    if (value->is_number_integer()) {
        const auto i = value->get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(i);
    }
    // Truncated before the range test, so 12.9 gives 12, and 2147483647.9 still fits as
    // 2147483647.
    const double d = std::trunc(value->get<double>());
    // Converting a double outside the int range is undefined, so the test has to precede the cast.
    // Both int limits are exact as doubles.
    if (!std::isfinite(d) || d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(d);
}

} // namespace

QString ticketCategoryWire(TicketCategory category)
{
    switch (category) {
    case TicketCategory::bot:
        return QStringLiteral("bot");
    case TicketCategory::launcher:
        return QStringLiteral("launcher");
    case TicketCategory::license:
        return QStringLiteral("license");
    case TicketCategory::other:
        break;
    }
    return QStringLiteral("other");
}

TicketCategory ticketCategoryFromWire(const Json *value)
{
    if (value && value->is_string()) {
        // get_ref throws on another type, so the is_string test above must stay.
        const std::string &text = value->get_ref<const std::string &>();
        if (text == "bot")
            return TicketCategory::bot;
        if (text == "launcher")
            return TicketCategory::launcher;
        if (text == "license")
            return TicketCategory::license;
    }
    return TicketCategory::other;
}

TicketStatus ticketStatusFromWire(const Json *value)
{
    // The comparison is exact, so "Closed" with a capital reads as open.
    if (value && value->is_string()) {
        const std::string &text = value->get_ref<const std::string &>();
        if (text == "in_progress")
            return TicketStatus::inProgress;
        if (text == "waiting_user")
            return TicketStatus::waitingUser;
        if (text == "resolved")
            return TicketStatus::resolved;
        if (text == "closed")
            return TicketStatus::closed;
    }
    return TicketStatus::open;
}

SupportContacts SupportContacts::fromJson(const Json &object)
{
    SupportContacts contacts;
    // A list or null counts as no links at all, not as an error.
    if (!object.is_object())
        return contacts;
    auto https = [&](const char *key) -> std::optional<QString> {
        const auto text = jsonString(object, key);
        return text && text->startsWith(QLatin1String("https://")) ? text : std::nullopt;
    };
    contacts.telegramUrl = https("telegram_url");
    contacts.maxUrl = https("max_url");
    return contacts;
}

std::optional<TicketSummary> TicketSummary::fromJson(const Json &object)
{
    if (!object.is_object())
        return std::nullopt;
    const auto id = jsonString(object, "id");
    const auto number = truncatedInt(member(object, "number"));
    const auto subject = jsonString(object, "subject");
    const auto last = dateMember(object, "last_message_at");
    // created_at has to parse although the summary does not keep it.
    if (!id || !number || !subject || !last || !dateMember(object, "created_at"))
        return std::nullopt;
    TicketSummary summary;
    // Absent or null leaves the default false, but another type, such as 1 or "true", refuses the
    // ticket.
    if (const Json *reply = member(object, "has_reply"); reply && !reply->is_null()) {
        if (!reply->is_boolean())
            return std::nullopt;
        summary.hasReply = reply->get<bool>();
    }
    summary.id = *id;
    summary.number = *number;
    summary.category = ticketCategoryFromWire(member(object, "category"));
    summary.subject = *subject;
    summary.status = ticketStatusFromWire(member(object, "status"));
    summary.lastMessageAt = *last;
    return summary;
}

std::optional<TicketMessage> TicketMessage::fromJson(const Json &object)
{
    // The id is required but not stored in the message.
    if (!object.is_object() || !jsonString(object, "id"))
        return std::nullopt;
    const auto body = jsonString(object, "body");
    const auto created = dateMember(object, "created_at");
    if (!body || !created)
        return std::nullopt;
    const auto author = jsonString(object, "author");
    // A missing author compares unequal to "admin", so such a message counts as the user's.
    return TicketMessage{author == QStringLiteral("admin"), *body, *created};
}

std::optional<TicketDetail> TicketDetail::fromJson(const Json &object)
{
    // The summary's keys lie in the same object as "messages", not in a nested one.
    auto summary = TicketSummary::fromJson(object);
    if (!summary)
        return std::nullopt;
    const Json *messages = member(object, "messages");
    if (!messages || !messages->is_array())
        return std::nullopt;
    TicketDetail detail{*summary, {}};
    // Messages keep the order of the answer. An empty array is valid, but one unreadable message
    // refuses the whole ticket.
    for (const Json &entry : *messages) {
        auto message = TicketMessage::fromJson(entry);
        if (!message)
            return std::nullopt;
        detail.messages.append(*message);
    }
    return detail;
}

} // namespace bf
