#pragma once

#include "fake_host.h"

#include "core/json.h"
#include "core/storage/preferences_store.h"
#include "core/storage/storage_service.h"
#include "services/bot/bot_environment.h"
#include "support/patience.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace bf {
class BotProcessService;
}

namespace bf::test {

// A preferences file in a temporary folder and a secure store in memory.
struct TestStorage {
    explicit TestStorage(StorageServiceOptions options = {});
    // Work left waiting on the secure store (a token saved as the bot ended)
    // ends while the store is still there.
    ~TestStorage();
    QTemporaryDir dir;
    FakeSecureStore secure;
    std::unique_ptr<StorageService> storage;

    std::optional<QString> storedWsToken() const;
};

// One fake bot installation for a test: a temporary launcher folder with the
// fake bot copied as bot/bot, a free channel port, the scenario file, the
// bot's report and its control port. Every process the bot reports (itself,
// its grandchildren) is killed when the harness goes away.
class FakeBotHarness {
public:
    FakeBotHarness();
    ~FakeBotHarness();

    // The built fake bot: peers/fake_bot of the build (BF_BUILD_DIR, else beside
    // BF_OUTPUT_DIR, else the build above this program, as for a benchmark run by hand).
    static QString fakeBotProgram();
    static bool pidAlive(qint64 pid);
    // Ends a process at once, as the system's hard kill does (POSIX: SIGKILL).
    static void killHard(qint64 pid);

    QString launcherDir() const { return m_dir.path(); }
    // The bot folder: the bundled bot's folder and the working folder of both launch forms.
    QString botDir() const;
    // Copies the fake bot to bot/bot and gives its path.
    QString installBundledBot();
    // Starts the bundled bot with `process` and waits until its channel listens.
    bool startBundled(BotProcessService &process);

    int port() const { return m_port; }
    QUrl url() const;
    void writeScenario(const Json &scenario);
    // The launcher's environment as the bot gets it, with this harness's port.
    BotEnvironment environment(const QString &languageTag = QStringLiteral("en"),
                               const std::optional<QString> &botToken = std::nullopt) const;

    QList<Json> report(const std::string &type = {}) const;
    // Waits (spinning the event loop) until the report holds more than `skip`
    // lines of `type` that satisfy `match`; gives the one after the skipped ones.
    std::optional<Json> waitForReport(const std::string &type, int timeoutMs = kPatienceMs,
                                      const std::function<bool(const Json &)> &match = {}, int skip = 0) const;
    // Sends one command to the bot's control port of its latest start and waits for "ok".
    bool control(const Json &command) const;

    QList<qint64> reportedPids() const;

private:
    QTemporaryDir m_dir;
    int m_port = 0;
};

std::string hashPrefix(const QString &secret);

} // namespace bf::test
