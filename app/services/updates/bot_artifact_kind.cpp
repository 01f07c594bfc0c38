/*
 * Tells what kind of download a file is from its leading bytes, whatever its name says.
 */
#include "bot_artifact_kind.h"

#include <fstream>
#include <stdexcept>

namespace bf {

BotArtifactKind detectBotArtifactKind(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("не удалось открыть " + file.string());
    unsigned char head[4] = {};
    in.read(reinterpret_cast<char *>(head), 4);
    const std::streamsize n = in.gcount();
    // The count of bytes read guards the comparison: a three-byte file can still be an executable
    // but never an archive.
    if (n == 4 && head[0] == 0x50 && head[1] == 0x4B && head[2] == 0x03 && head[3] == 0x04)
        return BotArtifactKind::folderZip;
    if (n >= 2 && head[0] == 0x4D && head[1] == 0x5A)
        return BotArtifactKind::legacyExe;
    return BotArtifactKind::unknown;
}

} // namespace bf
