// Sign-in, session check and confirmation resend, over the seeded accounts.
#include "fake_backend.h"

namespace bf::fake {

namespace {

std::optional<QString> stringMember(const Json &object, const char *key)
{
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        return std::nullopt;
    return QString::fromStdString(object[key].get<std::string>());
}

Json sessionBody(const FakeAccount &account, const QString &token, const TokenHolder &holder)
{
    return Json{{"email", account.email.toStdString()},
                {"bot_token", token.toStdString()},
                {"device_id", holder.deviceId},
                {"email_verified", account.emailVerified}};
}

} // namespace

void installAccountRoutes(FakeBackend &backend)
{
    FakeAccounts &accounts = backend.accounts();

    backend.addRoute("POST", QStringLiteral("/api/v1/instances/auth"), [&accounts](const FakeRequest &request) {
        const Json body = request.json().value_or(Json());
        const auto email = stringMember(body, "email");
        const auto password = stringMember(body, "password");
        const auto hardwareId = stringMember(body, "hardware_id");
        if (!email || !password || !hardwareId || hardwareId->isEmpty())
            return FakeResponse::error(422, QStringLiteral("validation_error"),
                                       QStringLiteral("email, password and hardware_id are required"));
        FakeAccount *account = accounts.find(*email);
        if (!account || account->password != *password)
            return FakeResponse::error(401, QStringLiteral("invalid_credentials"),
                                       QStringLiteral("Invalid email or password"));
        if (account->disabled)
            return FakeResponse::error(401, QStringLiteral("account_disabled"), QStringLiteral("Account is blocked"));
        const QString token = accounts.issueToken(account->email, *hardwareId);
        return FakeResponse::json(200, sessionBody(*account, token, *accounts.holder(token)));
    });

    backend.addRoute("GET", QStringLiteral("/api/v1/instances/check"), [&accounts](const FakeRequest &request) {
        const auto token = request.bearerToken();
        const auto holder = token ? accounts.holder(*token) : std::nullopt;
        FakeAccount *account = holder ? accounts.find(holder->email) : nullptr;
        if (!account)
            return FakeResponse::error(401, QStringLiteral("invalid_token"), QStringLiteral("Token is not valid"));
        if (account->disabled)
            return FakeResponse::error(401, QStringLiteral("account_disabled"), QStringLiteral("Account is blocked"));
        const QString current = accounts.rotateOnCheck() ? accounts.rotate(*token) : *token;
        return FakeResponse::json(200, sessionBody(*account, current, *accounts.holder(current)));
    });

    backend.addRoute("POST", QStringLiteral("/api/v1/auth/verify-email/resend"),
                     [&accounts](const FakeRequest &request) {
        const auto email = stringMember(request.json().value_or(Json()), "email");
        if (!email)
            return FakeResponse::error(422, QStringLiteral("validation_error"), QStringLiteral("email is required"));
        // The same answer for every address, known or not.
        accounts.countResend(*email);
        return FakeResponse::json(202, Json{{"status", "sent"}});
    });
}

} // namespace bf::fake
