#pragma once

#include <nlohmann/json.hpp>

#include <QFile>
#include <QString>

namespace fakebot {

using Json = nlohmann::ordered_json;

// fake_bot_report.jsonl in the bot's folder: one JSON object per line, each
// written through at once so a test can read it while the bot runs. Secrets
// appear only as the first 12 hex digits of their SHA-256.
class Report {
public:
    explicit Report(const QString &folder);

    void write(const Json &line);

    static QString fileName() { return QStringLiteral("fake_bot_report.jsonl"); }
    // How a secret is named in the report: "sha256:" and a short hash.
    static std::string hashPrefix(const QString &secret);

private:
    QFile m_file;
};

} // namespace fakebot
