#pragma once

#include <QString>

#include <QCoroTask>

#include <chrono>
#include <vector>

namespace bf::platform {

// Before the bot folder is replaced, nothing started from it may keep running.
// When the folder's own bot program runs (a bot started outside this launcher
// run), nothing is stopped and the answer is true; otherwise every process
// whose executable lies in the folder is ended, forcibly, and the answer is
// false. Throws std::runtime_error when the processes cannot be examined or do
// not end within `limit`.
//
// Windows: PowerShell, by its System32 path, with a fixed command that reads
// the folder from its environment. Linux: a scan of /proc.
QCoro::Task<bool> stopStrayBotProcesses(QString botFolder, std::chrono::milliseconds limit);

// The processes (not this one) whose executable lies below `canonicalFolder`,
// with their executable paths; Linux only, empty elsewhere.
struct FolderProcess {
    qint64 pid;
    QString executable;
};
std::vector<FolderProcess> processesStartedFrom(const QString &canonicalFolder);

} // namespace bf::platform
