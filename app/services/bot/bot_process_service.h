#pragma once

#include "core/async/single_flight.h"
#include "core/time/clock.h"
#include "services/bot/bot_environment.h"
#include "services/bot/launch_result.h"

#include "platform/bundled_bot.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bf {

namespace platform {
class ForeignProcess;
}

class StorageService;

// The one owner of the bot's process. Starts it with exactly the environment it
// is given plus a fresh channel token, drains and decodes its output, reports
// whether a bot of this launcher run is alive and with which non-zero code it
// ended, and stops it by killing its whole process tree. The channel token of
// the running bot is kept in the secure store so that a later launcher run can
// still reach a bot this one left running.
class BotProcessService : public QObject {
    Q_OBJECT
public:
    // Kills the tree of a pid; false when the kill could not be started at all.
    using KillTree = std::function<QCoro::Task<bool>(qint64 pid)>;
    // Kills the process itself, forcibly.
    using ForceKill = std::function<void(QProcess &process)>;

    explicit BotProcessService(StorageService &storage, Clock &clock = systemClock(), KillTree killTree = {},
                               ForceKill forceKill = {}, QObject *parent = nullptr);
    ~BotProcessService() override;

    // The registry's instance.
    static std::unique_ptr<BotProcessService> persistent(StorageService &storage);

    // Where the bot program lies: the bundled bot beside the launcher, and the
    // interpreter of a development folder's virtual environment.
    static QString bundledBotPath(const QString &launcherDir);
    static QString venvPythonPath(const QString &botDir);

    // The interpreter with the single argument "main_ws.py" in the bot folder.
    QCoro::Task<LaunchResult> launch(QString botDir, QString pythonPath, BotEnvironment environment);
    // The program without arguments in `workDir`.
    QCoro::Task<LaunchResult> launchExe(QString exePath, QString workDir, BotEnvironment environment);

    // The stop of somebody outside the bot supervision (window close, sign-out,
    // launcher update): cancels a start in flight and completes only when no
    // bot process of this run is left, a killed starting one included.
    QCoro::Task<> stop();
    // Ends the current process; a start in flight is not affected.
    QCoro::Task<> terminate();

    // The channel token to present: the running bot's, else the stored one of
    // a bot an earlier launcher run started, else none.
    QCoro::Task<std::optional<QString>> wsToken();

    // A bot that an earlier launcher left running (the bundled bot at
    // `bundledBot`, or the development script main_ws.py of
    // `developmentFolder`, known by the rule of platform::processIsBot) becomes
    // this run's bot, when none runs or starts: it is reported running,
    // stopped with its tree like one started here, and the channel presents
    // the token stored for it. Its end is a change of `running` only: the code
    // of a process this launcher did not start cannot be known. Gives whether
    // one was adopted.
    QCoro::Task<bool> adoptLeftOverBot(QString bundledBot, QString developmentFolder = {});

    // The bot files of `bundledBot` and of a development folder (either may be
    // empty), as the identity rule and the channel's peer check take them.
    static std::vector<platform::BotFile> botFiles(const QString &bundledBot, const QString &developmentFolder);
    // The development folder of the latest launch or adoption; empty when none.
    QString developmentFolder() const { return m_developmentFolder; }

    bool running() const { return m_running; }
    bool starting() const { return m_starting; }
    qint64 generation() const { return m_generation; }
    // The running bot's process id, 0 when none.
    qint64 processId() const;

Q_SIGNALS:
    // Every value given to the running flag, repeats included (delivered from the event loop).
    void runningStream(bool running);
    // Every decoded output line; standard error lines start with "[stderr] ".
    void logLines(const QString &line);
    // The exit code of the current process when it ends by itself with a code other than 0.
    void exitStream(int exitCode);
    // One per stop(); listeners run inside stop(), before anything is killed.
    void stopRequests();

private:
    QCoro::Task<LaunchResult> spawn(QString program, QStringList arguments, QString workDir,
                                    BotEnvironment environment);
    QCoro::Task<bool> waitStarted(QProcess *process);
    QCoro::Task<> killTree(QPointer<QProcess> process, qint64 pid);
    QCoro::Task<> saveWsToken(std::optional<QString> token);
    QCoro::Task<> waitSettled();
    // Gives the flush that reads what is left in the pipes once the process has ended.
    std::function<void()> attachPipes(QProcess *process);
    QCoro::Task<bool> waitEnded(QPointer<QProcess> process);
    void onFinished(QProcess *process, int exitCode, QProcess::ExitStatus status);
    void onAdoptedFinished(platform::ForeignProcess *process);
    QCoro::Task<> killAdopted(platform::ForeignProcess *process);
    void setRunning(bool running);
    void emitLog(QString line);

    StorageService &m_storage;
    Clock &m_clock;
    KillTree m_killTree;
    ForceKill m_forceKill;
    QPointer<QProcess> m_process;
    // A bot of an earlier launcher, in place of `m_process`.
    std::unique_ptr<platform::ForeignProcess> m_adopted;
    QString m_developmentFolder;
    qint64 m_pid = 0;
    bool m_running = false;
    bool m_starting = false;
    int m_killsInFlight = 0;
    std::optional<QString> m_currentWsToken;
    qint64 m_generation = 0;
    SingleFlightNotifier m_settled; // a start or a kill ended
};

} // namespace bf
