// Any bytes as the manifest.json of an unpacked bot release beside nothing
// else: verifying the folder fails with BotUpdateException or passes, and
// reading its top-level names gives names or none; nothing else escapes.
#include "services/updates/bot_release_manifest.h"
#include "services/updates/bot_update_exception.h"

#include "platform/path_text.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manifest.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    const std::filesystem::path folder = bf::platform::toPath(dir.path());
    try {
        bf::verifyBotFolderNow(folder, QStringLiteral("1.0.0"));
    } catch (const bf::BotUpdateException &) {
    } catch (const std::exception &e) {
        std::fprintf(stderr, "fuzz_release_manifest: unexpected %s\n", e.what());
        std::abort();
    }
    if (const auto names = bf::_manifestTopNames(folder); names && !names->contains(QStringLiteral("manifest.json")))
        std::abort();
    return 0;
}
