#pragma once

#include "core/json.h"
#include "core/time/utc_time.h"

#include <QList>
#include <QString>

#include <optional>

namespace bf {

enum class TicketCategory { bot, launcher, license, other };
enum class TicketStatus { open, inProgress, waitingUser, resolved, closed };

// The category's wire value: "bot", "launcher", "license", "other".
QString ticketCategoryWire(TicketCategory category);
// Any other value, absence and null read as `other`.
TicketCategory ticketCategoryFromWire(const Json *value);
// "in_progress", "waiting_user", "resolved", "closed"; every other value is `open`.
TicketStatus ticketStatusFromWire(const Json *value);

// The published contact links; each kept only when it begins with "https://".
struct SupportContacts {
    std::optional<QString> telegramUrl;
    std::optional<QString> maxUrl;

    bool isEmpty() const { return !telegramUrl && !maxUrl; }
    bool operator==(const SupportContacts &) const = default;
    static SupportContacts fromJson(const Json &object);
};

struct TicketSummary {
    QString id;
    int number = 0;
    TicketCategory category = TicketCategory::other;
    QString subject;
    TicketStatus status = TicketStatus::open;
    UtcTime lastMessageAt;
    bool hasReply = false;

    bool operator==(const TicketSummary &) const = default;
    // None when a required key is missing or of the wrong type, a date does
    // not parse, or `number` is not a number in the integer range.
    static std::optional<TicketSummary> fromJson(const Json &object);
};

struct TicketMessage {
    // Exactly when `author` is "admin".
    bool fromSupport = false;
    QString body;
    UtcTime createdAt;

    bool operator==(const TicketMessage &) const = default;
    static std::optional<TicketMessage> fromJson(const Json &object);
};

struct TicketDetail {
    TicketSummary summary;
    QList<TicketMessage> messages;

    bool operator==(const TicketDetail &) const = default;
    static std::optional<TicketDetail> fromJson(const Json &object);
};

} // namespace bf
