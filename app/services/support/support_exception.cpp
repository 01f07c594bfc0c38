/*
 * Sorts failed HTTP statuses into kinds and gives each kind a fixed text, from which
 * SupportException builds its message once, when it is constructed.
 */
#include "support_exception.h"

namespace bf {

QString supportErrorKindName(SupportErrorKind kind)
{
    switch (kind) {
    case SupportErrorKind::network:
        return QStringLiteral("SupportErrorKind.network");
    case SupportErrorKind::unauthorized:
        return QStringLiteral("SupportErrorKind.unauthorized");
    case SupportErrorKind::notFound:
        return QStringLiteral("SupportErrorKind.notFound");
    case SupportErrorKind::closed:
        return QStringLiteral("SupportErrorKind.closed");
    case SupportErrorKind::invalid:
        return QStringLiteral("SupportErrorKind.invalid");
    case SupportErrorKind::rateLimited:
        return QStringLiteral("SupportErrorKind.rateLimited");
    case SupportErrorKind::insecureUrl:
        return QStringLiteral("SupportErrorKind.insecureUrl");
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case SupportErrorKind::unknown:
        break;
    }
    return QStringLiteral("SupportErrorKind.unknown");
}

SupportErrorKind supportErrorForStatus(int status)
{
    switch (status) {
    case 401:
    case 403:
        return SupportErrorKind::unauthorized;
    case 404:
        return SupportErrorKind::notFound;
    case 409:
        return SupportErrorKind::closed;
    case 422:
        return SupportErrorKind::invalid;
    case 429:
        return SupportErrorKind::rateLimited;
    // Server errors such as 500 land here, and so would a 2xx status, which callers must rule out
    // first.
    default:
        return SupportErrorKind::unknown;
    }
}

// toString() reads m_kind, so m_kind must stay declared before m_text in the class: members are
// initialised in that order, not in the order of this list.
SupportException::SupportException(SupportErrorKind kind) : m_kind(kind), m_text(toString().toStdString()) {}

QString SupportException::toString() const
{
    return QStringLiteral("SupportException(") + supportErrorKindName(m_kind) + QLatin1Char(')');
}

} // namespace bf
