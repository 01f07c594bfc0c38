/*
 * Builds the failure's texts: what() and text() carry the class name as a prefix, message() does
 * not.
 */
#include "bot_update_exception.h"

namespace bf {

BotUpdateException::BotUpdateException(const QString &message)
    : std::runtime_error((QStringLiteral("BotUpdateException: ") + message).toStdString()), m_message(message)
{
}

QString BotUpdateException::text() const { return QStringLiteral("BotUpdateException: ") + m_message; }

} // namespace bf
