/*
 * Decides whether an unpacked bot release is exactly what its manifest.json describes, and tells
 * which top-level names belong to a release or to the user. verifyBotFolderNow goes from cheap
 * tests to costly ones: the manifest's shape, the listed paths, the tree on disk, then sizes and
 * digests, so hashing starts only when the set of files already matches. A failed test throws and
 * ends the check. verifyBotFolder does the same work through runOffThread, while _manifestTopNames
 * reads a manifest leniently and turns an unreadable one into an empty optional.
 */
#include "bot_release_manifest.h"

#include "bot_update_exception.h"
#include "safe_archive_path.h"
#include "sha256_file.h"

#include "core/async/off_thread.h"
#include "core/json.h"
#include "platform/file_ops.h"
#include "platform/path_text.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bf {

namespace fs = std::filesystem;
using platform::EntryKind;
using platform::pathText;
using platform::toPath;

namespace {

// The tree check leaves this name out of the found files, so a manifest that listed itself would
// fail as missing.
const QString kManifest = QStringLiteral("manifest.json");

BotUpdateException failure(const QString &message) { return BotUpdateException(message); }

// Strings come out without quotes, and other values as JSON text, so an error message can show a
// value of the wrong type.
QString jsonText(const Json &value)
{
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// An open failure is a plain runtime_error, not a BotUpdateException; _manifestTopNames catches
// it, the strict check lets it through.
QByteArray readAll(const fs::path &file)
{
    QFile f(pathText(file));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.string() + ": " + f.errorString().toStdString());
    return f.readAll();
}

// Adds one segment at a time, so "lib/a.dll" becomes folder, lib, a.dll with the platform's own
// separators.
fs::path join(const fs::path &folder, const QString &relative)
{
    fs::path path = folder;
    for (const QString &segment : relative.split(QLatin1Char('/')))
        path /= toPath(segment);
    return path;
}

// One manifest entry; its path uses "/" and its digest is already lower-cased.
struct Listed {
    QString path;
    qint64 size;
    QString sha256;
};

// A size with an empty digest means that the size differed and hashing was skipped.
struct Checked {
    std::optional<qint64> size;
    QString sha256;
};

// Sizes and digests of the listed files, hashed on several threads; results
// keep the manifest's order so the first mismatch is reported.
std::vector<Checked> measure(const fs::path &folder, const std::vector<Listed> &listed)
{
    // Both vectors get their full length first, so each thread writes only to its own index and
    // needs no lock.
    std::vector<Checked> results(listed.size());
    std::vector<std::exception_ptr> errors(listed.size());
    // The atomic increment gives each index to exactly one thread.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < listed.size(); i = next++) {
            try {
                const fs::path file = join(folder, listed[i].path);
                // The extraction's long-path form, which the plain calls lack on Windows.
                const std::uintmax_t size = platform::fileSizeOf(file);
                results[i].size = qint64(size);
                if (qint64(size) == listed[i].size)
                    results[i].sha256 = _sha256File(file);
            } catch (...) {
                // An exception leaving a thread function would end the program, so it is kept
                // under the file's index.
                errors[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1, and 16
    // becomes 8.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 8 threads and 3 files start two extra
    // threads.
    for (unsigned t = 1; t < threads && t < listed.size(); ++t)
        pool.emplace_back(work);
    work();
    // The threads use this function's locals by reference, so they must end before the errors are
    // read or the function is left.
    for (auto &thread : pool)
        thread.join();
    // The lowest index wins, so the error reported does not depend on which thread failed first.
    for (const auto &error : errors)
        if (error)
            std::rethrow_exception(error);
    return results;
}

} // namespace

// Compares the whole name: "Logs" matches, "logs2" does not. Callers pass the first path segment
// only.
bool isUserDataName(const QString &topLevelName)
{
    const QString name = topLevelName.toLower();
    return name == QLatin1String("config.json") || name == QLatin1String("logs")
        || name == QLatin1String("playbooks_cache.json") || name == QLatin1String("travel_state.json");
}

void verifyBotFolderNow(const fs::path &folder, const QString &version)
{
    auto &ops = platform::systemFileOps();
    const fs::path manifestPath = folder / toPath(kManifest);
    if (ops.kindOf(manifestPath) != EntryKind::file)
        throw failure(QStringLiteral("в архиве нет manifest.json"));
    Json manifest;
    {
        const QByteArray text = readAll(manifestPath);
        // Tested on the raw bytes, so a deeply nested text is refused before the parser builds
        // anything from it.
        if (!jsonDepthWithinLimit(text))
            throw failure(QStringLiteral("manifest.json не JSON: слишком глубокая вложенность"));
        try {
            manifest = Json::parse(text.constBegin(), text.constEnd());
        } catch (const Json::exception &e) {
            // A syntax error, or a number past a double's range (1e400).
            throw failure(QStringLiteral("manifest.json не JSON: ") + QString::fromUtf8(e.what()));
        }
    }
    // For a manifest that is not an object these are end(); the order of the tests below keeps
    // them from being dereferenced.
    const auto format = manifest.is_object() ? manifest.find("format") : manifest.end();
    const auto product = manifest.is_object() ? manifest.find("product") : manifest.end();
    const auto files = manifest.is_object() ? manifest.find("files") : manifest.end();
    if (!manifest.is_object() || format == manifest.end() || !format->is_number() || *format != 1
        || product == manifest.end() || *product != "bot" || files == manifest.end() || !files->is_array())
        throw failure(QStringLiteral("manifest.json: неизвестный формат"));
    // The versions must be equal as text, so "1.2" does not pass for "1.2.0", and a number is
    // refused even if it looks the same.
    const auto manifestVersion = manifest.find("version");
    if (manifestVersion == manifest.end() || !manifestVersion->is_string()
        || QString::fromStdString(manifestVersion->get<std::string>()) != version)
        throw failure(QStringLiteral("версия в архиве ")
                      + (manifestVersion == manifest.end() ? QStringLiteral("null") : jsonText(*manifestVersion))
                      + QStringLiteral(", ожидалась ") + version);

    std::vector<Listed> listed;
    QSet<QString> listedPaths;
    for (const Json &element : *files) {
        // contains comes before each operator[], which on a const object must not be asked for a
        // missing key.
        const bool complete = element.is_object() && element.contains("path") && element["path"].is_string()
            && element.contains("size") && element["size"].is_number_integer() && element.contains("sha256")
            && element["sha256"].is_string();
        if (!complete)
            throw failure(QStringLiteral("manifest.json: неполная запись ") + QString::fromStdString(element.dump()));
        const QString path = QString::fromStdString(element["path"].get<std::string>());
        const QStringList segments = safeArchivePath(path);
        // Only the first segment counts: "logs/a.txt" is refused, "data/logs/a.txt" is not.
        if (isUserDataName(segments.first()))
            throw failure(QStringLiteral("в архиве данные пользователя: ") + path);
        // Two entries for one path could demand different digests of the same file.
        if (listedPaths.contains(path))
            throw failure(QStringLiteral("manifest.json: \"") + path + QStringLiteral("\" повторяется"));
        listedPaths.insert(path);
        // An unsigned value past INT64_MAX would turn negative in the cast, so it is capped there.
        // A negative size stays as it is and fails the comparison with the real size.
        const qint64 size = element["size"].is_number_unsigned()
            ? qint64(std::min<std::uint64_t>(element["size"].get<std::uint64_t>(), std::uint64_t(INT64_MAX)))
            : element["size"].get<std::int64_t>();
        listed.push_back(Listed{path, size, QString::fromStdString(element["sha256"].get<std::string>()).toLower()});
    }
    for (const QString &required : {QStringLiteral("bot.exe"), QStringLiteral("version.txt")})
        if (!listedPaths.contains(required))
            throw failure(QStringLiteral("в архиве нет ") + required);

    // For "a/b/c.dll" n runs over 1 and 2 and adds "a" and "a/b". An empty folder on disk is
    // therefore outside the manifest.
    QSet<QString> expectedFolders;
    for (const Listed &entry : listed) {
        const QStringList segments = entry.path.split(QLatin1Char('/'));
        for (qsizetype n = 1; n < segments.size(); ++n)
            expectedFolders.insert(segments.mid(0, n).join(QLatin1Char('/')));
    }

    // The size plus one also cuts the separator: below "/t/new", "/t/new/lib/x" becomes "lib/x".
    // This counts on `folder` having no trailing separator.
    const std::u16string base = folder.u16string();
    std::vector<platform::DirEntry> entries = ops.listTree(folder);
    std::vector<std::pair<QString, EntryKind>> relative;
    relative.reserve(entries.size());
    for (const auto &entry : entries) {
        QString rel = QString::fromStdU16String(entry.path.u16string().substr(base.size() + 1));
        rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
        relative.emplace_back(rel, entry.kind);
    }
    // A stable order, whatever the file system lists first.
    std::sort(relative.begin(), relative.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QSet<QString> found;
    QStringList foundOrder;
    for (const auto &[rel, kind] : relative) {
        if (kind == EntryKind::folder) {
            // Tested before the manifest's folders, so an empty "logs" folder is reported as user
            // data, not as an unlisted folder.
            if (isUserDataName(rel.section(QLatin1Char('/'), 0, 0)))
                throw failure(QStringLiteral("в архиве данные пользователя: ") + rel + QLatin1Char('/'));
            if (!expectedFolders.contains(rel))
                throw failure(QStringLiteral("каталог вне манифеста: ") + rel + QLatin1Char('/'));
        } else if (kind != EntryKind::file) {
            throw failure(QStringLiteral("в архиве не файл: ") + rel);
        } else if (rel != kManifest) {
            // The set serves the lookups; the list keeps the sorted order for the message about
            // extra files.
            found.insert(rel);
            foundOrder.append(rel);
        }
    }
    // Missing files are reported before extra ones, and a message names at most five.
    QStringList missing;
    for (const Listed &entry : listed)
        if (!found.contains(entry.path))
            missing.append(entry.path);
    if (!missing.isEmpty())
        throw failure(QStringLiteral("нет файлов из манифеста: ") + missing.mid(0, 5).join(QStringLiteral(", ")));
    QStringList extra;
    for (const QString &rel : std::as_const(foundOrder))
        if (!listedPaths.contains(rel))
            extra.append(rel);
    if (!extra.isEmpty())
        throw failure(QStringLiteral("файлы вне манифеста: ") + extra.mid(0, 5).join(QStringLiteral(", ")));

    const std::vector<Checked> measured = measure(folder, listed);
    for (size_t i = 0; i < listed.size(); ++i) {
        // The size goes first because a file with a wrong size has no digest to compare.
        if (measured[i].size != listed[i].size)
            throw failure(QStringLiteral("размер ") + listed[i].path + QStringLiteral(" не совпал с манифестом"));
        if (measured[i].sha256 != listed[i].sha256)
            throw failure(QStringLiteral("sha256 ") + listed[i].path + QStringLiteral(" не совпал с манифестом"));
    }

    // Trimmed, so a final newline in version.txt does no harm. The file can match its digest and
    // still name another version.
    const QString versionText = QString::fromUtf8(readAll(folder / "version.txt")).trimmed();
    if (versionText != version)
        throw failure(QStringLiteral("version.txt в архиве = ") + versionText + QStringLiteral(", ожидалась ")
                      + version);
}

// Both parameters are taken by value, since the coroutine may outlive the caller's own objects.
QCoro::Task<> verifyBotFolder(fs::path folder, QString version)
{
    // A named callable: g++ 12 destroys a lambda temporary of a co_await twice.
    auto work = [folder, version] { verifyBotFolderNow(folder, version); };
    co_await runOffThread(std::move(work));
}

// Format, product and version are not tested here; only the "files" array and its paths matter.
std::optional<QSet<QString>> _manifestTopNames(const fs::path &folder, bool keepCase)
{
    try {
        const QByteArray text = readAll(folder / toPath(kManifest));
        const auto manifest = parseJson(text);
        if (!manifest || !manifest->is_object())
            return std::nullopt;
        const auto files = manifest->find("files");
        if (files == manifest->end() || !files->is_array())
            return std::nullopt;
        QSet<QString> names{kManifest};
        for (const Json &element : *files) {
            const auto path = jsonString(element, "path");
            // One entry without a path voids the whole answer, as a partial set would hide names
            // the release brought.
            if (!path)
                return std::nullopt;
            // "lib/a.dll" and "lib/b.dll" both give "lib", which the set holds once.
            const QString top = path->section(QLatin1Char('/'), 0, 0);
            names.insert(keepCase ? top : top.toLower());
        }
        return names;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace bf
