#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <QCoroTask>

#include <memory>

namespace bf::platform {

// Makes a child started with `process` killable as a whole tree later, and
// lets it not outlive the launcher. Linux: the child becomes the leader of its
// own process group, which its descendants join unless they leave it on
// purpose, and the system kills it when the launcher's thread that starts it
// (the UI thread, which lives as long as the launcher) ends. Windows: the
// child and every process it starts belong to one job object that the system
// ends when the launcher's handle on it closes, however the launcher ends.
void prepareProcessTree(QProcess &process);

// Once the child prepared above runs: its descendants do not outlive the
// launcher either. Linux: a keeper process joins the child's group and kills
// the whole group when the launcher's end closes its pipe; told that the child
// ended by itself, it leaves quietly. Windows: nothing more (the job holds the
// tree). Owned by `process`.
void guardProcessTree(QProcess &process);

// Kills the process `pid` and every descendant. Windows runs taskkill "/F" "/T"
// "/PID" by its System32 path and waits for it to end (exit code and output
// ignored), holding a handle on the process meanwhile so that its id cannot
// pass to another process; Linux sends SIGKILL to the process group. The
// caller makes sure that the process has not ended and been reaped. Gives
// false when the kill could not be started at all, so the caller kills the
// process directly.
QCoro::Task<bool> killProcessTree(qint64 pid);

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
    // None when the process has ended or cannot be opened.
    static std::unique_ptr<ForeignProcess> open(qint64 pid);
    ~ForeignProcess() override;

    qint64 pid() const { return m_pid; }
    bool hasEnded() const;
    // Its process group when it leads one, else the process itself: SIGKILL
    // (Windows: taskkill of its tree). Nothing once it has ended.
    void killTree();
    // The process alone, forcibly. Nothing once it has ended.
    void kill();
    // As guardProcessTree: its group does not outlive this launcher. Only a
    // process that leads its own group. Windows: the process joins the
    // launcher's job, and so does what it starts from then on.
    void guardTree();

Q_SIGNALS:
    // Once, when the process ends.
    void finished();

private:
    ForeignProcess(qint64 pid, int handle);

    qint64 m_pid;
    int m_handle;
    bool m_ended = false;
};

} // namespace bf::platform
