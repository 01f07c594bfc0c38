#include "bot_process_service.h"

#include "core/async/await_within.h"
#include "core/async/detached.h"
#include "core/async/ready_signal.h"
#include "core/log.h"
#include "core/storage/storage_service.h"
#include "services/bot/bot_output_decoder.h"
#include "services/bot/left_over_bot.h"
#include "services/web/error_type_name.h"

#include "platform/bundled_bot.h"
#include "platform/environment_allow_list.h"
#include "platform/process_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTimer>

#include <QCoroSignal>

namespace bf {

namespace {

constexpr Millis kKillExitWait{5000};

QCoro::Task<bool> defaultKillTree(qint64 pid) { return platform::killProcessTree(pid); }

// One that could not be reaped yet is freed once it ends at last: deleting a
// running process would wait for it.
void deleteWhenEnded(QProcess *process)
{
    if (process->state() == QProcess::NotRunning)
        process->deleteLater();
    else
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

} // namespace

BotProcessService::BotProcessService(StorageService &storage, Clock &clock, KillTree killTree, ForceKill forceKill,
                                     QObject *parent)
    : QObject(parent), m_storage(storage), m_clock(clock),
      m_killTree(killTree ? std::move(killTree) : KillTree(defaultKillTree)),
      m_forceKill(forceKill ? std::move(forceKill) : ForceKill(platform::forceKillProcess))
{
}

BotProcessService::~BotProcessService()
{
    // Only tests destroy the service; the application's lives to the end of the
    // process, and a bot it leaves running keeps running.
    if (m_process)
        m_process->disconnect(this);
    if (m_adopted)
        m_adopted->disconnect(this);
}

std::unique_ptr<BotProcessService> BotProcessService::persistent(StorageService &storage)
{
    return std::make_unique<BotProcessService>(storage);
}

qint64 BotProcessService::processId() const
{
    if (m_process)
        return m_pid;
    return m_adopted ? m_adopted->pid() : 0;
}

QCoro::Task<LaunchResult> BotProcessService::launch(QString botDir, QString pythonPath, BotEnvironment environment)
{
    m_developmentFolder = botDir;
    return spawn(std::move(pythonPath), {QStringLiteral("main_ws.py")}, std::move(botDir), std::move(environment));
}

QCoro::Task<LaunchResult> BotProcessService::launchExe(QString exePath, QString workDir, BotEnvironment environment)
{
    return spawn(std::move(exePath), {}, std::move(workDir), std::move(environment));
}

QCoro::Task<LaunchResult> BotProcessService::spawn(QString program, QStringList arguments, QString workDir,
                                                   BotEnvironment environment)
{
    if (m_running || m_starting)
        co_return LaunchAlreadyRunning{};
    QPointer<BotProcessService> self(this);
    const qint64 snapshot = m_generation;
    m_starting = true;
    // Clears the flag and wakes a waiting stop() on every path out.
    auto settle = [this] {
        m_starting = false;
        Q_EMIT m_settled.finished();
    };
    // A bot that is still being killed may hold the channel's port and would
    // clear the new token when its kill ends: the new one starts after it.
    while (m_killsInFlight > 0) {
        co_await qCoro(&m_settled, &SingleFlightNotifier::finished);
        if (!self)
            co_return LaunchCancelled{};
    }
    if (m_generation != snapshot) {
        settle();
        co_return LaunchCancelled{};
    }
    QPointer<QProcess> process;
    try {
        const QString token = newWsToken();
        environment.insert(QStringLiteral("BF_WS_TOKEN"), token);
        // The program is never looked up through a search path.
        if (!QDir::isAbsolutePath(program))
            throw std::runtime_error("bot program path is not absolute: " + program.toStdString());

        process = new QProcess(this);
        process->setProgram(program);
        process->setArguments(arguments);
        process->setWorkingDirectory(workDir);
        QProcessEnvironment env; // empty: nothing of the launcher's is inherited
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        platform::prepareProcessTree(*process);
        QObject::connect(process, &QProcess::finished, this,
                         [this, p = process.data()](int code, QProcess::ExitStatus status) {
            onFinished(p, code, status);
        });
        process->start(QIODevice::ReadOnly);

        bool started = co_await waitStarted(process);
        if (!self)
            co_return LaunchCancelled{};
        QString message = started || !process ? QString() : process->errorString();
        qint64 pid = 0;
        if (started && process) {
            // The keeper's report: the bot's own id, or why it did not start.
            const platform::StartedProgram program = co_await platform::startedProgram(process);
            if (!self)
                co_return LaunchCancelled{};
            pid = program.pid;
            started = pid > 0;
            message = program.error;
        }
        if (!started || !process) {
            if (message.isEmpty())
                message = QStringLiteral("process start failed");
            if (process)
                deleteWhenEnded(process);
            settle();
            co_return LaunchError{message};
        }
        if (m_generation != snapshot) {
            // A stop came while the program was starting: it must not survive.
            co_await killTree(process, pid);
            if (!self)
                co_return LaunchCancelled{};
            if (process)
                process->deleteLater();
            settle();
            co_return LaunchCancelled{};
        }
        m_process = process;
        m_pid = pid;
        m_currentWsToken = token;
        platform::guardProcessTree(*process);
        setRunning(true);
        const auto flushPipes = attachPipes(process);
        if (process->state() == QProcess::NotRunning) {
            // It ended between its start and this step, unseen by the exit
            // watch: an exit like any other.
            flushPipes();
            onFinished(process, process->exitCode(), process->exitStatus());
            settle();
            co_return LaunchOk{};
        }
        co_await saveWsToken(token);
        if (!self)
            co_return LaunchOk{};
        // The process ended or was terminated while the token was written: its
        // token must not stay behind.
        if (m_currentWsToken != token)
            co_await saveWsToken(std::nullopt);
        if (!self)
            co_return LaunchOk{};
        settle();
        co_return LaunchOk{};
    } catch (...) {
        const QString message = currentExceptionText();
        if (self) {
            if (process && process != m_process)
                process->deleteLater();
            settle();
        }
        co_return LaunchError{message};
    }
}

QCoro::Task<bool> BotProcessService::waitStarted(QProcess *process)
{
    ReadySignal done;
    bool started = false;
    QObject::connect(process, &QProcess::started, &done, [&] {
        started = true;
        done.set();
    });
    QObject::connect(process, &QProcess::errorOccurred, &done, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done.set();
    });
    // The start may already have settled inside start(); the wait still passes
    // through the event loop once, where a stop can come in.
    QTimer::singleShot(0, &done, [&] {
        if (process->state() == QProcess::Running) {
            started = true;
            done.set();
        } else if (process->state() == QProcess::NotRunning) {
            // Ended already: it started unless the start itself failed.
            started = process->error() != QProcess::FailedToStart;
            done.set();
        }
    });
    QObject::connect(process, &QObject::destroyed, &done, [&] { done.set(); });
    co_await done.wait();
    co_return started;
}

std::function<void()> BotProcessService::attachPipes(QProcess *process)
{
    auto out = std::make_shared<BotOutputDecoder>([this](QString line) { emitLog(std::move(line)); });
    auto err =
        std::make_shared<BotOutputDecoder>([this](QString line) { emitLog(QStringLiteral("[stderr] ") + line); });
    QObject::connect(process, &QProcess::readyReadStandardOutput, this,
                     [process, out] { out->feed(process->readAllStandardOutput()); });
    QObject::connect(process, &QProcess::readyReadStandardError, this,
                     [process, err] { err->feed(process->readAllStandardError()); });
    auto flush = [process, out, err] {
        out->feed(process->readAllStandardOutput());
        err->feed(process->readAllStandardError());
        out->finish();
        err->finish();
    };
    // Connected after the exit watch, so it runs after it; the last bytes are
    // read before the pipes close.
    QObject::connect(process, &QProcess::finished, this, flush);
    return flush;
}

void BotProcessService::emitLog(QString line) { Q_EMIT logLines(line); }

void BotProcessService::onFinished(QProcess *process, int exitCode, QProcess::ExitStatus status)
{
    if (process != m_process) {
        // Terminated, cancelled or replaced: its end is no news. Whoever killed
        // it frees it.
        return;
    }
    m_process = nullptr;
    m_pid = 0;
    m_currentWsToken.reset();
    runDetached(saveWsToken(std::nullopt), QStringLiteral("Токен WebSocket не удалён:"), lcBot);
    setRunning(false);
    const int code = platform::reportedExitCode(exitCode, status);
    if (code != 0)
        QMetaObject::invokeMethod(
            this, [this, code] { Q_EMIT exitStream(code); }, Qt::QueuedConnection);
    process->deleteLater();
}

QCoro::Task<> BotProcessService::stop()
{
    ++m_generation;
    Q_EMIT stopRequests();
    QPointer<BotProcessService> self(this);
    co_await terminate();
    if (!self)
        co_return;
    // A start in flight ends with its child killed, and a kill begun by an
    // earlier terminate runs to its end, before the caller goes on.
    co_await waitSettled();
}

QCoro::Task<> BotProcessService::waitSettled()
{
    QPointer<BotProcessService> self(this);
    while (self && (m_starting || m_killsInFlight > 0))
        co_await qCoro(&m_settled, &SingleFlightNotifier::finished);
}

QCoro::Task<> BotProcessService::terminate()
{
    QPointer<BotProcessService> self(this);
    if (m_adopted) {
        // Owned here until its kill ends; its end is no news meanwhile.
        std::unique_ptr<platform::ForeignProcess> adopted = std::move(m_adopted);
        adopted->disconnect(this);
        m_pid = 0;
        ++m_killsInFlight;
        co_await saveWsToken(std::nullopt);
        if (self)
            co_await killAdopted(adopted.get());
        if (!self)
            co_return;
        --m_killsInFlight;
        Q_EMIT m_settled.finished();
        if (m_process)
            co_return;
        setRunning(false);
        co_return;
    }
    QPointer<QProcess> process = m_process;
    const qint64 pid = m_pid;
    // Cleared first, so the exit watch ignores the coming exit.
    m_process = nullptr;
    m_pid = 0;
    if (process) {
        m_currentWsToken.reset();
        ++m_killsInFlight;
        co_await saveWsToken(std::nullopt);
        if (self)
            co_await killTree(process, pid);
        if (process)
            deleteWhenEnded(process);
        if (!self)
            co_return;
        --m_killsInFlight;
        Q_EMIT m_settled.finished();
        if (m_process)
            co_return; // a new bot was started meanwhile: it is running
    }
    setRunning(false);
}

QCoro::Task<> BotProcessService::killTree(QPointer<QProcess> process, qint64 pid)
{
    // Once the process has ended and was reaped, its id is free for the system
    // to give to any other process: it is never signalled. Until then the id
    // stays reserved (an unreaped child on Linux, an open handle on Windows).
    if (!process || process->state() == QProcess::NotRunning)
        co_return;
    QPointer<BotProcessService> self(this);
    bool killed = false;
    try {
        killed = co_await m_killTree(pid);
    } catch (...) {
        killed = false;
    }
    if (!self)
        co_return;
    if (!killed && process)
        m_forceKill(*process);
    if (co_await waitEnded(process) || !self || !process)
        co_return;
    m_forceKill(*process);
    // The forced kill is reaped by the event loop. A process that cannot be
    // reaped must not hold the window's close or the sign-out for ever.
    if (!co_await waitEnded(process) && self)
        qCWarning(lcBot).noquote() << QStringLiteral("Процесс бота не завершился после принудительного завершения, "
                                                     "ожидание прекращено");
}

QCoro::Task<> BotProcessService::killAdopted(platform::ForeignProcess *process)
{
    QPointer<platform::ForeignProcess> alive(process);
    auto ended = [&]() -> QCoro::Task<bool> {
        if (!alive || alive->hasEnded())
            co_return true;
        ReadySignal over;
        QObject::connect(alive, &platform::ForeignProcess::finished, &over, [&] { over.set(); });
        co_await waitWithin(over, kKillExitWait, m_clock);
        co_return !alive || alive->hasEnded();
    };
    process->killTree();
    if (co_await ended() || !alive)
        co_return;
    alive->kill();
    if (!co_await ended())
        qCWarning(lcBot).noquote() << QStringLiteral("Процесс бота не завершился после принудительного завершения, "
                                                     "ожидание прекращено");
}

QCoro::Task<bool> BotProcessService::adoptLeftOverBot(QString bundledBot, QString developmentFolder)
{
    QPointer<BotProcessService> self(this);
    if (!developmentFolder.isEmpty())
        m_developmentFolder = developmentFolder;
    // Named: g++ 12 destroys the temporaries of a co_await operand twice.
    std::vector<platform::BotFile> bots = botFiles(bundledBot, developmentFolder);
    std::unique_ptr<platform::ForeignProcess> adopted = co_await findLeftOverBot(std::move(bots));
    if (!self || !adopted || m_running || m_starting || m_process || m_adopted)
        co_return false;
    // Its descendants carry the token it was started with, when it is the one stored.
    std::optional<QString> stored;
    try {
        stored = co_await m_storage.getBotWsToken();
    } catch (...) {
        stored.reset();
    }
    if (!self || m_running || m_starting || m_process || m_adopted || adopted->hasEnded())
        co_return false;
    const qint64 pid = adopted->pid();
    m_adopted = std::move(adopted);
    platform::ForeignProcess *process = m_adopted.get();
    QObject::connect(process, &platform::ForeignProcess::finished, this,
                     [this, process] { onAdoptedFinished(process); });
    // Its group does not outlive this launcher, whichever session it is in,
    // and nothing of its tree outlives it.
    process->guardTree(stored && !stored->isEmpty() ? "BF_WS_TOKEN=" + stored->toStdString() : std::string());
    qCInfo(lcBot).noquote() << QStringLiteral("Бот, оставленный прошлым запуском лаунчера, подхвачен: pid %1").arg(pid);
    setRunning(true);
    co_return true;
}

std::vector<platform::BotFile> BotProcessService::botFiles(const QString &bundledBot, const QString &developmentFolder)
{
    return leftOverBotFiles(bundledBot, developmentFolder);
}

void BotProcessService::onAdoptedFinished(platform::ForeignProcess *process)
{
    if (process != m_adopted.get())
        return;
    // Freed once its signal has returned; its guard ends what it left of its tree.
    m_adopted.release()->deleteLater();
    m_pid = 0;
    runDetached(saveWsToken(std::nullopt), QStringLiteral("Токен WebSocket не удалён:"), lcBot);
    setRunning(false);
}

QCoro::Task<bool> BotProcessService::waitEnded(QPointer<QProcess> process)
{
    if (!process || process->state() == QProcess::NotRunning)
        co_return true;
    ReadySignal ended;
    QObject::connect(process, &QProcess::finished, &ended, [&] { ended.set(); });
    QObject::connect(process, &QObject::destroyed, &ended, [&] { ended.set(); });
    co_await waitWithin(ended, kKillExitWait, m_clock);
    co_return !process || process->state() == QProcess::NotRunning;
}

QCoro::Task<> BotProcessService::saveWsToken(std::optional<QString> token)
{
    try {
        if (token)
            co_await m_storage.setBotWsToken(*token);
        else
            co_await m_storage.clearBotWsToken();
    } catch (...) {
        qCWarning(lcBot).noquote() << QStringLiteral("Токен WebSocket в настройках не обновлён: ")
                + currentErrorTypeName();
    }
}

QCoro::Task<std::optional<QString>> BotProcessService::wsToken()
{
    // A copy: QCoro's co_return of a non-const lvalue moves from it.
    if (m_currentWsToken)
        co_return std::optional<QString>(m_currentWsToken);
    try {
        co_return co_await m_storage.getBotWsToken();
    } catch (...) {
        qCWarning(lcBot).noquote() << QStringLiteral("Токен WebSocket из настроек не прочитан: ")
                + currentErrorTypeName();
    }
    co_return std::nullopt;
}

void BotProcessService::setRunning(bool running)
{
    m_running = running;
    QMetaObject::invokeMethod(
        this, [this, running] { Q_EMIT runningStream(running); }, Qt::QueuedConnection);
}

QString BotProcessService::bundledBotPath(const QString &launcherDir) { return platform::bundledBotPath(launcherDir); }

QString BotProcessService::venvPythonPath(const QString &botDir) { return platform::venvPythonPath(botDir); }

} // namespace bf
