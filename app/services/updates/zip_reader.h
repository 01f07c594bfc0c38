#pragma once

// The ZIP reader for bot releases: one part, stored or deflate entries, no
// ZIP64, no encryption, names that stay inside the target. It trusts the
// central directory for names, sizes and flags, streams every entry to its
// file, and stops inflating as soon as an entry passes its announced size.
// Pure and synchronous: callers run it off the UI thread.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace bf {

// Where the archive's bytes come from.
class ZipSource {
public:
    virtual ~ZipSource() = default;
    virtual qint64 size() const = 0;
    // Up to `n` bytes at `offset`; fewer only at the end.
    virtual qint64 read(qint64 offset, char *buffer, qint64 n) = 0;
};

// Where the entries go. Segments are those of safeArchivePath; an empty list
// names the target itself.
class ZipSink {
public:
    virtual ~ZipSink() = default;
    virtual void makeFolder(const QStringList &segments) = 0;
    // Created, or emptied when it exists; its parents are created too. The
    // reader never writes more than `announcedSize` bytes to it.
    virtual void openFile(const QStringList &segments, qint64 announcedSize) = 0;
    virtual void write(const char *data, qsizetype size) = 0;
    virtual void closeFile() = 0;
    // The closed file was stored executable by a Unix tool; only where the
    // system has such a bit does it mean anything.
    virtual void markExecutable(const QStringList &segments) { Q_UNUSED(segments) }
};

// A failure of the deflate decoder.
class InflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the archive into the sink; BotUpdateException for what the format
// refuses, InflateError for damaged deflate data, the sink's or source's
// failures unchanged.
void extractZip(ZipSource &source, ZipSink &sink);

// An archive file into a sink.
void extractZip(const std::filesystem::path &archive, ZipSink &sink);

// What the archive's files add up to by its central directory, read without
// inflating anything; throws as extractZip does for a damaged directory.
qint64 zipDeclaredSize(const std::filesystem::path &archive);

// An archive file into a folder on disk (created with its parents).
void extractZip(const std::filesystem::path &archive, const std::filesystem::path &target);

// A whole archive held in memory.
class MemoryZipSource final : public ZipSource {
public:
    explicit MemoryZipSource(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    qint64 size() const override { return m_bytes.size(); }
    qint64 read(qint64 offset, char *buffer, qint64 n) override;

private:
    QByteArray m_bytes;
};

} // namespace bf
