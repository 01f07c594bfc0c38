#include "report.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>

namespace fakebot {

Report::Report(const QString &folder) : m_file(QDir(folder).filePath(fileName()))
{
    m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void Report::write(const Json &line)
{
    Json stamped = line;
    stamped["t_ms"] = QDateTime::currentMSecsSinceEpoch();
    const std::string text = stamped.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    // One write per line: the grandchild appends to the same file.
    m_file.write(text.data(), static_cast<qint64>(text.size()));
}

std::string Report::hashPrefix(const QString &secret)
{
    return "sha256:"
        + QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex().left(12).toStdString();
}

} // namespace fakebot
