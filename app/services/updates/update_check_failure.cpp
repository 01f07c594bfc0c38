/*
 * Puts each failure's type name before its message to form the what() text; a check failure also
 * keeps the bare message for text().
 */
#include "update_check_failure.h"

namespace bf {

UpdateCheckFailure::UpdateCheckFailure(const QString &message)
    : std::runtime_error((QStringLiteral("UpdateCheckFailure: ") + message).toStdString()), m_message(message)
{
}

QString UpdateCheckFailure::text() const { return QStringLiteral("UpdateCheckFailure: ") + m_message; }

UpdateDownloadFailure::UpdateDownloadFailure(const QString &message)
    : std::runtime_error((QStringLiteral("UpdateDownloadFailure: ") + message).toStdString())
{
}

} // namespace bf
