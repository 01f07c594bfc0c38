#pragma once

#include "core/time/clock.h"
#include "platform/file_ops.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <filesystem>
#include <functional>

namespace bf {

struct BotFolderUpdaterOptions {
    int renameAttempts = 10;
    Millis renamePause{500};
    // Bytes free on the volume of a folder; the file system's by default.
    std::function<qint64(const std::filesystem::path &)> freeSpace = {};
};

// Replaces the bot folder with a verified release in `bot.staging`, carrying the
// user's entries over and keeping the old folder in `bot.backup` until the new
// one is in place. A marker in the staging folder records what was carried, so
// that a crash at any step is undone by recoverInterrupted. Every disk change
// goes through the file-operation layer; tree walks run off the UI thread.
class BotFolderUpdater {
public:
    explicit BotFolderUpdater(std::filesystem::path botDir, platform::FileOps &ops = platform::systemFileOps(),
                              Clock &clock = systemClock(), BotFolderUpdaterOptions options = {});

    const std::filesystem::path &botDir() const { return m_botDir; }
    std::filesystem::path carriedMarker() const;

    // bot.staging holds the verified release `version` of the archive.
    QCoro::Task<> prepare(std::filesystem::path archive, QString version);
    // Sorted top-level names of `oldFolder` to carry into the staged release.
    QCoro::Task<QStringList> carriedEntries(std::filesystem::path oldFolder);
    QCoro::Task<> swapIn();
    // True when it repaired something.
    QCoro::Task<bool> recoverInterrupted();
    QCoro::Task<> discardStaging();
    // The bot folder's bot.exe and version.txt become the new ones.
    QCoro::Task<> replaceBotExe(std::filesystem::path newExe, QString version);

    QCoro::Task<> _rename(std::filesystem::path from, std::filesystem::path to);
    QCoro::Task<> _moveBack(QStringList names, std::filesystem::path from, std::filesystem::path to);
    // The carried names of the marker; empty when it is missing or malformed.
    QStringList _stagedUserEntries();

private:
    // The marker's names, and user-data names found in staging once a swap began.
    QStringList carriedInStaging();
    // Moves the user-data entries of `folder` into the bot folder under new names.
    QCoro::Task<> keepUserDataAside(std::filesystem::path folder);
    QCoro::Task<> keepAside(std::filesystem::path entry);
    QCoro::Task<> removeTree(std::filesystem::path path);
    // Finishes or undoes an interrupted replaceBotExe; true when it did.
    QCoro::Task<bool> recoverBotExe();
    QCoro::Task<> rollBackBotExe();

    std::filesystem::path m_botDir;
    std::filesystem::path m_stagingDir;
    std::filesystem::path m_backupDir;
    platform::FileOps &m_ops;
    Clock &m_clock;
    BotFolderUpdaterOptions m_options;
};

} // namespace bf
