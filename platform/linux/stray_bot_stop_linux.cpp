// Linux: the processes started from the bot folder are found through
// /proc/<pid>/exe, which names the executable itself (links resolved); the
// bundled bot also by the script its interpreter runs.
#include "platform/bundled_bot.h"
#include "platform/environment_allow_list.h"
#include "platform/linux/proc_text.h"
#include "platform/stray_bot_stop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <QCoroTimer>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace bf::platform {

namespace {

QString executableOf(qint64 pid)
{
    char buffer[PATH_MAX + 1];
    const std::string link = procPath(pid, "exe");
    const ssize_t n = ::readlink(link.c_str(), buffer, PATH_MAX);
    if (n <= 0)
        return {};
    QString path = QString::fromLocal8Bit(buffer, n);
    // A replaced or removed executable is still the one the process runs.
    const QLatin1String deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

bool below(const QString &path, const QString &folderWithSlash) { return path.startsWith(folderWithSlash); }

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

std::vector<FolderProcess> processesStartedFrom(const QString &canonicalFolder)
{
    const QString prefix = withSlash(canonicalFolder);
    std::vector<FolderProcess> found;
    const qint64 self = ::getpid();
    const bool read = forEachProcess([&](std::int64_t pid) {
        if (pid == self)
            return;
        // Processes of other users cannot be examined and are not ours to stop.
        const QString exe = executableOf(pid);
        if (!exe.isEmpty() && below(exe, prefix))
            found.push_back({pid, exe});
    });
    if (!read)
        throw std::runtime_error(std::string("/proc: ") + std::strerror(errno));
    return found;
}

QCoro::Task<bool> stopStrayBotProcesses(QString botFolder, std::chrono::milliseconds limit)
{
    const QString canonical = QFileInfo(botFolder).canonicalFilePath();
    if (canonical.isEmpty())
        throw std::runtime_error("нет папки " + botFolder.toStdString());
    const QString bot = QFileInfo(bundledBotPath(QFileInfo(canonical).path())).fileName();
    const QString botProgram = withSlash(canonical) + bot;
    const auto started = std::chrono::steady_clock::now();

    std::vector<FolderProcess> stray = processesStartedFrom(canonical);
    for (const FolderProcess &process : stray)
        if (process.executable == botProgram)
            co_return true;
    // A script bot's program is its interpreter, which lies elsewhere.
    if (!bundledBotProcesses(QFile::encodeName(botProgram).toStdString()).empty())
        co_return true;
    for (const FolderProcess &process : stray)
        ::kill(static_cast<pid_t>(process.pid), SIGKILL);
    // A pid that comes back with another executable is another process.
    while (!stray.empty()) {
        std::erase_if(stray,
                      [&](const FolderProcess &process) { return executableOf(process.pid) != process.executable; });
        if (stray.empty())
            break;
        if (std::chrono::steady_clock::now() - started >= limit)
            throw std::runtime_error("процесс " + std::to_string(stray.front().pid) + " не завершился за "
                                     + std::to_string(limit.count() / 1000) + " с");
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    }
    co_return false;
}

} // namespace bf::platform
