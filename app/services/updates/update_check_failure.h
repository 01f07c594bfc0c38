#pragma once

#include <QString>

#include <stdexcept>

namespace bf {

// A failed release check; its message is a developer text for the console.
class UpdateCheckFailure : public std::runtime_error {
public:
    explicit UpdateCheckFailure(const QString &message);
    const QString &message() const { return m_message; }
    // "UpdateCheckFailure: " and the message.
    QString text() const;

private:
    QString m_message;
};

// A download that was stopped: a refused or endless redirect, more bytes than
// announced, a target that cannot be written.
class UpdateDownloadFailure : public std::runtime_error {
public:
    explicit UpdateDownloadFailure(const QString &message);
};

} // namespace bf
