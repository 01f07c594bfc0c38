// The file-operation layer: renames never replace, removal never follows a
// link out of the tree, durable writes replace whole, and the recording layer
// fails exactly where told.
#include "platform/file_ops.h"
#include "support/recording_file_ops.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace bf::platform;
using bf::test::FaultAction;
using bf::test::FileOpRecord;
using bf::test::RecordingFileOps;

namespace {
fs::path P(const QString &s) { return fs::path(s.toStdString()); }

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class TstFileOps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void renameNeverReplaces_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("onto a file") << false;
        QTest::newRow("onto a folder") << true;
    }
    void renameNeverReplaces()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        write(dir.filePath("a"), "a");
        if (folder)
            write(dir.filePath("b/inside"), "b");
        else
            write(dir.filePath("b"), "b");
        auto &ops = systemFileOps();
        try {
            ops.renameNoReplace(P(dir.filePath("a")), P(dir.filePath("b")));
            QFAIL("replaced");
        } catch (const FileOpError &e) {
            QCOMPARE(e.code().value(), EEXIST);
        }
        QCOMPARE(read(dir.filePath("a")), "a");
        QCOMPARE(read(dir.filePath(folder ? "b/inside" : "b")), "b");
        ops.renameNoReplace(P(dir.filePath("a")), P(dir.filePath("c")));
        QCOMPARE(read(dir.filePath("c")), "a");
    }

    void removalNeverFollowsLinks()
    {
        QTemporaryDir dir;
        write(dir.filePath("outside/keep.txt"), "keep");
        write(dir.filePath("tree/a/b.txt"), "b");
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("tree/a/to-outside")));
        QVERIFY(QFile::link(dir.filePath("outside/keep.txt"), dir.filePath("tree/file-link")));
        auto &ops = systemFileOps();
        QCOMPARE(ops.kindOf(P(dir.filePath("tree/a/to-outside"))), EntryKind::other);
        ops.removeTree(P(dir.filePath("tree")));
        QVERIFY(!QFileInfo::exists(dir.filePath("tree")));
        QCOMPARE(read(dir.filePath("outside/keep.txt")), "keep");
        // A missing path is nothing to do.
        ops.removeTree(P(dir.filePath("tree")));
        // A link given itself goes, its target stays.
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("link")));
        ops.removeTree(P(dir.filePath("link")));
        QVERIFY(!QFileInfo(dir.filePath("link")).isSymLink());
        QCOMPARE(read(dir.filePath("outside/keep.txt")), "keep");
    }

    void listingReportsLinksAsOther()
    {
        QTemporaryDir dir;
        write(dir.filePath("r/f.txt"), "f");
        write(dir.filePath("r/sub/g.txt"), "g");
        write(dir.filePath("elsewhere/x.txt"), "x");
        QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("r/sub/link")));
        QMap<QString, EntryKind> kinds;
        for (const DirEntry &entry : systemFileOps().listTree(P(dir.filePath("r"))))
            kinds.insert(QDir(dir.filePath("r")).relativeFilePath(QString::fromStdString(entry.path.string())),
                         entry.kind);
        const QMap<QString, EntryKind> expected{{"f.txt", EntryKind::file},
                                                {"sub", EntryKind::folder},
                                                {"sub/g.txt", EntryKind::file},
                                                {"sub/link", EntryKind::other}};
        QCOMPARE(kinds, expected);
    }

    void durableWriteReplacesWhole()
    {
        QTemporaryDir dir;
        write(dir.filePath("v.txt"), "old and longer");
        RecordingFileOps ops;
        ops.writeFileDurable(P(dir.filePath("v.txt")), "new");
        QCOMPARE(read(dir.filePath("v.txt")), "new");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"v.txt"});
        QStringList order;
        for (const auto &c : ops.changes())
            order.append(QString::fromStdString(c.op));
        QCOMPARE(order, (QStringList{"writeNew", "replaceFile", "syncFolder"}));

        // A failed write leaves the old file and no temporary behind.
        ops.setPlan(
            [](const FileOpRecord &op, int) { return op.op == "replaceFile" ? FaultAction::fail : FaultAction::none; });
        QVERIFY_THROWS_EXCEPTION(FileOpError, ops.writeFileDurable(P(dir.filePath("v.txt")), "newer"));
        QCOMPARE(read(dir.filePath("v.txt")), "new");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"v.txt"});
    }

    void writeNewRefusesAnExistingNameOrLink()
    {
        QTemporaryDir dir;
        write(dir.filePath("target"), "target");
        QVERIFY(QFile::link(dir.filePath("target"), dir.filePath("link")));
        auto &ops = systemFileOps();
        QVERIFY_THROWS_EXCEPTION(FileOpError, ops.writeNew(P(dir.filePath("link")), "x"));
        QVERIFY_THROWS_EXCEPTION(FileOpError, ops.copyToNew(P(dir.filePath("target")), P(dir.filePath("link"))));
        QCOMPARE(read(dir.filePath("target")), "target");
    }
};

QTEST_GUILESS_MAIN(TstFileOps)
#include "tst_file_ops.moc"
