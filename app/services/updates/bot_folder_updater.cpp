/*
 * Replaces a bot folder, or only its bot.exe, by renames that keep the old copy until the new one
 * is in place. prepare unpacks and verifies a release in bot.staging; swapIn then renames the bot
 * folder to bot.backup, carries the user's entries into staging and gives staging the bot's name.
 * After an interruption recoverInterrupted works out from the names on disk, and from a marker
 * file in staging, how far the swap got. replaceBotExe follows the same scheme with .new and .bak
 * files.
 */
#include "bot_folder_updater.h"

#include "bot_release_manifest.h"
#include "bot_update_exception.h"
#include "safe_archive_path.h"
#include "update_console.h"
#include "zip_reader.h"

#include "core/async/detached.h"
#include "core/async/off_thread.h"
#include "core/json.h"
#include "platform/path_text.h"

#include <QFile>
#include <QStorageInfo>

#include <algorithm>

namespace bf {

namespace fs = std::filesystem;
using platform::EntryKind;
using platform::FileOpError;
using platform::pathText;
using platform::toPath;

namespace {

QString nameOf(const fs::path &path) { return pathText(path.filename()); }

// Whether the file system of `folder` tells names apart by case: there the
// folder's name in another case names no entry, or another one.
bool namesDifferByCase(const fs::path &folder)
{
    // The folder is looked up under its name in another case: "bot.staging" as "BOT.STAGING". If
    // that reaches the same folder, case does not count. A name already in capitals is tried in
    // small letters.
    const QString name = nameOf(folder);
    QString other = name.toUpper();
    if (other == name)
        other = name.toLower();
    // A name without letters cannot be tested, so case is taken to matter.
    if (other == name)
        return true;
    std::error_code error;
    // With an error code a missing name gives false instead of an exception, which reads as
    // case-sensitive.
    return !fs::equivalent(folder, folder.parent_path() / toPath(other), error);
}

} // namespace

// Staging and backup lie beside the bot folder, so that a swap needs only renames and no copying.
// Both paths are derived from m_botDir, which must therefore be initialised first.
BotFolderUpdater::BotFolderUpdater(fs::path botDir, platform::FileOps &ops, Clock &clock,
                                   BotFolderUpdaterOptions options)
    : m_botDir(std::move(botDir)), m_stagingDir(m_botDir.parent_path() / "bot.staging"),
      m_backupDir(m_botDir.parent_path() / "bot.backup"), m_ops(ops), m_clock(clock), m_options(options)
{
}

fs::path BotFolderUpdater::carriedMarker() const { return m_stagingDir / kCarriedMarkerName; }

QCoro::Task<> BotFolderUpdater::_rename(fs::path from, fs::path to)
{
    QString last;
    // With renameAttempts at 3 this tries, pauses, tries, pauses, tries and throws. There is at
    // least one attempt, even for 0.
    for (int attempt = 1;; ++attempt) {
        try {
            m_ops.renameNoReplace(from, to);
            co_return;
        } catch (const FileOpError &error) {
            // co_await is not allowed in a catch block, so only the text is kept here and the
            // pause comes after it.
            last = QString::fromUtf8(error.what());
        }
        if (attempt >= m_options.renameAttempts)
            break;
        co_await m_clock.sleep(m_options.renamePause);
    }
    throw BotUpdateException(QStringLiteral("не удалось переименовать ") + pathText(from) + QStringLiteral(" → ")
                             + pathText(to) + QStringLiteral(": ") + last);
}

// Undoes moves in reverse order. A name no longer in the source is skipped, so the list may hold
// entries that never moved.
QCoro::Task<> BotFolderUpdater::_moveBack(QStringList names, fs::path from, fs::path to)
{
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        const fs::path source = from / toPath(names[i]);
        if (m_ops.exists(source))
            co_await _rename(source, to / toPath(names[i]));
    }
}

QStringList BotFolderUpdater::_stagedUserEntries()
{
    QFile file(pathText(carriedMarker()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto value = parseJson(file.readAll());
    // A damaged marker yields no names rather than a part of them; carriedInStaging makes up for
    // the user data.
    if (!value || !value->is_array())
        return {};
    QStringList names;
    for (const Json &item : *value) {
        if (!item.is_string())
            return {};
        names.append(QString::fromStdString(item.get<std::string>()));
    }
    return names;
}

QStringList BotFolderUpdater::carriedInStaging()
{
    // The marker is written before the moves and lists what was to be carried, not what was.
    // Callers must check that each entry exists.
    QStringList names = _stagedUserEntries();
    // A release never holds user data, so once a swap began any user-data name in
    // staging was carried, whatever the marker says.
    if (m_ops.exists(carriedMarker()))
        for (const auto &entry : m_ops.listFolder(m_stagingDir)) {
            const QString name = nameOf(entry.path);
            if (isUserDataName(name) && !names.contains(name))
                names.append(name);
        }
    return names;
}

QCoro::Task<> BotFolderUpdater::removeTree(fs::path path)
{
    // The work runs on another thread with its own copy of the path and a pointer to m_ops, which
    // must stay alive until it ends.
    platform::FileOps *ops = &m_ops;
    auto work = [ops, path] { ops->removeTree(path); };
    co_await runOffThread(std::move(work));
}

QCoro::Task<> BotFolderUpdater::keepAside(fs::path entry)
{
    const QString name = nameOf(entry);
    for (int n = 1; n <= 1000; ++n) {
        // For "data" the names tried are "data.kept", "data.kept-2", and so on up to
        // "data.kept-1000".
        const QString kept = name + (n == 1 ? QStringLiteral(".kept") : QStringLiteral(".kept-%1").arg(n));
        const fs::path target = m_botDir / toPath(kept);
        if (m_ops.exists(target))
            continue;
        co_await _rename(entry, target);
        updateConsole(QStringLiteral("[update] данные пользователя сохранены как ") + pathText(target));
        co_return;
    }
    // The entry is still in its old place here, and the exception stops the caller before it
    // deletes the folder around it.
    throw BotUpdateException(QStringLiteral("не удалось сохранить ") + pathText(entry));
}

// To be called before a folder is deleted. It needs an existing bot folder, since that is where
// keepAside puts the entries.
QCoro::Task<> BotFolderUpdater::keepUserDataAside(fs::path folder)
{
    if (!m_ops.isFolder(folder))
        co_return;
    for (const auto &entry : m_ops.listFolder(folder))
        if (isUserDataName(nameOf(entry.path)))
            co_await keepAside(entry.path);
}

QCoro::Task<> BotFolderUpdater::prepare(fs::path archive, QString version)
{
    // Staging left by an interrupted swap can hold the user's own entries, so it goes through
    // discardStaging, which returns them, and not through a plain removal.
    co_await discardStaging();
    // A release that cannot fit is refused before it fills the disk.
    auto declared = [archive] { return zipDeclaredSize(archive); };
    const qint64 needed = co_await runOffThread(std::move(declared));
    const fs::path volume = m_botDir.parent_path();
    // bytesAvailable gives -1 when the volume cannot be read; a negative figure skips the check
    // below instead of refusing the release.
    const qint64 free = m_options.freeSpace ? m_options.freeSpace(volume)
                                            : QStorageInfo(pathText(volume)).bytesAvailable();
    if (free >= 0 && needed > free)
        throw BotUpdateException(QStringLiteral("не хватает места для распаковки: архив занимает %1 байт, свободно %2")
                                     .arg(needed)
                                     .arg(free));
    const fs::path staging = m_stagingDir;
    auto work = [archive, staging] { extractZip(archive, staging); };
    co_await runOffThread(std::move(work));
    // A release that fails the check stays in bot.staging until the next prepare or recovery
    // discards it.
    co_await verifyBotFolder(m_stagingDir, version);
}

QCoro::Task<QStringList> BotFolderUpdater::carriedEntries(fs::path oldFolder)
{
    // Names are the same entry by the rule of the folder's file system: a
    // user's Assets beside a release's assets is a folder of its own on Linux.
    const bool byCase = namesDifferByCase(m_stagingDir);
    // Where case counts, Assets and assets have different keys and the user's Assets is carried.
    // Elsewhere both become "assets" and the release's folder wins.
    const auto key = [byCase](const QString &name) { return byCase ? name : name.toLower(); };
    QSet<QString> newNames;
    for (const auto &entry : m_ops.listFolder(m_stagingDir))
        newNames.insert(key(nameOf(entry.path)));
    // Without a list of the old release nothing counts as its own, so whatever the new release
    // lacks is carried, apart from the marker.
    const QSet<QString> oldRelease = _manifestTopNames(oldFolder, byCase).value_or(QSet<QString>());
    QStringList kept;
    for (const auto &entry : m_ops.listFolder(oldFolder)) {
        const QString name = nameOf(entry.path);
        const QString lower = name.toLower();
        // An entry the new release brings is not carried, as its name is taken in staging. An old
        // marker would collide with the one this swap writes.
        if (newNames.contains(key(name)) || lower == QLatin1String(kCarriedMarkerName))
            continue;
        // Files of the old release that the new one dropped stay behind, while user data is
        // carried even if the old manifest names it.
        if (oldRelease.contains(key(name)) && !isUserDataName(lower))
            continue;
        kept.append(name);
    }
    std::sort(kept.begin(), kept.end());
    co_return kept;
}

QCoro::Task<> BotFolderUpdater::swapIn()
{
    // Both folders are checked before anything on disk changes.
    if (!m_ops.exists(m_stagingDir))
        throw BotUpdateException(QStringLiteral("нет bot.staging"));
    if (!m_ops.exists(m_botDir))
        throw BotUpdateException(QStringLiteral("нет папки бота, подмена невозможна"));
    // The name bot.backup must be free for the rename below. A backup from an earlier swap may
    // still hold user data, which is moved out first.
    if (m_ops.exists(m_backupDir)) {
        co_await keepUserDataAside(m_backupDir);
        co_await removeTree(m_backupDir);
    }
    // The new files reach the disk before the old ones are moved away, so a
    // power loss after the swap cannot leave empty files behind.
    {
        platform::FileOps *ops = &m_ops;
        const fs::path staging = m_stagingDir;
        auto work = [ops, staging] {
            ops->syncTree(staging);
            ops->syncFolder(staging.parent_path());
        };
        co_await runOffThread(std::move(work));
    }

    std::exception_ptr failed;
    try {
        // From here until staging takes its name there is no bot folder; recoverInterrupted
        // recognises an interrupted swap by that.
        co_await _rename(m_botDir, m_backupDir);
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed)
        throw BotUpdateException(QStringLiteral("подмена отменена, старая версия на месте: ") + exceptionText(failed));

    // Holds only entries whose rename has finished, so the undo leaves the others alone.
    QStringList moved;
    try {
        const QStringList names = co_await carriedEntries(m_backupDir);
        // Durable before the first entry moves: recovery reads it back.
        Json marker = Json::array();
        for (const QString &name : names)
            marker.push_back(name.toStdString());
        m_ops.writeFileDurable(carriedMarker(), dumpJson(marker).toStdString());
        for (const QString &name : names) {
            co_await _rename(m_backupDir / toPath(name), m_stagingDir / toPath(name));
            moved.append(name);
        }
        // This rename completes the swap. The marker travels inside the folder, so it is removed
        // from m_botDir later.
        co_await _rename(m_stagingDir, m_botDir);
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        // The undo stands outside the handler because it has to await renames.
        std::exception_ptr undoFailed;
        try {
            // The entries return first, while the old folder is still named bot.backup; the next
            // line takes that path away.
            co_await _moveBack(moved, m_stagingDir, m_backupDir);
            co_await _rename(m_backupDir, m_botDir);
        } catch (...) {
            undoFailed = std::current_exception();
        }
        if (undoFailed)
            throw BotUpdateException(
                QStringLiteral("подмена прервана, прежняя версия в bot.backup (вернёт восстановление): ")
                + exceptionText(failed) + QStringLiteral("; ") + exceptionText(undoFailed));
        throw BotUpdateException(QStringLiteral("подмена отменена, старая версия на месте: ") + exceptionText(failed));
    }

    // The backup goes only once the new names are on the disk.
    try {
        m_ops.syncFolder(m_botDir);
        m_ops.syncFolder(m_botDir.parent_path());
    } catch (const std::exception &error) {
        // The swap itself has succeeded, so this is not thrown. The backup and the marker stay for
        // recoverInterrupted to clear.
        updateConsole(QStringLiteral("[update] bot.backup оставлен: ") + QString::fromUtf8(error.what()));
        co_return;
    }
    try {
        m_ops.removeEntry(m_botDir / kCarriedMarkerName);
    } catch (const std::exception &) {
    }
    // The new version is already in place, so a failed clean-up does not fail the update. User
    // data leaves the backup before the tree is deleted.
    try {
        co_await keepUserDataAside(m_backupDir);
        co_await removeTree(m_backupDir);
    } catch (const std::exception &) {
    }
}

QCoro::Task<bool> BotFolderUpdater::recoverInterrupted()
{
    bool repaired = false;
    // An existing bot folder means that the swap either never began or was completed. A missing
    // one means that it stopped between the two folder renames.
    if (m_ops.exists(m_botDir)) {
        repaired = co_await recoverBotExe();
        // A swap that ended before its clean-up leaves its marker behind, and
        // the old release beside the new one.
        if (m_ops.exists(m_botDir / kCarriedMarkerName))
            m_ops.removeEntry(m_botDir / kCarriedMarkerName);
        if (m_ops.exists(m_backupDir)) {
            co_await keepUserDataAside(m_backupDir);
            co_await removeTree(m_backupDir);
            repaired = true;
        }
    } else {
        // With no backup there is nothing to restore, and staging is left untouched because it may
        // hold carried entries.
        if (!m_ops.exists(m_backupDir))
            co_return false;
        if (m_ops.exists(m_stagingDir)) {
            QStringList missing;
            // A name still in the backup was never moved. Only those missing there are fetched
            // back from staging.
            for (const QString &name : carriedInStaging())
                if (!m_ops.exists(m_backupDir / toPath(name)))
                    missing.append(name);
            co_await _moveBack(missing, m_stagingDir, m_backupDir);
        }
        // Must come before discardStaging, which refuses to work without a bot folder.
        co_await _rename(m_backupDir, m_botDir);
        m_ops.syncFolder(m_botDir.parent_path());
        repaired = true;
    }
    if (m_ops.exists(m_stagingDir)) {
        co_await discardStaging();
        repaired = true;
    }
    co_return repaired;
}

QCoro::Task<> BotFolderUpdater::discardStaging()
{
    if (!m_ops.exists(m_stagingDir))
        co_return;
    // Without the bot folder the entries in staging may be the user's only copy, and there is
    // nowhere to return them to.
    if (!m_ops.exists(m_botDir))
        throw BotUpdateException(QStringLiteral("нет папки бота, bot.staging не удаляю (нужно восстановление)"));
    const QStringList names = carriedInStaging();
    bool movedAny = false;
    // Each carried entry goes back if its name is free in the bot folder. If the name is taken,
    // user data is saved under a .kept name, and anything else is deleted with staging.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        const fs::path source = m_stagingDir / toPath(names[i]);
        if (!m_ops.exists(source))
            continue;
        const fs::path target = m_botDir / toPath(names[i]);
        if (!m_ops.exists(target))
            co_await _rename(source, target);
        else if (isUserDataName(names[i]))
            co_await keepAside(source);
        else
            continue;
        movedAny = true;
    }
    // The returned names must be on disk before the tree they came from is removed.
    if (movedAny)
        m_ops.syncFolder(m_botDir);
    co_await removeTree(m_stagingDir);
}

// replaceBotExe writes bot.exe.new and version.txt.new first (both flushed),
// then moves bot.exe to bot.exe.bak, bot.exe.new to bot.exe, and version.txt.new
// over version.txt. Whatever is found on disk tells how far it got.
QCoro::Task<bool> BotFolderUpdater::recoverBotExe()
{
    const fs::path exe = m_botDir / "bot.exe";
    const fs::path bak = m_botDir / "bot.exe.bak";
    const fs::path exeNew = m_botDir / "bot.exe.new";
    const fs::path versionNew = m_botDir / "version.txt.new";
    const bool hasExeNew = m_ops.exists(exeNew);
    const bool hasVersionNew = m_ops.exists(versionNew);
    const bool hasBak = m_ops.exists(bak);
    if (!hasExeNew && !hasVersionNew && !hasBak)
        co_return false;
    if (hasVersionNew && !hasExeNew && m_ops.exists(exe)) {
        // The new bot.exe is in place: finish with its version.
        m_ops.replaceFile(versionNew, m_botDir / "version.txt");
        m_ops.syncFolder(m_botDir);
        // The old copy goes only after the new version file is flushed, when there is nothing left
        // to roll back.
        if (hasBak)
            m_ops.removeEntry(bak);
        co_return true;
    }
    // The other combinations return to the old version. If bot.exe is missing while bot.exe.bak
    // and both .new files exist, the run stopped between its two renames and the backup gets its
    // name back.
    co_await rollBackBotExe();
    co_return true;
}

QCoro::Task<> BotFolderUpdater::rollBackBotExe()
{
    const fs::path exe = m_botDir / "bot.exe";
    const fs::path bak = m_botDir / "bot.exe.bak";
    const fs::path exeNew = m_botDir / "bot.exe.new";
    const fs::path versionNew = m_botDir / "version.txt.new";
    if (m_ops.exists(bak)) {
        // bot.exe.bak goes only once bot.exe is there, never before.
        if (m_ops.exists(exe) && m_ops.exists(exeNew)) {
            // bot.exe is the old one still: the backup is a stale copy.
            m_ops.removeEntry(bak);
        } else {
            // bot.exe.new is gone but its version file is not, so this bot.exe is the new one and
            // makes way for the backup.
            if (m_ops.exists(exe) && m_ops.exists(versionNew))
                m_ops.removeEntry(exe);
            // If bot.exe is still present here, neither .new file remained beside it, so the
            // backup is only a leftover.
            if (!m_ops.exists(exe))
                co_await _rename(bak, exe);
            else
                m_ops.removeEntry(bak);
        }
    }
    // version.txt.new without bot.exe.new means "the new bot.exe is placed", so
    // it goes first.
    if (m_ops.exists(versionNew))
        m_ops.removeEntry(versionNew);
    if (m_ops.exists(exeNew))
        m_ops.removeEntry(exeNew);
    m_ops.syncFolder(m_botDir);
}

QCoro::Task<> BotFolderUpdater::replaceBotExe(fs::path newExe, QString version)
{
    // Remains of an earlier run are settled first, so that the .new and .bak files found later
    // belong to this one.
    co_await recoverBotExe();
    const fs::path exe = m_botDir / "bot.exe";
    const fs::path bak = m_botDir / "bot.exe.bak";
    const fs::path exeNew = m_botDir / "bot.exe.new";
    const fs::path versionNew = m_botDir / "version.txt.new";
    std::exception_ptr failed;
    bool hadOld = false;
    bool placed = false;
    try {
        // Both new files are complete and flushed before bot.exe is touched, so a failure up to
        // here costs only the .new files.
        m_ops.copyToNew(newExe, exeNew);
        m_ops.writeNew(versionNew, version.toStdString());
        m_ops.syncFolder(m_botDir);
        // False on a first install, when no bot.exe.bak is made.
        hadOld = m_ops.exists(exe);
        if (hadOld)
            co_await _rename(exe, bak);
        // The turning point for recovery: before this rename an interrupted run is rolled back,
        // after it recoverBotExe finishes the run by placing the version.
        co_await _rename(exeNew, exe);
        placed = true;
        m_ops.replaceFile(versionNew, m_botDir / "version.txt");
        m_ops.syncFolder(m_botDir);
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        std::exception_ptr undoFailed;
        try {
            // A first install had no old bot.exe to return to.
            if (placed && !hadOld && m_ops.exists(exe))
                m_ops.removeEntry(exe);
            // Judges by the files on disk and not by the flags above, so it serves a failure here
            // and a later recovery alike.
            co_await rollBackBotExe();
        } catch (...) {
            undoFailed = std::current_exception();
        }
        if (undoFailed)
            throw BotUpdateException(
                QStringLiteral("bot.exe не подменён, старый в bot.exe.bak (вернёт восстановление): ")
                + exceptionText(failed) + QStringLiteral("; ") + exceptionText(undoFailed));
        throw BotUpdateException(QStringLiteral("bot.exe не подменён, старый на месте: ") + exceptionText(failed));
    }
    try {
        // A backup that cannot be removed does not fail the update; the next recoverBotExe finds
        // it beside bot.exe and removes it.
        if (m_ops.exists(bak))
            m_ops.removeEntry(bak);
    } catch (const std::exception &) {
    }
}

} // namespace bf
