// The keeper of one bot tree. It outlives the launcher that started it, and
// ends the tree when the bot ends, when the launcher tells it to, when the
// launcher's end of the link closes (however the launcher ended) and when it is
// asked to end itself.
//
//   bot_keeper --link FD -- PROGRAM [ARGUMENT...]
//     Starts PROGRAM, with this process's environment and working folder, as
//     the leader of a group of its own, and is the reaper of its tree: every
//     orphan of the tree becomes its child. Reports "pid N" (or "error ERRNO"
//     when the program cannot be started) on the link, and ends with the
//     bot's code, or 128 plus the signal that ended it.
//   bot_keeper --probe
//     Ends at once with code 0: the launcher's check that it can run.
//   bot_keeper --link FD --watch PID --pidfd FD
//     Watches a bot that an earlier launcher left running, held by the pidfd,
//     and sweeps its tree; the first line on the link is "mark NAME=value",
//     the environment entry by which its members are known (empty for none).
//
// The keeper is outside the bot's group, so nothing that stops the group
// stops it, and it holds no secret in its arguments.
#include "platform/linux/process_scan.h"
#include "platform/linux/tree_sweep.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace bf::platform;

namespace {

int g_wake[2] = {-1, -1};
volatile sig_atomic_t g_asked = 0;

void onSignal(int signal)
{
    const int saved = errno;
    if (signal != SIGCHLD)
        g_asked = 1;
    const char byte = 1;
    (void)!::write(g_wake[1], &byte, 1);
    errno = saved;
}

void drainWake()
{
    char bytes[64];
    while (::read(g_wake[0], bytes, sizeof bytes) > 0) {
    }
}

bool writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool parseFd(const char *text, int &fd)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end || end == text || value < 0 || value > 1 << 20)
        return false;
    fd = int(value);
    return true;
}

// Only what it was given stays open: nothing of the launcher's reaches the bot.
void closeOtherDescriptors(std::vector<int> kept)
{
    kept.insert(kept.end(), {0, 1, 2});
    std::vector<int> open;
    if (DIR *fds = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(fds);
        while (const dirent *entry = ::readdir(fds)) {
            int fd = 0;
            if (parseFd(entry->d_name, fd) && fd != own)
                open.push_back(fd);
        }
        ::closedir(fds);
    }
    for (int fd : open)
        if (std::find(kept.begin(), kept.end(), fd) == kept.end())
            ::close(fd);
}

void watchSignals()
{
    (void)!::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    for (int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    // The launcher's end may close while a report is written.
    ::signal(SIGPIPE, SIG_IGN);
}

// Whether the link has something to say: a line, or its end.
bool linkSpoke(const pollfd &link) { return link.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL); }

// The environment's texts stay in this process's memory, where /proc shows
// them: the bot has its own copy, and the keeper needs none.
void forgetEnvironment()
{
    for (char **entry = environ; entry && *entry; ++entry)
        ::explicit_bzero(*entry, std::strlen(*entry));
}

bool botEnded(pid_t bot)
{
    siginfo_t info{};
    return ::waitid(P_PID, id_t(bot), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == bot;
}

// Reaps the orphans that ended; the bot stays unreaped, so that its id and its
// group's stay its own.
void reapOrphans(pid_t bot)
{
    for (pid_t child : childrenOf(::getpid()))
        if (child != bot)
            (void)::waitpid(child, nullptr, WNOHANG);
}

// Ends everything below the keeper, round after round until no child is
// left but the bot, unreaped: an orphan of the tree becomes the keeper's child
// when its parent ends, and is killed in the next round. Gives the bot's
// status once it is reaped.
int endTree(pid_t bot)
{
    for (;;) {
        // The bot is not reaped yet: the group's id is still its own.
        ::kill(-bot, SIGKILL);
        // Seen ended before the children are listed: a process hands its
        // children to the keeper before it ends, so none of its can be missing.
        const bool ended = botEnded(bot);
        const std::vector<pid_t> children = childrenOf(::getpid());
        bool others = false;
        for (pid_t child : children) {
            // A child not yet reaped keeps its id.
            ::kill(child, SIGKILL);
            if (child != bot) {
                others = true;
                (void)::waitpid(child, nullptr, WNOHANG);
            }
        }
        if (!others && ended)
            break;
        pollfd wake{g_wake[0], POLLIN, 0};
        (void)::poll(&wake, 1, 20);
        drainWake();
    }
    int status = 0;
    while (::waitpid(bot, &status, 0) < 0 && errno == EINTR) {
    }
    // What the bot's end left to be reparented.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int runBot(int link, char **program)
{
    // The reaper of the tree: what the bot's descendants leave comes here.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    int failed[2];
    if (::pipe2(failed, O_CLOEXEC) != 0) {
        writeAll(link, "error " + std::to_string(errno) + "\n");
        return 127;
    }
    const pid_t keeper = ::getpid();
    // The launcher ended before the bot is started: nothing is started.
    pollfd gone{link, POLLIN, 0};
    if (::poll(&gone, 1, 0) > 0 && (gone.revents & (POLLHUP | POLLERR)))
        return 127;
    const pid_t bot = ::fork();
    if (bot < 0) {
        writeAll(link, "error " + std::to_string(errno) + "\n");
        return 127;
    }
    if (bot == 0) {
        ::setpgid(0, 0);
        // Should the keeper itself be killed outright, the bot goes with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != keeper)
            ::_exit(127);
        for (int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP, SIGPIPE})
            ::signal(signal, SIG_DFL);
        ::execve(program[0], program, environ);
        const int error = errno;
        (void)!::write(failed[1], &error, sizeof error);
        ::_exit(127);
    }
    ::setpgid(bot, bot);
    ::close(failed[1]);
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(failed[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(failed[0]);
    if (got == ssize_t(sizeof error)) {
        writeAll(link, "error " + std::to_string(error) + "\n");
        endTree(bot);
        return 127;
    }
    writeAll(link, "pid " + std::to_string(bot) + "\n");
    forgetEnvironment();

    for (;;) {
        pollfd ready[2] = {{link, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0 && errno != EINTR)
            break;
        drainWake();
        if (g_asked || linkSpoke(ready[0]) || botEnded(bot))
            break;
        reapOrphans(bot);
    }
    return endTree(bot);
}

// The first line on the link, without reading past it; empty unless it came
// whole. The link does not block, and the launcher writes the line only after
// the keeper has started: an empty read is waited out, or the line that comes
// later would be taken for the launcher telling the keeper to end the tree.
std::string firstLine(int link)
{
    std::string line;
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(link, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready[2] = {{link, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
            if (::poll(ready, 2, -1) < 0 && errno != EINTR)
                return {};
            drainWake();
            if (g_asked)
                return {};
            continue;
        }
        if (n <= 0 || line.size() > 4096)
            return {};
        if (c == '\n')
            return line;
        line += c;
    }
}

int watchBot(int link, pid_t root, int rootHandle)
{
    // The handle was judged to hold the bot by the launcher before it passed.
    const auto entry = readProcEntry(root);
    if (!entry || pidfdEnded(rootHandle))
        return 0;
    const std::string line = firstLine(link);
    SweptTree tree;
    tree.root = root;
    tree.rootHandle = rootHandle;
    tree.group = entry->group == root ? root : 0;
    tree.rootStart = entry->startTime;
    tree.mark = line.rfind("mark ", 0) == 0 ? line.substr(5) : std::string();
    tree.spared = ::getppid();
    // Asked to end while the mark was awaited, the keeper sweeps at once.
    while (!g_asked) {
        pollfd ready[3] = {{link, POLLIN, 0}, {rootHandle, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
        if (::poll(ready, 3, -1) < 0 && errno != EINTR)
            break;
        drainWake();
        if (g_asked || linkSpoke(ready[0]) || ready[1].revents)
            break;
    }
    // Once the launcher is gone, its id may pass to a member.
    if (tree.spared != ::getppid())
        tree.spared = 0;
    sweepTree(tree);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The launcher's check that the keeper can run at all.
    if (argc == 2 && std::strcmp(argv[1], "--probe") == 0)
        return 0;
    int link = -1;
    int rootHandle = -1;
    pid_t root = 0;
    int at = 1;
    for (; at < argc; ++at) {
        const std::string option = argv[at];
        if (option == "--") {
            ++at;
            break;
        }
        int value = 0;
        if (at + 1 >= argc || !parseFd(argv[at + 1], value))
            return 2;
        if (option == "--link")
            link = value;
        else if (option == "--pidfd")
            rootHandle = value;
        else if (option == "--watch")
            root = pid_t(value);
        else
            return 2;
        ++at;
    }
    if (link < 0 || ::fcntl(link, F_SETFD, FD_CLOEXEC) != 0)
        return 2;
    closeOtherDescriptors({link, rootHandle});
    // Out of the launcher's group: a terminal's signals to it are the
    // launcher's to handle, which stops the bot through this keeper.
    ::setpgid(0, 0);
    watchSignals();
    if (root > 0) {
        if (rootHandle < 0 || ::fcntl(rootHandle, F_SETFD, FD_CLOEXEC) != 0)
            return 2;
        return watchBot(link, root, rootHandle);
    }
    if (at >= argc || argv[at][0] != '/')
        return 2;
    return runBot(link, argv + at);
}
