/*
 * Reads a ZIP archive by its central directory and passes the entries to a sink chunk by chunk.
 * extractZip checks each directory record and, for a file, opens it in the sink, lets copyEntry
 * copy or inflate the data, closes it and compares the byte count with the declared size. Sources
 * deliver bytes by offset; sinks receive names as segments that have gone through safeArchivePath.
 * zipDeclaredSize walks the same records but adds up sizes only. Encrypted files, ZIP64 and
 * methods other than stored and deflate are refused. A failure throws, and entries written before
 * it stay in the sink.
 */
#include "zip_reader.h"

#include "bot_update_exception.h"
#include "safe_archive_path.h"

#include "platform/file_ops.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bf {

namespace {

constexpr qint64 kEndRecordSize = 22;
// The end record can be followed by a comment of up to 65535 bytes, so it begins at most 22 +
// 65535 = 65557 bytes before the end of the file.
constexpr qint64 kEndSearchWindow = 65557;
constexpr qint64 kCentralHeaderSize = 46;
constexpr qint64 kLocalHeaderSize = 30;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
// A 32-bit field with this value says that the real number is in a ZIP64 record.
constexpr quint32 kZip64Marker = 0xFFFFFFFF;
constexpr qsizetype kChunk = 256 * 1024;

// Reads little-endian byte by byte, so neither alignment nor the host's byte order matters: the
// bytes 34 12 (hex) give 0x1234. The caller must have made sure that the bytes are there.
quint16 u16(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return quint16(b[0] | (b[1] << 8));
}

quint32 u32(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by
    // 24 would not fit the signed type.
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

BotUpdateException zipError(const QString &message) { return BotUpdateException(QStringLiteral("zip: ") + message); }

QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// Without the UTF-8 flag each byte becomes one Latin-1 character, which cannot fail. With it, a
// bad sequence throws, because replacement characters could make two different names look the
// same.
QString decodeName(const QByteArray &raw, bool utf8)
{
    if (!utf8)
        return QString::fromLatin1(raw);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = decoder(raw);
    if (decoder.hasError())
        throw std::runtime_error("UTF-8: invalid byte sequence in an archive entry name");
    return name;
}

// May return fewer than `n` bytes, and none when the read gives nothing. Callers must compare the
// size before they use the bytes.
QByteArray readExactly(ZipSource &source, qint64 offset, qint64 n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    const qint64 got = source.read(offset, bytes.data(), n);
    bytes.truncate(std::max<qint64>(got, 0));
    return bytes;
}

struct Inflater {
    z_stream stream{};
    Inflater()
    {
        // Negative window bits select raw deflate data without the zlib header and checksum, which
        // is the form ZIP entries have.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            throw InflateError("zlib: inflateInit2 failed");
    }
    ~Inflater() { inflateEnd(&stream); }
};

// Streams one entry's data into the open sink file; the count of decoded bytes,
// which stops at the first chunk that passes `announced` (not written).
qint64 copyEntry(ZipSource &source, ZipSink &sink, qint64 start, qint64 length, bool deflated, qint64 announced)
{
    // Small entries get small buffers; the output buffer is never more than one
    // byte past what the entry may hold.
    std::vector<char> in(static_cast<size_t>(std::clamp<qint64>(length, 1, kChunk)));
    qint64 count = 0;
    qint64 position = start;
    const qint64 end = start + length;
    if (!deflated) {
        while (position < end) {
            const qint64 n = source.read(position, in.data(), std::min<qint64>(qint64(in.size()), end - position));
            if (n <= 0)
                throw std::runtime_error("zip: read failed inside the archive");
            position += n;
            count += n;
            // The count is tested before the write, so the surplus does not reach the sink, and
            // the too large count makes extractZip reject the entry.
            if (count > announced)
                return count;
            sink.write(in.data(), n);
        }
        return count;
    }
    Inflater inflater;
    // One byte beyond the announced size is enough to notice an overrun: with 10 announced the
    // buffer has 11 bytes, and a stream that decodes to 50 stops at a count of 11. An entry
    // announced as empty still gets one byte, since inflate needs room to reach its end mark.
    std::vector<char> out(static_cast<size_t>(std::clamp<qint64>(announced + 1, 1, kChunk)));
    bool streamEnd = false;
    while (position < end && !streamEnd) {
        const qint64 n = source.read(position, in.data(), std::min<qint64>(qint64(in.size()), end - position));
        if (n <= 0)
            throw std::runtime_error("zip: read failed inside the archive");
        position += n;
        inflater.stream.next_in = reinterpret_cast<Bytef *>(in.data());
        inflater.stream.avail_in = static_cast<uInt>(n);
        // Goes round again while input is left, and also when the output buffer was filled, since
        // zlib can then still hold decoded bytes although avail_in is 0.
        do {
            inflater.stream.next_out = reinterpret_cast<Bytef *>(out.data());
            inflater.stream.avail_out = static_cast<uInt>(out.size());
            const int rc = inflate(&inflater.stream, Z_NO_FLUSH);
            // Z_BUF_ERROR is not among these: it means that no progress is possible with the
            // present input, and the outer loop fetches the next chunk. If the input ends before
            // the data is complete, the count stays short and extractZip reports it.
            if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
                const char *why = inflater.stream.msg ? inflater.stream.msg : "invalid deflate data";
                throw InflateError(std::string("zlib: ") + why);
            }
            const qint64 produced = qint64(out.size()) - inflater.stream.avail_out;
            count += produced;
            if (count > announced)
                return count;
            if (produced > 0)
                sink.write(out.data(), produced);
            if (rc == Z_STREAM_END) {
                streamEnd = true;
                break;
            }
            if (rc == Z_BUF_ERROR)
                break;
        } while (inflater.stream.avail_in > 0 || inflater.stream.avail_out == 0);
    }
    return count;
}

class FileZipSource final : public ZipSource {
public:
    explicit FileZipSource(const std::filesystem::path &path) : m_file(QString::fromStdU16String(path.u16string()))
    {
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw std::runtime_error("zip: cannot open " + m_file.fileName().toStdString() + ": "
                                     + m_file.errorString().toStdString());
    }
    qint64 size() const override { return m_file.size(); }
    // One QFile read may bring less than asked, so it repeats until `n` bytes are there or the
    // file ends. A result below `n` therefore means the end of the file or, when 0, possibly a
    // failed seek.
    qint64 read(qint64 offset, char *buffer, qint64 n) override
    {
        if (!m_file.seek(offset))
            return 0;
        qint64 total = 0;
        while (total < n) {
            const qint64 got = m_file.read(buffer + total, n - total);
            if (got < 0)
                throw std::runtime_error("zip: read failed: " + m_file.errorString().toStdString());
            if (got == 0)
                break;
            total += got;
        }
        return total;
    }

private:
    QFile m_file;
};

class FolderZipSink final : public ZipSink {
public:
    explicit FolderZipSink(std::filesystem::path target) : m_target(std::move(target)) {}
    void makeFolder(const QStringList &segments) override { platform::systemFileOps().makeFolders(pathOf(segments)); }
    void openFile(const QStringList &segments, qint64) override
    {
        const std::filesystem::path path = pathOf(segments);
        auto &ops = platform::systemFileOps();
        // An archive may list a file without listing its folders, so the parents are made here.
        ops.makeFolders(path.parent_path());
        // Never through a link the target may hold.
        if (ops.kindOf(path) == platform::EntryKind::other)
            throw platform::FileOpError("create", path, std::make_error_code(std::errc::operation_not_permitted));
        m_file.setFileName(QString::fromStdU16String(path.u16string()));
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            throw std::runtime_error("zip: cannot create " + m_file.fileName().toStdString() + ": "
                                     + m_file.errorString().toStdString());
    }
    void write(const char *data, qsizetype size) override
    {
        // A short write sets no error: the next attempt tells why (a full disk).
        qsizetype done = 0;
        while (done < size) {
            const qint64 wrote = m_file.write(data + done, size - done);
            if (wrote <= 0)
                throw std::runtime_error("zip: cannot write " + m_file.fileName().toStdString() + ": "
                                         + (m_file.error() == QFileDevice::NoError
                                                ? std::string("short write")
                                                : m_file.errorString().toStdString()));
            done += wrote;
        }
    }
    void closeFile() override
    {
        m_file.close();
        // Asked after close(), because a write error can come to light as late as that.
        if (m_file.error() != QFileDevice::NoError)
            throw std::runtime_error("zip: cannot write " + m_file.fileName().toStdString() + ": "
                                     + m_file.errorString().toStdString());
    }

    void markExecutable(const QStringList &segments) override
    {
#ifndef Q_OS_WIN
        // The bot program of a release made on Unix must stay runnable.
        std::error_code error;
        // The bits are added to the present mode, so the read and write permissions stay as they
        // were.
        std::filesystem::permissions(pathOf(segments),
                                     std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec
                                         | std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add, error);
        if (error)
            throw platform::FileOpError("chmod", pathOf(segments), error);
#else
        Q_UNUSED(segments)
#endif
    }

private:
    std::filesystem::path pathOf(const QStringList &segments) const
    {
        // The operator /= would drop the target if a segment were an absolute path, so this relies
        // on segments from safeArchivePath. An empty list gives the target folder itself.
        std::filesystem::path path = m_target;
        for (const QString &segment : segments)
            path /= std::filesystem::path(segment.toStdU16String());
        return path;
    }

    std::filesystem::path m_target;
    QFile m_file;
};

} // namespace

// A range that passes the end is cut: with 10 bytes held, offset 8 and n 5 give 2. An offset
// outside the data gives 0.
qint64 MemoryZipSource::read(qint64 offset, char *buffer, qint64 n)
{
    if (offset < 0 || offset >= m_bytes.size() || n <= 0)
        return 0;
    const qint64 count = std::min<qint64>(n, m_bytes.size() - offset);
    std::memcpy(buffer, m_bytes.constData() + offset, static_cast<size_t>(count));
    return count;
}

namespace {

// `count` is what the end record claims, not a number of records found, so a walk over `bytes` has
// to check its bounds at each step.
struct CentralDirectory {
    QByteArray bytes;
    int count = 0;
};

CentralDirectory readCentralDirectory(ZipSource &source)
{
    const qint64 length = source.size();
    if (length < kEndRecordSize)
        throw zipError(QStringLiteral("файл слишком мал"));

    const qint64 window = std::min(length, kEndSearchWindow);
    const QByteArray tail = readExactly(source, length - window, window);
    if (tail.size() != window)
        throw std::runtime_error("zip: read failed at the end of the archive");
    qint64 at = -1;
    // Searches backwards, so that the same four bytes occurring earlier, in an entry's data for
    // instance, are not taken for the end record. Starting 22 bytes before the end keeps its fixed
    // fields inside `tail`.
    for (qint64 n = window - kEndRecordSize; n >= 0; --n) {
        const char *p = tail.constData() + n;
        if (p[0] == 'P' && p[1] == 'K' && p[2] == 5 && p[3] == 6) {
            at = n;
            break;
        }
    }
    if (at < 0)
        throw zipError(QStringLiteral("не найден центральный каталог"));

    const char *end = tail.constData() + at;
    const quint16 count = u16(end + 10);
    const quint32 dirSize = u32(end + 12);
    const quint32 dirOffset = u32(end + 16);
    if (count == 0xFFFF || dirSize == kZip64Marker || dirOffset == kZip64Marker)
        throw zipError(QStringLiteral("ZIP64 не поддерживается"));
    // Added in 64 bits, as the sum of two 32-bit values could wrap round and pass. The test also
    // keeps the buffer allocated below no larger than the archive.
    if (qint64(dirOffset) + qint64(dirSize) > length)
        throw zipError(QStringLiteral("центральный каталог за концом файла"));

    CentralDirectory dir{readExactly(source, dirOffset, dirSize), count};
    if (dir.bytes.size() != qint64(dirSize))
        throw std::runtime_error("zip: read failed in the central directory");
    return dir;
}

} // namespace

// The sum of the sizes the records claim, known before anything is unpacked. Extraction holds each
// file to its claim. At most 65534 records of less than 4 GiB each cannot overflow the total.
qint64 zipDeclaredSize(const std::filesystem::path &archive)
{
    FileZipSource source(archive);
    const CentralDirectory dir = readCentralDirectory(source);
    qint64 total = 0;
    qint64 d = 0;
    for (int i = 0; i < dir.count; ++i) {
        if (d + kCentralHeaderSize > dir.bytes.size() || u32(dir.bytes.constData() + d) != kCentralSignature)
            throw zipError(QStringLiteral("повреждён центральный каталог"));
        const char *h = dir.bytes.constData() + d;
        total += u32(h + 24);
        // A record is 46 fixed bytes plus name, extra field and comment: with a name of 7 bytes
        // and nothing else the next one starts 53 bytes on.
        d += kCentralHeaderSize + u16(h + 28) + u16(h + 30) + u16(h + 32);
    }
    return total;
}

void extractZip(ZipSource &source, ZipSink &sink)
{
    const qint64 length = source.size();
    const CentralDirectory central = readCentralDirectory(source);
    const QByteArray &dir = central.bytes;
    const int count = central.count;
    // The empty list stands for the target itself, so an archive without entries still leaves an
    // empty folder.
    sink.makeFolder({});

    // Names already taken, joined with "/" and in lower case. Windows ignores case in file names,
    // so "Bot.exe" and "bot.exe" would be one file there and the second would overwrite the first.
    QSet<QString> keys;
    qint64 d = 0;
    const qint64 dirLength = dir.size();
    for (int i = 0; i < count; ++i) {
        const auto damaged = [] { return zipError(QStringLiteral("повреждён центральный каталог")); };
        if (d + kCentralHeaderSize > dirLength)
            throw damaged();
        const char *h = dir.constData() + d;
        if (u32(h) != kCentralSignature)
            throw damaged();
        const quint16 flags = u16(h + 8);
        const quint16 method = u16(h + 10);
        const quint32 compressed = u32(h + 20);
        const quint32 uncompressed = u32(h + 24);
        const quint16 nameLength = u16(h + 28);
        const quint16 extraLength = u16(h + 30);
        const quint16 commentLength = u16(h + 32);
        const quint32 localOffset = u32(h + 42);
        // Made by a Unix host: the upper half of the external attributes is the mode.
        const bool unixHost = (u16(h + 4) >> 8) == 3;
        // Any of the three execute bits is enough: mode 0755 & 0111 is not zero, mode 0644 & 0111
        // is.
        const bool executable = unixHost && ((u32(h + 38) >> 16) & 0111) != 0;
        // The first bounds test covered the fixed part only; the name length comes from the record
        // and needs its own test before the name is read.
        if (d + kCentralHeaderSize + nameLength > dirLength)
            throw damaged();

        const QString name = decodeName(QByteArray(h + kCentralHeaderSize, nameLength), (flags & 0x800) != 0);
        const QStringList segments = safeArchivePath(name);
        const QString key = segments.join(QLatin1Char('/')).toLower();
        if (keys.contains(key))
            throw zipError(QStringLiteral("запись ") + quoted(name) + QStringLiteral(" повторяется"));
        keys.insert(key);

        // A trailing slash is how ZIP marks a folder; such an entry has no data to copy, so the
        // checks on method and sizes are not applied to it.
        if (name.endsWith(QLatin1Char('/'))) {
            sink.makeFolder(segments);
        } else {
            if (flags & 0x1)
                throw zipError(QStringLiteral("запись ") + quoted(name) + QStringLiteral(" зашифрована"));
            if (method != 0 && method != 8)
                throw zipError(QStringLiteral("метод сжатия %1 не поддерживается (").arg(method) + quoted(name)
                               + QLatin1Char(')'));
            if (compressed == kZip64Marker || uncompressed == kZip64Marker || localOffset == kZip64Marker)
                throw zipError(QStringLiteral("ZIP64 не поддерживается (") + quoted(name) + QLatin1Char(')'));
            // The local header is read for its own name and extra lengths, which may differ from
            // the central ones. With offset 100, name 7 and extra 28 the data starts at 100 + 30 +
            // 7 + 28 = 165. The sizes come from the central record, since local ones can be zero
            // when they were written after the data.
            const QByteArray local = readExactly(source, localOffset, kLocalHeaderSize);
            if (local.size() < kLocalHeaderSize || u32(local.constData()) != kLocalSignature)
                throw zipError(QStringLiteral("повреждён заголовок ") + quoted(name));
            const qint64 dataStart =
                qint64(localOffset) + kLocalHeaderSize + u16(local.constData() + 26) + u16(local.constData() + 28);
            // Tested before openFile, so an entry whose data cannot be complete creates no file.
            if (dataStart + qint64(compressed) > length)
                throw zipError(QStringLiteral("данные ") + quoted(name) + QStringLiteral(" за концом файла"));

            sink.openFile(segments, uncompressed);
            const qint64 written = copyEntry(source, sink, dataStart, compressed, method == 8, uncompressed);
            sink.closeFile();
            // Catches both a surplus, where copyEntry stopped early, and data that ended too soon.
            // The file is closed by now but stays in the sink; the exception is what tells that it
            // is not complete.
            if (written != qint64(uncompressed))
                throw zipError(QStringLiteral("размер ") + quoted(name)
                               + QStringLiteral(" не совпал (%1 вместо %2)").arg(written).arg(uncompressed));
            if (executable)
                sink.markExecutable(segments);
        }
        // The central lengths are used here, not the local ones, because this steps through the
        // directory. A length that leads past its end is caught by the bounds test of the next
        // round.
        d += kCentralHeaderSize + nameLength + extraLength + commentLength;
    }
}

void extractZip(const std::filesystem::path &archive, ZipSink &sink)
{
    FileZipSource source(archive);
    extractZip(source, sink);
}

void extractZip(const std::filesystem::path &archive, const std::filesystem::path &target)
{
    FileZipSource source(archive);
    FolderZipSink sink(target);
    // On a failure the open output file is closed with the sink.
    extractZip(source, sink);
}

} // namespace bf
