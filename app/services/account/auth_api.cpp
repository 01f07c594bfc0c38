/*
 * Talks to the account endpoints of the backend and turns HTTP statuses into typed outcomes.
 * Sign-in and session check take the same path: build the URL, send through one wrapper that
 * converts transport failures, then pass the answer to a static reader that returns data or throws
 * AuthException. The resend reports through an enum instead, so it bypasses that wrapper and
 * handles the failure itself. No session is kept here; the caller passes the base URL and token
 * with each call.
 */
#include "auth_api.h"

#include "core/constants.h"
#include "services/web/bounded_client_options.h"

#include <QUrlQuery>

namespace bf {

using namespace std::chrono_literals;

BackendClientOptions AuthApi::defaultOptions()
{
    BackendClientOptions options{8000ms, 8000ms};
    options.maxBodyBytes = kMaxAnswerBodyBytes;
    return options;
}

AuthApi::AuthApi(BackendClientOptions options) : BackendApi(options) {}

// The object check comes first because response.json is dereferenced right after it. A body of
// {"error": {"code": "account_disabled"}} gives account_disabled, while {"error": "text"} gives
// none.
std::optional<QString> AuthApi::_errorCode(const BackendResponse &response)
{
    if (!response.isJsonObject())
        return std::nullopt;
    auto error = response.json->find("error");
    if (error == response.json->end() || !error->is_object())
        return std::nullopt;
    return jsonString(*error, "code");
}

QCoro::Task<BackendResponse> AuthApi::sendOrNetwork(BackendRequest request)
{
    try {
        // The await has to stay inside the try: a failure of the request surfaces when the
        // coroutine resumes here, not when the task is created.
        co_return co_await http().send(std::move(request));
    } catch (const BackendFailure &) {
        throw AuthException(AuthErrorKind::network);
    }
}

QCoro::Task<Json> AuthApi::botAuth(QString baseUrl, QString email, QString hardwareId, QString password)
{
    const auto url = endpointUrl(baseUrl, QStringLiteral("/instances/auth"));
    // A refused URL ends the call before the request with the password is built.
    if (!url)
        throw AuthException(AuthErrorKind::insecureUrl);
    BackendRequest request;
    request.method = "POST";
    request.url = *url;
    request.body = Json{{"email", email.toStdString()},
                        {"password", password.toStdString()},
                        {"hardware_id", hardwareId.toStdString()},
                        {"app_version", launcherVersion.toStdString()}};
    co_return readSignInAnswer(co_await sendOrNetwork(std::move(request)));
}

Json AuthApi::readSignInAnswer(BackendResponse response)
{
    // The response is taken by value so that its JSON can be moved out rather than copied.
    if (response.status == 200 && response.isJsonObject())
        return std::move(*response.json);
    // Must come before the general 401 test, which would otherwise report a disabled account as
    // wrong credentials. The code is looked at for 401 alone, so a 403 with the same code is still
    // invalidCredentials.
    if (response.status == 401 && _errorCode(response) == QStringLiteral("account_disabled"))
        throw AuthException(AuthErrorKind::accountDisabled);
    if (response.status == 401 || response.status == 403 || response.status == 422)
        throw AuthException(AuthErrorKind::invalidCredentials);
    if (response.status == 429)
        throw AuthException(AuthErrorKind::rateLimited);
    // Other statuses end here, and so does a 200 whose body is not a JSON object.
    throw AuthException(AuthErrorKind::unknown);
}

QCoro::Task<SessionStatus> AuthApi::check(QString baseUrl, QString token)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app_version"), launcherVersion);
    const auto url = endpointUrl(baseUrl, QStringLiteral("/instances/check"), query);
    if (!url)
        throw AuthException(AuthErrorKind::insecureUrl);
    BackendRequest request;
    request.url = *url;
    request.headers = botHeaders(token);
    co_return readCheckAnswer(co_await sendOrNetwork(std::move(request)));
}

SessionStatus AuthApi::readCheckAnswer(const BackendResponse &response)
{
    if (response.status == 200 && response.isJsonObject())
        return SessionStatus::fromJson(*response.json);
    // Narrower than sign-in: a 403 falls through to unknown here. AuthService drops the stored
    // token on invalidCredentials, so widening this test would sign users out on more answers.
    if (response.status == 401)
        throw AuthException(AuthErrorKind::invalidCredentials);
    if (response.status == 429)
        throw AuthException(AuthErrorKind::rateLimited);
    throw AuthException(AuthErrorKind::unknown);
}

QCoro::Task<ResendResult> AuthApi::resendVerification(QString baseUrl, QString email)
{
    const auto url = endpointUrl(baseUrl, QStringLiteral("/auth/verify-email/resend"));
    if (!url)
        co_return ResendResult::failed;
    BackendRequest request;
    request.method = "POST";
    request.url = *url;
    request.body = Json{{"email", email.toStdString()}};
    BackendResponse response;
    try {
        response = co_await http().send(std::move(request));
    } catch (const BackendFailure &) {
        co_return ResendResult::failed;
    }
    // Success is exactly 202; a 200 counts as failed.
    if (response.status == 202)
        co_return ResendResult::sent;
    if (response.status == 429)
        co_return ResendResult::rateLimited;
    co_return ResendResult::failed;
}

} // namespace bf
