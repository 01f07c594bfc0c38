#include "fake_bot_harness.h"

#include "core/async/pending_work.h"

#include "loopback.h"

#include "coro_test.h"

#include "services/bot/bot_process_service.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <signal.h>
#endif

namespace bf::test {

TestStorage::TestStorage(StorageServiceOptions options)
    : storage(
        std::make_unique<StorageService>(std::make_shared<PreferencesStore>(dir.filePath(QStringLiteral("prefs.json"))),
                                         &secure, std::move(options)))
{
}

TestStorage::~TestStorage() { endPendingWork(); }

std::optional<QString> TestStorage::storedWsToken() const
{
    const auto value = secure.value("bot_ws_token");
    if (!value)
        return std::nullopt;
    return QString::fromStdString(*value);
}

std::string hashPrefix(const QString &secret)
{
    return "sha256:"
        + QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex().left(12).toStdString();
}

FakeBotHarness::FakeBotHarness() : m_port(closedLoopbackPort()) { QDir(m_dir.path()).mkpath(QStringLiteral("bot")); }

FakeBotHarness::~FakeBotHarness()
{
    // Only processes this test's bot reported: itself and its grandchildren.
    for (qint64 pid : reportedPids())
        if (pid > 0 && pidAlive(pid))
            killHard(pid);
}

QString FakeBotHarness::fakeBotProgram()
{
    QString build = qEnvironmentVariable("BF_BUILD_DIR");
    if (build.isEmpty() && !qEnvironmentVariable("BF_OUTPUT_DIR").isEmpty())
        build = qEnvironmentVariable("BF_OUTPUT_DIR") + QStringLiteral("/..");
    if (build.isEmpty())
        build = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    return QDir(build).absoluteFilePath(QStringLiteral("peers/fake_bot"));
}

bool FakeBotHarness::pidAlive(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = pid > 0 ? ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid)) : nullptr;
    if (!process)
        return false;
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
#else
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    // A zombie is dead, whoever has yet to reap it.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || close + 2 >= text.size() || text[close + 2] != 'Z';
#endif
}

void FakeBotHarness::killHard(qint64 pid)
{
#ifdef Q_OS_WIN
    if (HANDLE process = pid > 0 ? ::OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid)) : nullptr) {
        ::TerminateProcess(process, 1);
        ::CloseHandle(process);
    }
#else
    if (pid > 0)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
#endif
}

QString FakeBotHarness::botDir() const { return QDir(m_dir.path()).filePath(QStringLiteral("bot")); }

QString FakeBotHarness::installBundledBot()
{
    const QString target = QDir(botDir()).filePath(QStringLiteral("bot"));
    QFile::remove(target);
    if (!QFile::copy(fakeBotProgram(), target))
        return {};
    QFile::setPermissions(target, QFile::permissions(fakeBotProgram()));
    return target;
}

bool FakeBotHarness::startBundled(BotProcessService &process)
{
    const LaunchResult result = await(process.launchExe(installBundledBot(), botDir(), environment()));
    if (auto *error = std::get_if<LaunchError>(&result))
        qWarning() << "fake bot did not start:" << error->message;
    return std::holds_alternative<LaunchOk>(result) && waitForReport("listening");
}

QUrl FakeBotHarness::url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_port)); }

void FakeBotHarness::writeScenario(const Json &scenario)
{
    QFile file(QDir(botDir()).filePath(QStringLiteral("fake_bot_scenario.json")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(dumpJson(scenario));
}

BotEnvironment FakeBotHarness::environment(const QString &languageTag, const std::optional<QString> &botToken) const
{
    return botEnvironment(launcherEnvironment(), languageTag, botToken, m_port);
}

QList<Json> FakeBotHarness::report(const std::string &type) const
{
    QList<Json> lines;
    QFile file(QDir(botDir()).filePath(QStringLiteral("fake_bot_report.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        auto line = parseJsonObject(raw);
        if (!line)
            continue;
        if (type.empty() || line->value("type", "") == type)
            lines.append(*line);
    }
    return lines;
}

std::optional<Json> FakeBotHarness::waitForReport(const std::string &type, int timeoutMs,
                                                  const std::function<bool(const Json &)> &match, int skip) const
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        int seen = 0;
        for (const Json &line : report(type)) {
            if (match && !match(line))
                continue;
            if (seen++ == skip)
                return line;
        }
        if (deadline.hasExpired())
            return std::nullopt;
        QTest::qWait(20);
    }
}

bool FakeBotHarness::control(const Json &command) const
{
    const QList<Json> starts = report("start");
    if (starts.isEmpty())
        return false;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(starts.last().value("control_port", 0)));
    if (!socket.waitForConnected(bf::test::kPatienceMs))
        return false;
    socket.write(dumpJson(command) + '\n');
    socket.flush();
    QDeadlineTimer deadline(10000);
    while (!socket.canReadLine()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        socket.waitForReadyRead(20);
    }
    return socket.readLine().trimmed() == "ok";
}

QList<qint64> FakeBotHarness::reportedPids() const
{
    QList<qint64> pids;
    for (const Json &line : report()) {
        const std::string type = line.value("type", "");
        if (type == "start" || type == "grandchild" || type == "grandchild_spawned" || type == "tree"
            || type == "tree_spawned")
            pids.append(line.value("pid", qint64(0)));
    }
    return pids;
}

} // namespace bf::test
