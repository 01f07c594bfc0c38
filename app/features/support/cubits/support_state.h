#pragma once

#include "services/support/support_exception.h"
#include "services/support/support_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace bf {

// What the Support tab shows. copyWith keeps what it is not given;
// clearError empties `error` whatever else is passed.
struct SupportState {
    bool signedIn = false;
    std::optional<QString> telegramUrl;
    std::optional<QString> maxUrl;
    QList<TicketSummary> tickets;
    bool loaded = false;
    bool loading = false;
    std::optional<SupportErrorKind> error;

    struct Changes {
        std::optional<bool> signedIn{};
        std::optional<QString> telegramUrl{};
        std::optional<QString> maxUrl{};
        std::optional<QList<TicketSummary>> tickets{};
        std::optional<bool> loaded{};
        std::optional<bool> loading{};
        std::optional<SupportErrorKind> error{};
        bool clearError = false;
    };
    SupportState copyWith(Changes changes) const;

    // Tickets with a new reply from support.
    int unread() const;

    bool operator==(const SupportState &) const = default;
};

} // namespace bf
