#pragma once

#include <filesystem>

namespace bf {

enum class BotArtifactKind {
    // A ZIP archive of the whole bot folder.
    folderZip,
    // A single Windows executable.
    legacyExe,
    unknown,
};

// By the first bytes: 50 4B 03 04 is an archive, 4D 5A an executable. Throws
// std::runtime_error when the file cannot be opened.
BotArtifactKind detectBotArtifactKind(const std::filesystem::path &file);

} // namespace bf
