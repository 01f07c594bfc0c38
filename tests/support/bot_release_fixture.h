#pragma once

#include "core/json.h"
#include "zip_writer.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace bf::test {

// Files by relative path ("/" between segments); a key ending in "/" is a folder.
using FileTree = QMap<QString, QByteArray>;

// Writes every file and folder of `tree` below `root`.
void writeTree(const QString &root, const FileTree &tree);
// Every file and folder below `root` (hidden ones included), links as "-> target".
FileTree readTree(const QString &root);
// `a` with every entry of `b` added (b wins).
FileTree merged(FileTree a, const FileTree &b);
// The tree without the entries whose path starts with one of `prefixes`.
FileTree without(FileTree tree, const QStringList &prefixes);

QString sha256Hex(const QByteArray &bytes);

// A bot release: bot.exe, version.txt, a few files in folders.
FileTree releaseFiles(const QString &version);
// The manifest of `files` (every key that is not a folder) for `version`.
Json releaseManifest(const QString &version, const FileTree &files);
// The files plus their manifest.json.
FileTree withManifest(const QString &version, const FileTree &files);
// A ZIP archive (deflated entries) of the tree.
QByteArray zipOf(const FileTree &tree);

// A launcher release archive: launcher_bf (a script that writes its working
// folder to $BF_TEST_STARTED) and data/app.so, then `more`.
QByteArray launcherZip(const QList<ZipEntry> &more = {});

// User data as a bot folder holds it.
FileTree userData();

} // namespace bf::test
