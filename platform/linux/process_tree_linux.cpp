#include "platform/linux/proc_text.h"
#include "platform/linux/process_scan.h"
#include "platform/process_tree.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <map>
#include <sstream>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bf::platform {

namespace {

Q_LOGGING_CATEGORY(lcProcessTree, "quenvale.bot")

// Rounds of the search for a tree's members: each stops what it finds, so a
// tree that is still forking ends within a few.
constexpr int kMaxSweepRounds = 32;

int pidfdOpen(pid_t pid) { return int(::syscall(SYS_pidfd_open, pid, 0)); }

bool pidfdSignal(int handle, int signal) { return ::syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0) == 0; }

// Qt waits for the children it starts through pidfds wherever the system has
// them; only then can the orphans this launcher inherits be told from them.
bool pidfdsWork()
{
    static const bool works = [] {
        const int handle = pidfdOpen(::getpid());
        if (handle < 0)
            return false;
        ::close(handle);
        return true;
    }();
    return works;
}

// The marks of the trees that killProcessTree may be asked to end, by the
// id of their root.
std::map<pid_t, std::string> &treeMarks()
{
    static std::map<pid_t, std::string> marks;
    return marks;
}

int g_childPipe[2] = {-1, -1};
// Whether the launcher reaps the orphans of its trees, which then stay its children.
bool g_reaper = false;
struct sigaction g_previousChildAction {};

void onChildSignal(int signal, siginfo_t *info, void *context)
{
    const int saved = errno;
    const char byte = 1;
    (void)!::write(g_childPipe[1], &byte, 1);
    errno = saved;
    if (g_previousChildAction.sa_flags & SA_SIGINFO) {
        if (g_previousChildAction.sa_sigaction)
            g_previousChildAction.sa_sigaction(signal, info, context);
    } else if (g_previousChildAction.sa_handler != SIG_DFL && g_previousChildAction.sa_handler != SIG_IGN) {
        g_previousChildAction.sa_handler(signal);
    }
}

// Every child of this launcher, from each thread's list (a reaper's orphans
// join one of its threads); the whole table where the lists are missing.
std::vector<pid_t> launcherChildren()
{
    std::vector<pid_t> children;
    bool listed = false;
    const std::string task = "/proc/self/task/";
    if (DIR *tasks = ::opendir(task.c_str())) {
        while (const dirent *entry = ::readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            const auto text = readProcText(task + entry->d_name + "/children");
            if (!text)
                continue;
            listed = true;
            std::istringstream pids(*text);
            for (long long pid = 0; pids >> pid;)
                children.push_back(pid_t(pid));
        }
        ::closedir(tasks);
    }
    if (!listed) {
        const pid_t self = ::getpid();
        for (const ProcEntry &entry : userProcesses())
            if (entry.parent == self)
                children.push_back(entry.pid);
    }
    return children;
}

// Reaps the orphans that ended: the children of this launcher that no pidfd of
// it holds. The children Qt started are left to Qt, which waits for them.
void reapOrphans()
{
    std::vector<pid_t> ended;
    for (pid_t pid : launcherChildren())
        if (const auto entry = readProcEntry(pid); entry && entry->state == 'Z')
            ended.push_back(pid);
    if (ended.empty())
        return;
    const std::set<pid_t> held = pidfdHeldProcesses();
    for (pid_t pid : ended)
        if (!held.count(pid))
            (void)::waitpid(pid, nullptr, WNOHANG);
}

// The launcher becomes the reaper of what its bot trees leave: an orphan stays
// its child, findable by parentage, and is reaped once it ends.
void becomeOrphanReaper()
{
    static bool done = false;
    if (std::exchange(done, true) || !pidfdsWork() || !QCoreApplication::instance())
        return;
    if (::pipe2(g_childPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_childPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[64];
        while (::read(g_childPipe[0], bytes, sizeof bytes) > 0) {
        }
        reapOrphans();
    });
    struct sigaction action {};
    action.sa_sigaction = onChildSignal;
    sigemptyset(&action.sa_mask);
    // A stopped member of a tree being ended is no news.
    action.sa_flags = SA_RESTART | SA_SIGINFO | SA_NOCLDSTOP;
    if (::sigaction(SIGCHLD, &action, &g_previousChildAction) != 0)
        return;
    g_reaper = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    if (!g_reaper)
        qCWarning(lcProcessTree).noquote() << QStringLiteral(
            "Лаунчер не стал приёмным родителем процессов бота: их потомки, ушедшие из группы, могут пережить бота");
}

// Ends one tree: its members are stopped, round after round until no new
// member turns up (a stopped process starts nothing), then all killed. Each is
// held by a pidfd from before it is judged, so that the judgement and the
// signals reach the same process even when its id passes on.
void endTree(pid_t root, pid_t group, const std::string &mark, bool markedAnywhere)
{
    const pid_t self = ::getpid();
    // Under a reaper launcher, a member that left the tree's parentage is one
    // of the launcher's children: only their environments need reading.
    auto marked = [&mark, markedAnywhere, self](const ProcEntry &entry) {
        return !mark.empty() && (markedAnywhere || entry.parent == self) && environmentHolds(entry.pid, mark);
    };
    std::map<pid_t, int> held;
    for (int round = 0; round < kMaxSweepRounds; ++round) {
        const std::vector<pid_t> members = treeMembers(userProcesses(), root, group, marked, self);
        bool added = false;
        for (pid_t pid : members) {
            if (held.count(pid))
                continue;
            const int handle = pidfdOpen(pid);
            if (handle < 0)
                continue;
            const auto entry = readProcEntry(pid);
            const bool member = entry && entry->state != 'Z'
                && (pid == root || (group > 0 && entry->group == group) || held.count(entry->parent)
                    || std::binary_search(members.begin(), members.end(), entry->parent) || marked(*entry));
            // Still alive after the read: what was read is the held process.
            if (!member || !pidfdSignal(handle, SIGSTOP)) {
                ::close(handle);
                continue;
            }
            held.emplace(pid, handle);
            added = true;
        }
        if (!added)
            break;
    }
    for (const auto &[pid, handle] : held) {
        pidfdSignal(handle, SIGKILL);
        ::close(handle);
    }
}

void releaseKeeper(QProcess *keeper)
{
    if (keeper->state() == QProcess::NotRunning || keeper->property("bfReleased").toBool())
        return;
    keeper->setProperty("bfReleased", true);
    keeper->write("\n");
    keeper->closeWriteChannel();
}

// The keeper's script, given the group and its leader's start time. A line
// means the tree ended while the launcher lives: it leaves. The end of input
// means the launcher ended: a keeper in the group kills it, itself included
// (as a member it keeps the group's id from passing to another group); one
// that could not join it (a group of another session) kills it from outside
// while its leader is still the process it was given.
constexpr char kKeeperScript[] = "read -r line && exit 0\n"
                                 "g=$1 t=$2\n"
                                 "read -r s < /proc/$$/stat\n"
                                 "set -- $s\n"
                                 "[ \"$5\" = \"$g\" ] && kill -9 0\n"
                                 "read -r s < /proc/$g/stat || exit 0\n"
                                 "s=${s##*) }\n"
                                 "set -- $s\n"
                                 "[ \"${20}\" = \"$t\" ] && kill -9 \"-$g\"\n";

// A keeper for the process group `group`: it waits on its standard input,
// whose other end only this launcher holds. It owns itself and goes once it
// has ended, so its end never waits on the bot's process object (whose
// destruction would otherwise kill a keeper that is just leaving).
QProcess *startKeeper(QObject *owner, pid_t group)
{
    // Held here while it lives: one that lives to the launcher's end is held on
    // purpose, which a leak check at exit then sees.
    static auto *live = new std::vector<QProcess *>;
    auto *keeper = live->emplace_back(new QProcess);
    QObject::connect(keeper, &QObject::destroyed,
                     [keeper] { live->erase(std::find(live->begin(), live->end(), keeper)); });
    keeper->setProgram(QStringLiteral("/bin/sh"));
    keeper->setArguments({QStringLiteral("-c"), QString::fromLatin1(kKeeperScript), QStringLiteral("keeper"),
                          QString::number(group),
                          QString::number(readProcEntry(group).value_or(ProcEntry{}).startTime)});
    keeper->setProcessEnvironment(QProcessEnvironment());
    keeper->setStandardOutputFile(QProcess::nullDevice());
    keeper->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: only async-signal-safe calls.
    // A group of another session cannot be joined: the keeper then leads a
    // group of its own, out of reach of the terminal's signals.
    keeper->setChildProcessModifier([group] {
        if (::setpgid(0, group) != 0)
            ::setpgid(0, 0);
    });
    QObject::connect(keeper, &QProcess::finished, keeper, &QObject::deleteLater);
    QObject::connect(keeper, &QProcess::errorOccurred, keeper, [keeper](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(lcProcessTree).noquote()
            << QStringLiteral("Сторож процессов бота не запущен (%1): при аварийном завершении лаунчера "
                              "процессы бота останутся")
                   .arg(keeper->errorString());
        keeper->deleteLater();
    });
    keeper->start(QIODevice::WriteOnly);
    QObject::connect(owner, &QObject::destroyed, keeper, [keeper] { releaseKeeper(keeper); });
    return keeper;
}

// Whether the keeper runs inside the group: then the group's id is the
// group's for as long as it lives.
bool keeperHoldsGroup(const QPointer<QProcess> &keeper, pid_t group)
{
    return keeper && keeper->state() == QProcess::Running && ::getpgid(pid_t(keeper->processId())) == group;
}

} // namespace

void prepareProcessTree(QProcess &process)
{
    becomeOrphanReaper();
    const pid_t launcher = ::getpid();
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([launcher] {
        ::setpgid(0, 0);
        // Sent when the thread that forked this child ends; the launcher's
        // UI thread, which starts the bot, lives as long as the launcher.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The launcher ended before the request took hold.
        if (::getppid() != launcher)
            ::_exit(127);
    });
}

void guardProcessTree(QProcess &process, const std::string &mark)
{
    const qint64 pid = process.processId();
    // Not yet reaped while it is reported running: the group's id is its own.
    if (pid <= 0 || process.state() != QProcess::Running)
        return;
    const pid_t root = pid_t(pid);
    QPointer<QProcess> keeper = startKeeper(&process, root);
    if (!mark.empty())
        treeMarks()[root] = mark;
    QObject::connect(&process, &QProcess::finished, &process, [keeper, root, mark] {
        treeMarks().erase(root);
        // The child is gone and reaped, its id free: its tree is known by the
        // group that the keeper holds, and by the mark.
        endTree(0, keeperHoldsGroup(keeper, root) ? root : 0, mark, !g_reaper);
        if (keeper)
            releaseKeeper(keeper);
    });
}

QCoro::Task<bool> killProcessTree(qint64 pid)
{
    if (pid <= 0)
        co_return false;
    const pid_t root = pid_t(pid);
    // Unreaped, the root keeps its id, and the group it leads keeps its own.
    if (!pidfdsWork())
        co_return ::kill(-root, SIGKILL) == 0;
    const auto mark = treeMarks().find(root);
    endTree(root, ::getpgid(root) == root ? root : 0, mark == treeMarks().end() ? std::string() : mark->second,
            !g_reaper);
    co_return true;
}

int reportedExitCode(int exitCode, QProcess::ExitStatus status)
{
    if (status == QProcess::CrashExit)
        return 128 + exitCode;
    return exitCode;
}

std::unique_ptr<ForeignProcess> ForeignProcess::open(qint64 pid, const std::function<bool(qint64 pid)> &isIt)
{
    if (pid <= 0 || pid == ::getpid())
        return nullptr;
    const int handle = pidfdOpen(pid_t(pid));
    if (handle < 0)
        return nullptr;
    std::unique_ptr<ForeignProcess> process(new ForeignProcess(pid, handle));
    // Judged once held: while the pidfd's process still runs after the
    // judgement, what was read under its id was that process.
    if (!readProcEntry(pid_t(pid)) || (isIt && !isIt(pid)) || process->hasEnded() || !pidfdSignal(handle, 0))
        return nullptr;
    return process;
}

ForeignProcess::ForeignProcess(qint64 pid, int handle) : m_pid(pid), m_handle(handle)
{
    // A pidfd becomes readable when its process ends.
    auto *notifier = new QSocketNotifier(m_handle, QSocketNotifier::Read, this);
    QObject::connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false);
        m_ended = true;
        Q_EMIT finished();
    });
}

ForeignProcess::~ForeignProcess() { ::close(m_handle); }

bool ForeignProcess::hasEnded() const
{
    if (m_ended)
        return true;
    pollfd ready{m_handle, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

void ForeignProcess::killTree(const std::string &mark)
{
    if (hasEnded())
        return;
    // While it runs its id is its own, and so is the group it leads.
    const pid_t pid = pid_t(m_pid);
    // Started by another launcher: what left its parentage is not this one's child.
    endTree(pid, ::getpgid(pid) == pid ? pid : 0, mark, true);
    pidfdSignal(m_handle, SIGKILL);
}

void ForeignProcess::kill()
{
    if (!hasEnded())
        pidfdSignal(m_handle, SIGKILL);
}

void ForeignProcess::guardTree(const std::string &mark)
{
    const pid_t root = pid_t(m_pid);
    if (hasEnded() || ::getpgid(root) != root)
        return;
    QPointer<QProcess> keeper = startKeeper(this, root);
    QObject::connect(this, &ForeignProcess::finished, this, [keeper, root, mark] {
        endTree(0, keeperHoldsGroup(keeper, root) ? root : 0, mark, true);
        if (keeper)
            releaseKeeper(keeper);
    });
}

} // namespace bf::platform
