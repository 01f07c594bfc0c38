/*
 * Builds a ZIP archive in memory in one pass over the entries. Each entry's local header and data
 * go straight to the output, while its central directory record gathers in a second buffer,
 * appended after the last entry and followed by the end record. Sizes, offsets and checksums are
 * worked out from the real bytes first, and an override then replaces just the value written in
 * its place.
 */
#include "zip_writer.h"

#include <zlib.h>

#include <stdexcept>

namespace bf::test {

namespace {
// Low byte first, as ZIP stores its numbers: 0x7075 goes out as 75 70.
void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void put32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}
} // namespace

QByteArray rawDeflate(const QByteArray &data)
{
    // Negative window bits make zlib write bare deflate data without its own header and checksum,
    // the form a ZIP entry of method 8 holds.
    z_stream stream{};
    if (deflateInit2(&stream, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound gives the largest size the result can have, so the single Z_FINISH call below
    // has room to end the stream; the rest is cut off afterwards.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray unicodePathField(const QByteArray &name, const QByteArray &path)
{
    QByteArray field;
    put16(field, 0x7075);
    // Counts the version byte, the four CRC bytes and the path: a path of 3 bytes gives 8.
    put16(field, quint16(5 + path.size()));
    field += char(1);
    put32(field, quint32(crc32(0, reinterpret_cast<const Bytef *>(name.constData()), uInt(name.size()))));
    field += path;
    return field;
}

QByteArray buildZip(const QList<ZipEntry> &entries, const ZipEndOverrides &end)
{
    QByteArray out;
    QByteArray dir;
    for (const ZipEntry &entry : entries) {
        // Raw data wins over the method. Without it only method 8 compresses; another method
        // number goes into the headers over unchanged data.
        const QByteArray stored = entry.rawData ? *entry.rawData
                                                : (entry.method == 8 ? rawDeflate(entry.data) : entry.data);
        // Taken over the plain data, even where rawData replaces what is stored.
        const quint32 crc =
            quint32(crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()), uInt(entry.data.size())));
        // Read before the local header is written, so it points at that header's signature; 0 for
        // the first entry.
        const quint32 offset = quint32(out.size());
        put32(out, entry.localSignature.value_or(0x04034b50));
        put16(out, 20);
        put16(out, entry.flags);
        put16(out, entry.method);
        put16(out, 0);
        put16(out, 0);
        put32(out, crc);
        put32(out, quint32(stored.size()));
        put32(out, quint32(entry.data.size()));
        put16(out, quint16(entry.name.size()));
        put16(out, quint16(entry.extra.size()));
        out += entry.name;
        out += entry.extra;
        out += stored;

        put32(dir, 0x02014b50);
        put16(dir, entry.unixMode ? quint16(0x0300 | 20) : 20);
        put16(dir, 20);
        put16(dir, entry.flags);
        put16(dir, entry.method);
        put16(dir, 0);
        put16(dir, 0);
        put32(dir, crc);
        put32(dir, entry.compressedSize.value_or(quint32(stored.size())));
        put32(dir, entry.uncompressedSize.value_or(quint32(entry.data.size())));
        put16(dir, quint16(entry.name.size()));
        put16(dir, quint16(entry.extra.size()));
        put16(dir, 0);
        put16(dir, 0);
        put16(dir, 0);
        // The mode sits in the upper half of the external attributes: 0x81A4 becomes 0x81A40000.
        put32(dir, entry.unixMode ? quint32(*entry.unixMode) << 16 : 0);
        put32(dir, entry.localOffset.value_or(offset));
        dir += entry.name;
        dir += entry.extra;
    }
    // Replaced before the end record is written, so its default size is that of the replacement.
    if (end.directory)
        dir = *end.directory;
    const quint32 dirOffset = quint32(out.size());
    out += dir;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, end.count.value_or(quint16(entries.size())));
    put16(out, end.count.value_or(quint16(entries.size())));
    put32(out, end.dirSize.value_or(quint32(dir.size())));
    put32(out, end.dirOffset.value_or(dirOffset));
    put16(out, quint16(end.comment.size()));
    out += end.comment;
    return out;
}

} // namespace bf::test
