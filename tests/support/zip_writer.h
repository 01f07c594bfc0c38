#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace bf::test {

// A small ZIP writer for fixtures: every field the reader looks at can be set
// to a wrong value on purpose.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    // 0 stored, 8 deflate, anything else as given.
    quint16 method = 8;
    quint16 flags = 0;
    // Overrides of the central header's fields.
    std::optional<quint32> compressedSize;
    std::optional<quint32> uncompressedSize;
    std::optional<quint32> localOffset;
    // The data as stored, instead of `data` compressed by `method`.
    std::optional<QByteArray> rawData;
    // Replaces the local header's signature.
    std::optional<quint32> localSignature;
    // A Unix mode in the central header (made by host 3), as Unix zip tools write it.
    std::optional<quint16> unixMode;
    // Extra fields, in the local and the central header alike.
    QByteArray extra;
};

// An Info-ZIP Unicode Path extra field (0x7075) naming the entry `path`;
// `name` is the header's own name, whose CRC the field carries.
QByteArray unicodePathField(const QByteArray &name, const QByteArray &path);

// Written with designated initializers; each member's own initializer keeps
// the ones left out from warning.
struct ZipEndOverrides {
    std::optional<quint16> count = {};
    std::optional<quint32> dirSize = {};
    std::optional<quint32> dirOffset = {};
    QByteArray comment = {};
    // Bytes of the central directory changed after it is written.
    std::optional<QByteArray> directory = {};
};

QByteArray rawDeflate(const QByteArray &data);
QByteArray buildZip(const QList<ZipEntry> &entries, const ZipEndOverrides &end = {});

// A file entry with the name as bytes; deflated.
inline ZipEntry zipFile(const QByteArray &name, const QByteArray &data, quint16 method = 8)
{
    ZipEntry entry;
    entry.name = name;
    entry.data = data;
    entry.method = method;
    return entry;
}

inline ZipEntry zipFolder(const QByteArray &name)
{
    ZipEntry entry;
    entry.name = name;
    entry.method = 0;
    return entry;
}

} // namespace bf::test
