// The release ZIP reader: one fixture per refusal, paths that would leave the
// target, an entry inflating past its size, and an archive made by zip
// extracted exactly as unzip does.
#include "services/updates/bot_update_exception.h"
#include "services/updates/safe_archive_path.h"
#include "services/updates/zip_reader.h"

#include "support/zip_writer.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>

using namespace bf;
using namespace bf::test;

namespace {

// Builds ZIP archives in memory, runs extractZip on them in temporary folders and checks the
// failure text or the files left on disk. Data rows carry the archive bytes to extract(), which
// saves them, unpacks them beside the archive and turns an exception into a string that tests
// compare. On success tree() reads the output back as a map from path to bytes, so a whole
// extraction is checked in one comparison. Tests needing another target folder, a real archive
// from zip or a lowered file size limit call extractZip directly. They share no state but the
// constant body text; each makes its own temporary folder.
std::filesystem::path fsPath(const QString &text) { return std::filesystem::path(text.toStdString()); }

// Extracts `archive` into dir/out and gives the failure text, empty on success.
QString extract(const QTemporaryDir &dir, const QByteArray &archive)
{
    QFile file(dir.filePath("archive.zip"));
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size())
        return QStringLiteral("fixture not written");
    // Closing flushes QFile's buffer; without it extractZip could open a file that is still short
    // on disk.
    file.close();
    try {
        extractZip(fsPath(dir.filePath("archive.zip")), fsPath(dir.filePath("out")));
        return {};
    } catch (const BotUpdateException &e) {
        // A refusal comes back as its bare text, while another exception gets the "other: " prefix
        // below. Comparing the text therefore also checks which kind of exception was thrown.
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("other: ") + QString::fromUtf8(e.what());
    }
}

// Every file below `root` with its bytes, by relative path.
QMap<QString, QByteArray> tree(const QString &root)
{
    // Folders are stored with a final "/" and no bytes, so an empty folder still shows up and a
    // folder can't pass for an empty file of the same name.
    QMap<QString, QByteArray> files;
    // Hidden entries are included because a dot file written by mistake must show up in the
    // comparisons too.
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            files.insert(rel + '/', QByteArray());
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            files.insert(rel, f.readAll());
        }
    }
    return files;
}

// 49 bytes long; the size messages below are derived from it.
const QByteArray kBody = "the bot's bytes, the bot's bytes, the bot's bytes";

using Tree = QMap<QString, QByteArray>;

} // namespace

// Qt Test pairs a slot named x_data with the slot x and runs x once for each row. Renaming one
// without the other breaks the pairing.
class TstZipReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusals_data();
    void refusals();
    void readsWhatTheFormatAllows_data();
    void readsWhatTheFormatAllows();
    void undecodableUtf8NameIsNotAFormatRefusal();
    void unixExecutableStaysExecutable();
    void unsafeNamesWriteNothingOutside_data();
    void unsafeNamesWriteNothingOutside();
    void safeArchivePathSegments_data();
    void safeArchivePathSegments();
    void inflatingPastTheAnnouncedSizeStops();
    void damagedDeflateDataFailsInTheDecoder();
    void aWriteCutShortSaysWhy();
    void matchesUnzipOnAThousandFiles();
};

void TstZipReader::refusals_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("message");

    const QList<ZipEntry> one{zipFile("bot.exe", kBody)};
    // An end record takes at least 22 bytes, so 21 is the largest size that can't hold one. The
    // next row is long enough but has no signature.
    QTest::newRow("21 bytes") << QByteArray(21, 'x') << "zip: файл слишком мал";
    QTest::newRow("no end record") << QByteArray(200, '\0') << "zip: не найден центральный каталог";
    // 0xFFFF in the 16-bit count, like 0xFFFFFFFF in a 32-bit offset, is the format's mark that
    // the true value sits in a ZIP64 record.
    QTest::newRow("ZIP64 count") << buildZip(one, {.count = 0xFFFF}) << "zip: ZIP64 не поддерживается";
    QTest::newRow("ZIP64 directory offset")
        << buildZip(one, {.dirOffset = 0xFFFFFFFF}) << "zip: ZIP64 не поддерживается";
    QTest::newRow("directory past the end")
        << buildZip(one, {.dirOffset = 4000}) << "zip: центральный каталог за концом файла";
    {
        QByteArray archive = buildZip(one);
        // The first central signature marks the start of the directory, and the byte changed below
        // is the last of its four.
        const qsizetype dir = archive.indexOf(QByteArray("PK\x01\x02", 4));
        archive[dir + 3] = 9;
        QTest::newRow("wrong central signature") << archive << "zip: повреждён центральный каталог";
    }
    // The directory holds one record, so looking for the second announced one must fail rather
    // than yield a short list.
    QTest::newRow("more entries counted than held")
        << buildZip(one, {.count = 2}) << "zip: повреждён центральный каталог";
    {
        QByteArray archive = buildZip(one);
        const qsizetype dir = archive.indexOf(QByteArray("PK\x01\x02", 4));
        // Offset 28 is the low byte of the name length. It goes from 7 to 200, which runs past the
        // directory and the end record.
        archive[dir + 28] = char(200);
        QTest::newRow("name past the directory") << archive << "zip: повреждён центральный каталог";
    }
    QTest::newRow("unsafe name") << buildZip({zipFile("../x", kBody)}) << "недопустимый путь в архиве: \"../x\"";
    // Names differing only in case count as one, since they would overwrite each other on a file
    // system that ignores case. The message quotes the later entry.
    QTest::newRow("same name in another case")
        << buildZip({zipFile("bot.exe", kBody), zipFile("BOT.EXE", kBody)}) << "zip: запись \"BOT.EXE\" повторяется";
    // Both spellings lead to lib/x.dll, so duplicates are judged after separators are unified, yet
    // the message keeps the name as the archive spells it.
    QTest::newRow("same name by backslash") << buildZip({zipFile("lib/x.dll", kBody), zipFile("lib\\x.dll", kBody)})
                                            << "zip: запись \"lib\\x.dll\" повторяется";
    QTest::newRow("folder and file of one name")
        << buildZip({zipFolder("Data/"), zipFile("data", kBody)}) << "zip: запись \"data\" повторяется";
    {
        ZipEntry encrypted = zipFile("bot.exe", kBody);
        encrypted.flags = 1;
        QTest::newRow("encrypted") << buildZip({encrypted}) << "zip: запись \"bot.exe\" зашифрована";
    }
    {
        ZipEntry entry = zipFile("bot.exe", kBody, 12);
        entry.rawData = kBody;
        QTest::newRow("method 12") << buildZip({entry}) << "zip: метод сжатия 12 не поддерживается (\"bot.exe\")";
    }
    // One field per row gets the ZIP64 mark while the others stay valid, so a check missing for
    // one field fails its own row. Unlike the end record's refusals, these name the entry.
    for (const char *field : {"compressed", "uncompressed", "offset"}) {
        ZipEntry entry = zipFile("bot.exe", kBody);
        if (QByteArray(field) == "compressed")
            entry.compressedSize = 0xFFFFFFFF;
        else if (QByteArray(field) == "uncompressed")
            entry.uncompressedSize = 0xFFFFFFFF;
        else
            entry.localOffset = 0xFFFFFFFF;
        QTest::addRow("ZIP64 %s size of an entry", field)
            << buildZip({entry}) << "zip: ZIP64 не поддерживается (\"bot.exe\")";
    }
    {
        ZipEntry entry = zipFile("bot.exe", kBody);
        // The true signature ends in 50, so this is wrong by one bit.
        entry.localSignature = 0x04034b51;
        QTest::newRow("wrong local signature") << buildZip({entry}) << "zip: повреждён заголовок \"bot.exe\"";
        ZipEntry far = zipFile("bot.exe", kBody);
        far.localOffset = 10;
        QTest::newRow("local header cut by the end") << buildZip({far}) << "zip: повреждён заголовок \"bot.exe\"";
    }
    {
        ZipEntry entry = zipFile("bot.exe", kBody);
        entry.compressedSize = 100000;
        QTest::newRow("data past the end") << buildZip({entry}) << "zip: данные \"bot.exe\" за концом файла";
    }
    {
        ZipEntry entry = zipFile("bot.exe", kBody, 0);
        // Stored data is 49 bytes long but announced as 5, so the message reads 49 instead of 5.
        entry.uncompressedSize = 5;
        QTest::newRow("stored sizes differ")
            << buildZip({entry}) << QStringLiteral("zip: размер \"bot.exe\" не совпал (%1 вместо 5)").arg(kBody.size());
        ZipEntry shorter = zipFile("bot.exe", kBody);
        // Here the stream ends early: 49 bytes come out where 49 + 7 = 56 were announced.
        shorter.uncompressedSize = quint32(kBody.size() + 7);
        QTest::newRow("deflate gives less than announced")
            << buildZip({shorter})
            << QStringLiteral("zip: размер \"bot.exe\" не совпал (%1 вместо %2)")
                   .arg(kBody.size())
                   .arg(kBody.size() + 7);
    }
}

void TstZipReader::refusals()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QCOMPARE(extract(dir, archive), message);
}

void TstZipReader::readsWhatTheFormatAllows_data()
{
    QTest::addColumn<QByteArray>("archive");
    // Relative path, then its bytes; folders end in "/".
    QTest::addColumn<Tree>("expected");

    // Signature plus 18 zero bytes makes the smallest valid archive, 22 bytes with no entries.
    QByteArray emptyEnd("PK\x05\x06", 4);
    emptyEnd += QByteArray(18, '\0');
    QTest::newRow("an empty end record alone") << emptyEnd << QMap<QString, QByteArray>();

    // The file needs lib/ before its folder entry arrives, so parents must be created on demand
    // and the later entry must accept an existing folder.
    QTest::newRow("stored and deflated, file before its folder entry")
        << buildZip({zipFile("lib/a.dll", kBody, 0), zipFile("bot.exe", kBody), zipFolder("lib/"), zipFolder("empty/")})
        << QMap<QString, QByteArray>{{"bot.exe", kBody}, {"empty/", {}}, {"lib/", {}}, {"lib/a.dll", kBody}};

    // The comment length is a 16-bit field, so 65535 puts the end record as far from the file's
    // end as it can be, 65557 bytes back.
    QTest::newRow("longest comment") << buildZip({zipFile("bot.exe", kBody)}, {.comment = QByteArray(65535, 'c')})
                                     << QMap<QString, QByteArray>{{"bot.exe", kBody}};
    {
        // A record inside the comment is found first (the search runs from the
        // end): it announces an empty directory.
        QByteArray fake("PK\x05\x06", 4);
        // Its own comment length is zero although " end" follows, so a record is accepted without
        // its length having to reach the end of the file.
        fake += QByteArray(18, '\0');
        QTest::newRow("a record in the comment wins")
            << buildZip({zipFile("bot.exe", kBody)}, {.comment = "note " + fake + " end"})
            << QMap<QString, QByteArray>();
    }
    // Byte 0xE9 is é in Latin-1 and would be invalid here as UTF-8, so the flag has to decide the
    // decoding.
    QTest::newRow("Latin-1 name without the UTF-8 flag")
        << buildZip({zipFile("caf\xe9.txt", kBody)}) << QMap<QString, QByteArray>{{QStringLiteral("café.txt"), kBody}};
    {
        ZipEntry entry = zipFile("кот.txt", kBody);
        entry.flags = 0x800;
        QTest::newRow("UTF-8 name with the flag")
            << buildZip({entry}) << QMap<QString, QByteArray>{{QStringLiteral("кот.txt"), kBody}};
    }
    // Only a final "/" marks a folder. This entry keeps its bytes and becomes the file b inside a.
    QTest::newRow("a final backslash is no folder")
        << buildZip({zipFile("a\\b\\", kBody)}) << QMap<QString, QByteArray>{{"a/", {}}, {"a/b", kBody}};
    {
        ZipEntry folder = zipFolder("locked/");
        // A folder has no data to decrypt, so the flag that refuses a file is ignored here.
        folder.flags = 1;
        QTest::newRow("an encrypted folder entry") << buildZip({folder}) << QMap<QString, QByteArray>{{"locked/", {}}};
    }
    QTest::newRow("an empty file") << buildZip({zipFile("empty.txt", {}, 0)})
                                   << QMap<QString, QByteArray>{{"empty.txt", {}}};
}

void TstZipReader::readsWhatTheFormatAllows()
{
    QFETCH(QByteArray, archive);
    // The alias is needed because QFETCH is a macro and would split the map's type at its comma.
    QFETCH(Tree, expected);
    QTemporaryDir dir;
    QCOMPARE(extract(dir, archive), QString());
    // tree() gives an empty map for a missing folder too, so without this check the rows expecting
    // no files would pass even if nothing had been created.
    QVERIFY(QFileInfo(dir.filePath("out")).isDir());
    QCOMPARE(tree(dir.filePath("out")), expected);
}

// A release made on Unix keeps its program runnable; nothing else gains the bit.
void TstZipReader::unixExecutableStaysExecutable()
{
    ZipEntry program = zipFile("bot", "#!/bin/sh\n");
    // A regular file with rwxr-xr-x; the next has the same type without the execute bits, and the
    // third sets no mode at all.
    program.unixMode = 0100755;
    ZipEntry data = zipFile("version.txt", "2.0.1");
    data.unixMode = 0100644;
    const ZipEntry plain = zipFile("manifest.json", "{}");
    QTemporaryDir dir;
    QCOMPARE(extract(dir, buildZip({program, data, plain})), QString());
    QVERIFY(QFileInfo(dir.filePath("out/bot")).isExecutable());
    QVERIFY(!QFileInfo(dir.filePath("out/version.txt")).isExecutable());
    QVERIFY(!QFileInfo(dir.filePath("out/manifest.json")).isExecutable());
}

void TstZipReader::undecodableUtf8NameIsNotAFormatRefusal()
{
    // Byte 0xFF never occurs in UTF-8, while the flag below claims the name is UTF-8. The "other:
    // " prefix shows that the failure is not a BotUpdateException.
    ZipEntry entry = zipFile("bad\xff.txt", kBody);
    entry.flags = 0x800;
    QTemporaryDir dir;
    QVERIFY(extract(dir, buildZip({entry})).startsWith("other: UTF-8"));
}

void TstZipReader::unsafeNamesWriteNothingOutside_data()
{
    QTest::addColumn<QByteArray>("name");
    // Covers climbing, absolute and drive paths, empty and dot segments, a control character,
    // device names in mixed case and with extensions, parts ending in a dot or space, and one
    // reserved file name.
    for (const char *name : {"../x", "/x", "C:/x", "a\\..\\b", "a//b", "a\tb", "CON", "con.txt", "Nul", "COM1.log",
                             "lpt9", "a./b", "a/b ", "./x", "a/./b", ".update-carried.json"})
        QTest::newRow(name) << QByteArray(name);
}

void TstZipReader::unsafeNamesWriteNothingOutside()
{
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    // The target sits three levels down, so a file escaping by "../x" would land in inside/deep
    // and be seen by the scan of the whole temporary folder.
    QDir(dir.path()).mkpath("inside/deep");
    const QString message = [&] {
        QFile file(dir.filePath("archive.zip"));
        file.open(QIODevice::WriteOnly);
        // The good entry comes first, and the expected tree holds it: entries written before the
        // refusal stay on disk, so a failed extraction can leave a partial target.
        file.write(buildZip({zipFile("ok.txt", kBody), zipFile(name, "escaped")}));
        file.close();
        try {
            extractZip(fsPath(dir.filePath("archive.zip")), fsPath(dir.filePath("inside/deep/out")));
        } catch (const BotUpdateException &e) {
            return e.message();
        }
        return QString();
    }();
    QCOMPARE(message, QStringLiteral("недопустимый путь в архиве: \"") + QString::fromLatin1(name) + '"');
    QMap<QString, QByteArray> all = tree(dir.path());
    // The archive lies in the scanned folder itself and is not output.
    all.remove("archive.zip");
    const QMap<QString, QByteArray> expected{{"inside/", {}},
                                             {"inside/deep/", {}},
                                             {"inside/deep/out/", {}},
                                             {"inside/deep/out/ok.txt", kBody}};
    QCOMPARE(all, expected);
}

// Near misses of the refused names: two dots at the start of a longer part, words that merely
// begin like a device name, and the reserved file name below the top folder. A single final
// separator adds no empty segment.
void TstZipReader::safeArchivePathSegments_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("segments");
    QTest::newRow("plain") << "bot.exe" << QStringList{"bot.exe"};
    QTest::newRow("folder entry") << "a/" << QStringList{"a"};
    QTest::newRow("backslashes") << "lib\\x.dll" << QStringList{"lib", "x.dll"};
    QTest::newRow("final backslash") << "a\\b\\" << QStringList{"a", "b"};
    QTest::newRow("dots inside") << "a/..b/c.d.e" << QStringList{"a", "..b", "c.d.e"};
    QTest::newRow("device name as a part") << "console/conx.txt" << QStringList{"console", "conx.txt"};
    QTest::newRow("marker name below the top") << "a/.update-carried.json" << QStringList{"a", ".update-carried.json"};
}

void TstZipReader::safeArchivePathSegments()
{
    QFETCH(QString, path);
    QFETCH(QStringList, segments);
    QCOMPARE(safeArchivePath(path), segments);
}

void TstZipReader::inflatingPastTheAnnouncedSizeStops()
{
    ZipEntry entry = zipFile("bot.exe", QByteArray(11, 'x'));
    // One byte too many is the tightest case: the message counts 11, but the eleventh byte must
    // not reach the file.
    entry.uncompressedSize = 10;
    QTemporaryDir dir;
    QCOMPARE(extract(dir, buildZip({entry})), QStringLiteral("zip: размер \"bot.exe\" не совпал (11 вместо 10)"));
    QVERIFY(QFileInfo(dir.filePath("out/bot.exe")).size() <= 10);

    // A bomb: 8 MiB of zeros announced as 1 KiB writes at most that much.
    ZipEntry bomb = zipFile("bomb.bin", QByteArray(8 * 1024 * 1024, '\0'));
    bomb.uncompressedSize = 1024;
    QTemporaryDir other;
    // Only the start of the message is compared, so the test doesn't fix how many bytes the reader
    // inflates before it stops.
    QVERIFY(extract(other, buildZip({bomb})).startsWith("zip: размер \"bomb.bin\""));
    QVERIFY(QFileInfo(other.filePath("out/bomb.bin")).size() <= 1024);
}

void TstZipReader::damagedDeflateDataFailsInTheDecoder()
{
    ZipEntry entry = zipFile("bot.exe", kBody);
    // The low three bits of the first byte, all ones, announce a final block of the reserved type
    // 3, which zlib rejects at once.
    entry.rawData = QByteArray("\xff\xff\xff\xff\xff\xff", 6);
    QTemporaryDir dir;
    QVERIFY2(extract(dir, buildZip({entry})).startsWith("other: zlib: "), "a decoder failure");
}

void TstZipReader::matchesUnzipOnAThousandFiles()
{
    const QString zip = QStandardPaths::findExecutable("zip");
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (zip.isEmpty() || unzip.isEmpty())
        QSKIP("zip and unzip are not installed");
    QTemporaryDir dir;
    QDir root(dir.path());
    root.mkpath("src/bot");
    // A fixed seed repeats the same sizes and text from run to run.
    QRandomGenerator random(18);
    for (int i = 0; i < 1000; ++i) {
        // Spreads the files over 7 × 3 = 21 folders; i = 10 gives bot/d3/s1/f10.txt.
        const QString rel =
            QStringLiteral("bot/d%1/s%2/f%3.%4").arg(i % 7).arg(i % 3).arg(i).arg(i % 2 ? "bin" : "txt");
        root.mkpath(QFileInfo(root.filePath("src/" + rel)).path());
        QByteArray bytes;
        const int size = int(random.bounded(0, 6000));
        // Random bytes hardly compress while the repeated lines do, which gives zip reason to use
        // both stored and deflated entries.
        if (i % 2) {
            bytes.resize(size);
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        } else {
            while (bytes.size() < size)
                bytes += "line " + QByteArray::number(random.bounded(1000)) + " of a log-like text file\n";
        }
        QFile f(root.filePath("src/" + rel));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // No file lies in it, so it appears in the output only if folder entries are honoured. The
    // space tests the name as well.
    root.mkpath("src/bot/empty folder");
    QProcess make;
    // Running inside src makes the stored names start with bot/, so the extracted tree can be
    // compared with src directly.
    make.setWorkingDirectory(root.filePath("src"));
    make.start(zip, {"-qr", "-X", root.filePath("made.zip"), "bot"});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);

    QProcess reference;
    reference.start(unzip, {"-q", root.filePath("made.zip"), "-d", root.filePath("by-unzip")});
    QVERIFY(reference.waitForFinished(60000));
    QCOMPARE(reference.exitCode(), 0);

    extractZip(fsPath(root.filePath("made.zip")), fsPath(root.filePath("by-reader")));
    const auto ours = tree(root.filePath("by-reader"));
    QCOMPARE(ours.size(), tree(root.filePath("by-unzip")).size());
    QVERIFY(ours == tree(root.filePath("by-unzip")));
    // Comparing with the source as well catches a mistake that the reader and unzip might share.
    QVERIFY(ours == tree(root.filePath("src")));
}

// A write that the system cuts short (a full disk; here the file size limit)
// reports the system's reason, not an unknown error.
void TstZipReader::aWriteCutShortSaysWhy()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("archive.zip"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Stored, not deflated, so the archive itself takes over 400 KiB; it must be written before
    // the limit is lowered.
    file.write(buildZip({zipFile("lib/mod19.so", QByteArray(400 * 1024, 'x'), 0)}));
    file.close();
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // 102407 bytes, well under the entry's 409600. Only the soft limit changes, so the process may
    // raise it again afterwards.
    small.rlim_cur = 100 * 1024 + 7;
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which the
    // reader can report.
    const auto handler = ::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    try {
        extractZip(fsPath(dir.filePath("archive.zip")), fsPath(dir.filePath("out")));
    } catch (const std::exception &e) {
        // The text is kept and checked after the limit and handler are restored, because a failed
        // QVERIFY2 returns at once and would leave both changed for the rest of the process.
        error = QString::fromUtf8(e.what());
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, handler);
    QVERIFY2(error.startsWith("zip: cannot write ") && error.contains("lib/mod19.so"), qPrintable(error));
    // The system's own reason must close the message, so errno has to survive until the reader
    // builds the text.
    QVERIFY2(error.endsWith(QString::fromUtf8(std::strerror(EFBIG))), qPrintable(error));
}

// A core application is enough for QProcess and needs no display. The moc output is included below
// because the class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstZipReader)
#include "tst_zip_reader.moc"
