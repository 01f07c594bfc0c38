#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace bf {

enum class SupportErrorKind { network, unauthorized, notFound, closed, invalid, rateLimited, insecureUrl, unknown };

// "SupportErrorKind.network", ...
QString supportErrorKindName(SupportErrorKind kind);

// The kind of a status that is not 2xx: 401 and 403 unauthorized, 404 not
// found, 409 closed, 422 invalid, 429 rate limited, every other one unknown.
SupportErrorKind supportErrorForStatus(int status);

// A failed support request; its text names the kind only.
class SupportException : public std::exception {
public:
    explicit SupportException(SupportErrorKind kind);
    SupportErrorKind kind() const { return m_kind; }
    // "SupportException(SupportErrorKind.network)"
    QString toString() const;
    const char *what() const noexcept override { return m_text.c_str(); }

private:
    SupportErrorKind m_kind;
    std::string m_text;
};

} // namespace bf
