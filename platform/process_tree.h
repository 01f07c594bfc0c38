#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <string>

namespace bf::platform {

// Makes a child started with `process` killable as a whole tree later, and
// lets no process of its tree outlive it, nor the launcher. Call once its
// program, arguments and environment are set, before it starts. Linux: the
// program runs under a keeper beside the launcher (`process` then runs the
// keeper), its parent and the reaper of its tree, outside the program's own
// process group: the keeper ends the tree, round after round until it has no
// child left, when the program ends, when killProcessTree asks it to, and when
// the launcher ends, however it ends; it ends with the program's code (128
// plus the signal for one ended by a signal). Without the keeper (it is
// missing, said once on the console), the program leads a group of its own and
// the system kills it when the launcher's thread that starts it (the UI
// thread, which lives as long as the launcher) ends. Windows: the child and
// every process it starts belong to a job object of their own that the system
// ends when the launcher's handle on it closes, however the launcher ends.
void prepareProcessTree(QProcess &process);

// What the child prepared above runs once it has started: the id of the
// program itself (the keeper's report on Linux), or why it could not start
// (pid 0).
struct StartedProgram {
    qint64 pid = 0;
    QString error;
};
QCoro::Task<StartedProgram> startedProgram(QProcess *process);

// Once the child prepared above runs: when it ends, by itself or killed, what
// is left of its tree is ended. Windows: the job is ended. Linux: the keeper
// does it.
void guardProcessTree(QProcess &process);

// Kills the process `pid` (as startedProgram gave it) and every descendant.
// Windows runs taskkill "/F" "/T" "/PID" by its System32 path and waits for it
// to end (exit code and output ignored), holding a handle on the process
// meanwhile so that its id cannot pass to another process; Linux asks the
// program's keeper to end its tree, or kills its group where it runs without
// one. The caller makes sure that the process has not ended and been reaped.
// Gives false when the kill could not be started at all, so the caller kills
// the process directly.
QCoro::Task<bool> killProcessTree(qint64 pid);

// Kills the child prepared above forcibly. Linux: the program under the keeper,
// and its group, through a pidfd held since the keeper's report, and the
// keeper is told to end the rest (it ends once it has); the keeper itself
// where the program cannot be reached so. Elsewhere, or without a keeper, the
// child itself.
void forceKillProcess(QProcess &process);

// The code a finished process reports: its exit code, or for a process ended by
// a signal (Linux) 128 plus the signal number, as a shell shows it.
int reportedExitCode(int exitCode, QProcess::ExitStatus status);

// A running process that this launcher did not start (a bot that an earlier
// launcher left running), held by a handle on the process itself (Linux: a
// pidfd), so that it is never signalled once it has ended, even when its id
// has passed to another process. Windows: a process handle, its tree ended by
// taskkill and the process put in the launcher's job where the system allows.
class ForeignProcess : public QObject {
    Q_OBJECT
public:
    // None when the process has ended or cannot be opened, is another user's,
    // or `isIt` (asked once the process is held, so that it judges the process
    // that the handle holds) says that it is not the one looked for.
    static std::unique_ptr<ForeignProcess> open(qint64 pid, const std::function<bool(qint64 pid)> &isIt = {});
    ~ForeignProcess() override;

    qint64 pid() const { return m_pid; }
    bool hasEnded() const;
    // Its tree: its group when it leads one, what descends from it, and what
    // carries the mark given to guardTree (Windows: taskkill of its tree).
    // Nothing once it has ended. Linux: the keeper of guardTree sweeps it, off
    // the launcher's threads; without one, its group is killed.
    void killTree();
    // The process alone, forcibly. Nothing once it has ended.
    void kill();
    // Its tree does not outlive it, nor this launcher: once it ends, or the
    // launcher ends, what is left of its tree is killed (its group, what
    // descends from it, and what carries `mark`, an entry "NAME=value" of its
    // environment). Linux: a keeper in watch mode, given the handle, sweeps
    // it. Windows: the process joins the launcher's job, and so does what it
    // starts from then on.
    void guardTree(const std::string &mark = {});

Q_SIGNALS:
    // Once, when the process ends.
    void finished();

private:
    ForeignProcess(qint64 pid, int handle);

    qint64 m_pid;
    int m_handle;
    bool m_ended = false;
    QPointer<QObject> m_keeper; // Linux: the link to the keeper of guardTree
};

} // namespace bf::platform
