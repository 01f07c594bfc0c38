// The support desk: contacts for everybody, tickets for the bearer's account.
#include "fake_backend.h"

namespace bf::fake {

namespace {

std::optional<QString> text(const Json &object, const char *key)
{
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        return std::nullopt;
    return QString::fromStdString(object[key].get<std::string>());
}

} // namespace

void installSupportRoutes(FakeBackend &backend)
{
    FakeSupport &support = backend.support();
    FakeAccounts &accounts = backend.accounts();

    // The account of the request's bearer token; none answers 401.
    auto ownerOf = [&accounts](const FakeRequest &request) -> std::optional<QString> {
        const auto token = request.bearerToken();
        if (!token)
            return std::nullopt;
        const auto holder = accounts.holder(*token);
        return holder ? std::optional<QString>(holder->email) : std::nullopt;
    };
    // The request's ticket when it is the bearer's; else the answer to give.
    auto ownTicket = [ownerOf, &support](const FakeRequest &request, FakeResponse *refusal) -> FakeTicket * {
        const auto owner = ownerOf(request);
        if (!owner) {
            *refusal = FakeResponse::error(401, QStringLiteral("invalid_token"));
            return nullptr;
        }
        FakeTicket *ticket = support.find(request.params.value(QStringLiteral("id")));
        if (!ticket || ticket->owner != *owner) {
            *refusal = FakeResponse::error(404, QStringLiteral("not_found"));
            return nullptr;
        }
        return ticket;
    };
    auto unauthorized = [] { return FakeResponse::error(401, QStringLiteral("invalid_token")); };

    backend.addRoute("GET", QStringLiteral("/api/v1/support/contacts"),
                     [&support](const FakeRequest &) { return FakeResponse::json(200, support.contacts); });

    backend.addRoute("GET", QStringLiteral("/api/v1/support/tickets"), [=, &support](const FakeRequest &request) {
        const auto owner = ownerOf(request);
        if (!owner)
            return unauthorized();
        Json list = Json::array();
        for (const FakeTicket &ticket : support.ticketsOf(*owner))
            list.push_back(ticket.summaryJson());
        return FakeResponse::json(200, list);
    });

    backend.addRoute("POST", QStringLiteral("/api/v1/support/tickets"), [=, &support](const FakeRequest &request) {
        const auto owner = ownerOf(request);
        if (!owner)
            return unauthorized();
        const Json body = request.json().value_or(Json());
        const auto category = text(body, "category");
        const auto subject = text(body, "subject");
        const auto message = text(body, "body");
        if (!category || !subject || !message || subject->trimmed().size() < 3 || subject->size() > 120
            || message->trimmed().isEmpty() || message->size() > 5000)
            return FakeResponse::error(422, QStringLiteral("validation_error"));
        return FakeResponse::json(201, support.create(*owner, *category, *subject, *message).detailJson());
    });

    backend.addRoute("GET", QStringLiteral("/api/v1/support/tickets/{id}"), [=, &support](const FakeRequest &request) {
        FakeResponse refusal;
        FakeTicket *ticket = ownTicket(request, &refusal);
        if (!ticket)
            return refusal;
        // Reading the ticket is reading its reply.
        ticket->hasReply = false;
        return FakeResponse::json(200, ticket->detailJson());
    });

    backend.addRoute("POST", QStringLiteral("/api/v1/support/tickets/{id}/messages"),
                     [=, &support](const FakeRequest &request) {
        FakeResponse refusal;
        FakeTicket *ticket = ownTicket(request, &refusal);
        if (!ticket)
            return refusal;
        if (ticket->status == QLatin1String("closed"))
            return FakeResponse::error(409, QStringLiteral("ticket_closed"));
        const auto message = text(request.json().value_or(Json()), "body");
        if (!message || message->trimmed().isEmpty() || message->size() > 5000)
            return FakeResponse::error(422, QStringLiteral("validation_error"));
        support.addMessage(*ticket, QStringLiteral("user"), *message);
        ticket->status = QStringLiteral("open");
        ticket->hasReply = false;
        return FakeResponse::json(200, ticket->detailJson());
    });

    backend.addRoute("POST", QStringLiteral("/api/v1/support/tickets/{id}/close"),
                     [=, &support](const FakeRequest &request) {
        FakeResponse refusal;
        FakeTicket *ticket = ownTicket(request, &refusal);
        if (!ticket)
            return refusal;
        ticket->status = QStringLiteral("closed");
        return FakeResponse::json(200, ticket->detailJson());
    });
}

} // namespace bf::fake
