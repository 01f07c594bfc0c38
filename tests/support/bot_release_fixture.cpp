#include "bot_release_fixture.h"

#include "zip_writer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace bf::test {

void writeTree(const QString &root, const FileTree &tree)
{
    QDir().mkpath(root);
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (it.key().endsWith(QLatin1Char('/'))) {
            QDir().mkpath(path);
            continue;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            qFatal("fixture file not written: %s", qPrintable(path));
    }
}

FileTree readTree(const QString &root)
{
    FileTree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = QDir(root).relativeFilePath(path);
        if (info.isSymLink()) {
            tree.insert(rel, "-> " + info.symLinkTarget().toUtf8());
        } else if (info.isDir()) {
            tree.insert(rel + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            tree.insert(rel, file.readAll());
        }
    }
    return tree;
}

FileTree merged(FileTree a, const FileTree &b)
{
    a.insert(b);
    return a;
}

FileTree without(FileTree tree, const QStringList &prefixes)
{
    for (auto it = tree.begin(); it != tree.end();) {
        bool drop = false;
        for (const QString &prefix : prefixes)
            drop = drop || it.key().startsWith(prefix);
        it = drop ? tree.erase(it) : std::next(it);
    }
    return tree;
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

FileTree releaseFiles(const QString &version)
{
    const QByteArray v = version.toUtf8();
    return FileTree{
        {"bot.exe", "MZ bot executable " + v},
        {"version.txt", v + "\n"},
        {"lib/", {}},
        {"lib/core.dll", QByteArray(3000, 'c') + v},
        {"lib/data/", {}},
        {"lib/data/table.bin", QByteArray("\x00\x01\x02 table ", 11) + v},
        {"readme.txt", "release notes for " + v},
    };
}

Json releaseManifest(const QString &version, const FileTree &files)
{
    Json list = Json::array();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key().endsWith(QLatin1Char('/')) || it.key() == QLatin1String("manifest.json"))
            continue;
        list.push_back(Json{{"path", it.key().toStdString()},
                            {"size", it.value().size()},
                            {"sha256", sha256Hex(it.value()).toStdString()}});
    }
    return Json{{"format", 1}, {"product", "bot"}, {"version", version.toStdString()}, {"files", list}};
}

FileTree withManifest(const QString &version, const FileTree &files)
{
    FileTree tree = files;
    tree.insert("manifest.json", dumpJson(releaseManifest(version, files)));
    return tree;
}

QByteArray zipOf(const FileTree &tree)
{
    QList<ZipEntry> entries;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        entries.append(it.key().endsWith(QLatin1Char('/')) ? zipFolder(it.key().toUtf8())
                                                           : zipFile(it.key().toUtf8(), it.value()));
    return buildZip(entries);
}

QByteArray launcherZip(const QList<ZipEntry> &more)
{
    QList<ZipEntry> entries{zipFile("launcher_bf", "#!/bin/sh\npwd > \"$BF_TEST_STARTED\"\n"),
                            zipFile("data/app.so", "new app")};
    entries.append(more);
    return buildZip(entries);
}

FileTree userData()
{
    return FileTree{
        {"config.json", R"({"tasks":{"farm":true},"token":"user's own"})"},
        {"logs/", {}},
        {"logs/2026-12-01.log", "line one\nline two\n"},
        {"logs/old/", {}},
        {"logs/old/a.log", QByteArray(5000, 'l')},
        {"playbooks_cache.json", "[1,2,3]"},
        {"travel_state.json", R"({"at":"north"})"},
        {"shots/", {}},
        {"shots/a.png", QByteArray("\x89PNG user picture", 17)},
    };
}

} // namespace bf::test
