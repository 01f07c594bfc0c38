#include "support_state.h"

#include <algorithm>

namespace bf {

SupportState SupportState::copyWith(Changes c) const
{
    SupportState next = *this;
    if (c.signedIn)
        next.signedIn = *c.signedIn;
    if (c.telegramUrl)
        next.telegramUrl = c.telegramUrl;
    if (c.maxUrl)
        next.maxUrl = c.maxUrl;
    if (c.tickets)
        next.tickets = std::move(*c.tickets);
    if (c.loaded)
        next.loaded = *c.loaded;
    if (c.loading)
        next.loading = *c.loading;
    if (c.error)
        next.error = c.error;
    if (c.clearError)
        next.error.reset();
    return next;
}

int SupportState::unread() const
{
    return int(std::count_if(tickets.begin(), tickets.end(), [](const TicketSummary &t) { return t.hasReply; }));
}

} // namespace bf
