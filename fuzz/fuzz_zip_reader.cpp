// Any bytes as a release archive: extractZip never crashes, every name it
// writes is a safe relative path, and no file gets more bytes than its central
// header announced.
#include "services/updates/safe_archive_path.h"
#include "services/updates/zip_reader.h"

#include <cstdint>
#include <cstdlib>

namespace {
class CheckingSink final : public bf::ZipSink {
public:
    void makeFolder(const QStringList &segments) override { check(segments); }
    void openFile(const QStringList &segments, qint64 announced) override
    {
        check(segments);
        if (segments.isEmpty())
            std::abort();
        m_announced = announced;
        m_written = 0;
    }
    void write(const char *, qsizetype size) override
    {
        m_written += size;
        if (m_written > m_announced)
            std::abort();
    }
    void closeFile() override {}

private:
    static void check(const QStringList &segments)
    {
        for (const QString &segment : segments)
            if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")
                || segment.contains(QLatin1Char('/')) || segment.contains(QLatin1Char('\\'))
                || segment.contains(QLatin1Char(':')))
                std::abort();
        // What the reader writes is what the path rule gives back.
        if (!segments.isEmpty() && bf::safeArchivePath(segments.join(QLatin1Char('/'))) != segments)
            std::abort();
    }
    qint64 m_announced = 0;
    qint64 m_written = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    bf::MemoryZipSource source(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    CheckingSink sink;
    try {
        bf::extractZip(source, sink);
    } catch (const std::exception &) {
    }
    return 0;
}
