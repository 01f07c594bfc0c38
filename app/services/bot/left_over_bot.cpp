/*
 * Finds a bot process still running from one of the given bot files and returns it held open.
 * leftOverBotFiles turns the two locations into absolute paths; findLeftOverBot lists the matching
 * processes off the thread, keeps those not started by another match, then opens them in turn
 * until one passes the file check again.
 */
#include "left_over_bot.h"

#include "core/async/off_thread.h"

#include "platform/loopback_listeners.h"
#include "platform/process_tree.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace bf {

std::vector<platform::BotFile> leftOverBotFiles(const QString &bundledBot, const QString &developmentFolder)
{
    std::vector<platform::BotFile> bots;
    if (!bundledBot.isEmpty())
        bots.push_back(platform::BotFile{QFileInfo(bundledBot).filesystemAbsoluteFilePath()});
    if (!developmentFolder.isEmpty())
        bots.push_back(platform::BotFile{
            QFileInfo(QDir(developmentFolder).filePath(QStringLiteral("main_ws.py"))).filesystemAbsoluteFilePath(),
            true});
    return bots;
}

QCoro::Task<std::unique_ptr<platform::ForeignProcess>> findLeftOverBot(std::vector<platform::BotFile> bots)
{
    // One found whose parent is none of the others.
    // Named: g++ 12 destroys the temporaries of a co_await operand twice.
    auto search = [bots] {
        std::vector<std::int64_t> found;
        for (const platform::BotFile &bot : bots) {
            const std::vector<std::int64_t> some = platform::botProcesses(bot);
            found.insert(found.end(), some.begin(), some.end());
        }
        std::vector<std::int64_t> roots;
        // With 40 and 41 found and 40 the parent of 41, only 40 stays. This needs the matches of
        // all files joined first.
        for (std::int64_t pid : found)
            if (std::find(found.begin(), found.end(), platform::parentProcessId(pid)) == found.end())
                roots.push_back(pid);
        return roots;
    };
    const std::vector<std::int64_t> candidates = co_await runOffThread(std::move(search));
    for (std::int64_t pid : candidates) {
        // `bots` is a by-value parameter kept in the coroutine's frame, so this reference is still
        // valid after the co_await.
        auto held = platform::ForeignProcess::open(pid, [&bots](qint64 pid) {
            return std::any_of(bots.begin(), bots.end(),
                               [pid](const platform::BotFile &bot) { return platform::processIsBot(pid, bot); });
        });
        if (held)
            co_return held;
    }
    co_return std::unique_ptr<platform::ForeignProcess>();
}

} // namespace bf
