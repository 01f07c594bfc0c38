#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <string>

namespace bf::platform {

// Makes a child started with `process` killable as a whole tree later, and
// lets it not outlive the launcher. Linux: the child becomes the leader of its
// own process group, which its descendants join unless they leave it on
// purpose, and the system kills it when the launcher's thread that starts it
// (the UI thread, which lives as long as the launcher) ends; the launcher
// becomes the reaper of orphans, so that a descendant whose parent ended stays
// under it, findable by parentage, and is reaped when it ends. Windows: the
// child and every process it starts belong to a job object of their own that
// the system ends when the launcher's handle on it closes, however the
// launcher ends.
void prepareProcessTree(QProcess &process);

// Once the child prepared above runs: no process of its tree outlives it, nor
// the launcher. When the child ends, by itself or killed, what is left of its
// tree is killed: its group, what descends from it, and every process whose
// environment holds `mark` (an entry "NAME=value" that is the child's own),
// with their descendants. Linux: a keeper process joins the child's group and
// kills the group when the launcher's end closes its pipe. Windows: the job is
// ended. Owned by `process`.
void guardProcessTree(QProcess &process, const std::string &mark = {});

// Kills the process `pid` and every descendant. Windows runs taskkill "/F" "/T"
// "/PID" by its System32 path and waits for it to end (exit code and output
// ignored), holding a handle on the process meanwhile so that its id cannot
// pass to another process; Linux stops the tree (its group, what descends from
// it, and what carries the mark given to guardProcessTree) until no member is
// left to find, then kills every member. The caller makes sure that the
// process has not ended and been reaped. Gives false when the kill could not
// be started at all, so the caller kills the process directly.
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
    // None when the process has ended or cannot be opened, is another user's,
    // or `isIt` (asked once the process is held, so that it judges the process
    // that the handle holds) says that it is not the one looked for.
    static std::unique_ptr<ForeignProcess> open(qint64 pid, const std::function<bool(qint64 pid)> &isIt = {});
    ~ForeignProcess() override;

    qint64 pid() const { return m_pid; }
    bool hasEnded() const;
    // Its tree as killProcessTree ends one: its group when it leads one, what
    // descends from it, and what carries `mark` (Windows: taskkill of its
    // tree). Nothing once it has ended.
    void killTree(const std::string &mark = {});
    // The process alone, forcibly. Nothing once it has ended.
    void kill();
    // As guardProcessTree: its group does not outlive this launcher, whichever
    // session it is in (only a process that leads its own group), and once it
    // ends, what is left of its tree is killed (its group while the keeper
    // holds it, and what carries `mark`). Windows: the process joins the
    // launcher's job, and so does what it starts from then on.
    void guardTree(const std::string &mark = {});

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
