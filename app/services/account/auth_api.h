#pragma once

#include "auth_exception.h"
#include "services/web/backend_api.h"
#include "session_status.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace bf {

// The outcome of an e-mail confirmation resend.
enum class ResendResult { sent, rateLimited, failed };

// The account endpoints: sign-in, session check, confirmation resend.
class AuthApi : public BackendApi {
public:
    static BackendClientOptions defaultOptions();

    explicit AuthApi(BackendClientOptions options = defaultOptions());

    // The sign-in answer (a JSON object), or AuthException.
    QCoro::Task<Json> botAuth(QString baseUrl, QString email, QString hardwareId, QString password);
    // The session check of a bearer token, or AuthException.
    QCoro::Task<SessionStatus> check(QString baseUrl, QString token);
    // Never throws for refused URLs, statuses or transport failures.
    QCoro::Task<ResendResult> resendVerification(QString baseUrl, QString email);

    // The answers read, as botAuth and check give them; AuthException otherwise.
    static Json readSignInAnswer(BackendResponse response);
    static SessionStatus readCheckAnswer(const BackendResponse &response);

    // error.code of an error body when it is a string; none otherwise.
    static std::optional<QString> _errorCode(const BackendResponse &response);

private:
    // The HTTP client's failure class becomes `network`; nothing else is caught.
    QCoro::Task<BackendResponse> sendOrNetwork(BackendRequest request);
};

} // namespace bf
