#pragma once

#include <QString>

#include <stdexcept>

namespace bf {

// A failure of the ZIP reader or the bot folder updater. Its text form,
// "BotUpdateException: " and the message, is what a failed bot update reports.
class BotUpdateException : public std::runtime_error {
public:
    explicit BotUpdateException(const QString &message);
    const QString &message() const { return m_message; }
    QString text() const;

private:
    QString m_message;
};

} // namespace bf
