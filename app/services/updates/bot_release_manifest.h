#pragma once

// The bot release's manifest rules: which top-level names are the user's, what
// an unpacked release must hold, and which names an old release brought.

#include <QSet>
#include <QString>

#include <QCoroTask>

#include <filesystem>
#include <optional>

namespace bf {

// config.json, logs, playbooks_cache.json, travel_state.json, in any case.
bool isUserDataName(const QString &topLevelName);

// Synchronous form of verifyBotFolder, for a worker thread.
void verifyBotFolderNow(const std::filesystem::path &folder, const QString &version);
// Completes when `folder` is exactly the release `version` of its manifest;
// throws BotUpdateException with the first failing test. Listing and hashing
// run off the UI thread.
QCoro::Task<> verifyBotFolder(std::filesystem::path folder, QString version);

// Lower-cased top-level names of the release in `folder` (manifest.json
// included), or none when its manifest cannot be read; in their own case
// with `keepCase`.
std::optional<QSet<QString>> _manifestTopNames(const std::filesystem::path &folder, bool keepCase = false);

} // namespace bf
