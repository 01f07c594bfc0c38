// The Linux launcher update helper, run as the launcher runs it (the shell
// text from its environment): the order of its work, its result and log, the
// rollback of a failed copy, the checks of its settings and archive, paths
// that a shell could misread, the wait for the launcher, the lock, the
// restarted launcher's environment, and a helper killed at every disk change.
#include "platform/launcher_update_helper.h"

#include "support/bot_release_fixture.h"
#include "support/zip_writer.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace bf;
using namespace bf::test;

namespace {

// Written whole, then moved into place: the test reads it as soon as it is there.
const QByteArray kOldLauncher =
    "#!/bin/sh\n{ pwd; echo old; } > \"$BF_TEST_STARTED.part\"\nmv \"$BF_TEST_STARTED.part\" \"$BF_TEST_STARTED\"\n";
// Differs from the old launcher only in the word it echoes, so the second line of the started file
// tells which version the helper ran, and the first line tells in which folder.
const QByteArray kNewLauncher =
    "#!/bin/sh\n{ pwd; echo new; } > \"$BF_TEST_STARTED.part\"\nmv \"$BF_TEST_STARTED.part\" \"$BF_TEST_STARTED\"\n";

struct HelperRun {
    // Stays -1, with killed false, when finish() gives up on a helper that hangs. No test takes
    // that for success or for a helper that ended itself at a step.
    int code = -1;
    bool killed = false;
};

// One installation, one archive and the helper's settings, below one folder
// whose every name holds characters a shell would misread.
struct Install {
    // The folder goes with this object, so an Install has to outlive the helpers and launchers
    // that work in it. That is why runAll() gets its installations through pointers that its
    // caller keeps.
    QTemporaryDir root;
    QString base;
    QString install;
    QString exe = QStringLiteral("launcher_bf");
    QString zip;
    QString extract;
    QString backup;
    QString log;
    QString result;
    QString started;
    QString sha256;
    // Settings that replace the defaults for every start of this fixture. environment() applies
    // them after its own list, and start() applies its `extra` map after both, so the latest one
    // wins.
    QMap<QString, QString> overrides;
    // A program and its arguments that run the helper (as another user).
    QStringList runAs;

    // Only the temporary folder and the extract folder are made here. The install folder comes
    // from installFiles(), and the folders of the log, the result and the backup are left to the
    // helper. The started file lies directly below root, outside the oddly named base, so the test
    // can find it whatever the name is.
    explicit Install(const QString &oddName = QStringLiteral("plain"))
    {
        base = root.filePath(oddName);
        install = base + QStringLiteral("/install");
        zip = base + QStringLiteral("/tmp/quenvale_launcher_1.2.0-a.zip");
        extract = base + QStringLiteral("/tmp/extract");
        backup = base + QStringLiteral("/data/Quenvale/updates/launcher-backup");
        log = base + QStringLiteral("/data/Quenvale/logs/launcher-update.log");
        result = base + QStringLiteral("/data/Quenvale/updates/launcher-update-result.json");
        started = root.filePath(QStringLiteral("started.txt"));
        QDir().mkpath(base + QStringLiteral("/tmp"));
        QDir().mkpath(extract);
    }

    void installFiles(const FileTree &tree)
    {
        writeTree(install, tree);
        // The old launcher needs its execute right even in tests of a failed update, because the
        // helper starts it again after a rollback or a refusal. The name is taken from exe, so a
        // test that changes exe must do so before calling this.
        if (tree.contains(exe))
            QFile::setPermissions(install + QLatin1Char('/') + exe,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Takes the digest from the same bytes that go to the disk, so the helper's check passes
    // unless a test replaces sha256 afterwards. Calling this again would undo such a replacement.
    void archive(const QByteArray &bytes)
    {
        QFile file(zip);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        sha256 = sha256Hex(bytes);
    }

    QProcessEnvironment environment(qint64 pid) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Paths are handed over as environment values and not as part of the shell text, which is
        // what lets a path with quotes or `$(...)` in it reach the helper unchanged. TMPDIR points
        // into the fixture, so the helper's own working folders can be counted there and vanish
        // with it.
        const QList<QPair<QString, QString>> settings{{"BF_UPD_PID", QString::number(pid)},
                                                      {"BF_UPD_ZIP", zip},
                                                      {"BF_UPD_EXTRACT", extract},
                                                      {"BF_UPD_INSTALL", install},
                                                      {"BF_UPD_EXE", exe},
                                                      {"BF_UPD_BACKUP", backup},
                                                      {"BF_UPD_LOG", log},
                                                      {"BF_UPD_RESULT", result},
                                                      {"BF_UPD_VERSION", "1.2.0"},
                                                      {"BF_UPD_SHA256", sha256},
                                                      {"BF_TEST_STARTED", started},
                                                      {"BF_UPD_RETRY_PAUSE", "0.01"},
                                                      {"TMPDIR", base + QStringLiteral("/tmp")}};
        for (const auto &[name, value] : settings)
            env.insert(name, value);
        // Runs after the defaults on purpose: insert() replaces a value that is already there, so
        // an override such as an empty BF_UPD_ZIP reaches the helper as an empty value and not as
        // a missing one.
        for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
            env.insert(it.key(), it.value());
        return env;
    }

    // The default id is far above the largest process id Linux hands out, so it names no process
    // and the helper has no launcher to wait for. Tests of the wait pass a real id instead.
    std::unique_ptr<QProcess> start(const QMap<QString, QString> &extra = {}, qint64 pid = 999999999) const
    {
        QProcessEnvironment env = environment(pid);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        auto helper = std::make_unique<QProcess>();
        helper->setProcessEnvironment(env);
        // Deliberately not the install folder: a restarted launcher that reports the install
        // folder as its own got there through the helper. Files made by a misread path with a
        // relative name would land here, too.
        helper->setWorkingDirectory(root.path());
        // With runAs set, its first item becomes the program and the rest goes in front of the
        // helper's own command, giving `setpriv --reuid=nobody ... -- helper arguments`. setpriv
        // replaces itself with that command, so processId() is still the id of the helper.
        if (runAs.isEmpty())
            helper->start(platform::launcherUpdateHelperProgram(), platform::launcherUpdateHelperArguments());
        else
            helper->start(runAs.first(),
                          runAs.mid(1) + QStringList{platform::launcherUpdateHelperProgram()}
                              + platform::launcherUpdateHelperArguments());
        return helper;
    }
    static HelperRun finish(QProcess &helper)
    {
        HelperRun out;
        // A helper that does not end within 60 seconds is killed here, and the untouched HelperRun
        // is returned. Without the early return its kill would be reported as killed = true, the
        // same as a helper that ended itself at a requested step.
        if (!helper.waitForFinished(60000)) {
            helper.kill();
            helper.waitForFinished();
            return out;
        }
        // QProcess reports CrashExit for a process ended by a signal. The exit code means nothing
        // then, so tests look at killed first.
        out.killed = helper.exitStatus() == QProcess::CrashExit;
        out.code = helper.exitCode();
        return out;
    }
    HelperRun run(const QMap<QString, QString> &extra = {}, qint64 pid = 999999999) const
    {
        // The temporary process object lives until the whole return expression is done, thus until
        // finish() has waited for it. Destroying it earlier would kill the helper.
        return finish(*start(extra, pid));
    }

    // A missing result file gives empty bytes. They equal no expected result and do not parse as
    // JSON, so a helper that wrote nothing fails the test at that check.
    QByteArray resultBytes() const
    {
        QFile file(result);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Cuts the first 24 bytes from each log line, so messages can be compared without the part
    // that changes from run to run. A line of 40 bytes gives its last 16. Lines of 24 bytes or
    // fewer are dropped, among them the empty piece after the last line end. A missing log gives
    // an empty list.
    QStringList logMessages() const
    {
        QFile file(log);
        QStringList out;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (line.size() > 24)
                    out.append(QString::fromUtf8(line.mid(24)));
        return out;
    }
    // What the restarted launcher wrote: its working folder and its version.
    QStringList launcherStart() const
    {
        QFile file(started);
        // The helper may have ended before the launcher it started has written anything, so the
        // file is waited for. It appears by a rename, so once it exists it is complete. A launcher
        // that does not start costs the whole wait and gives an empty list.
        if (!QTest::qWaitFor([&] { return file.exists(); }, test::kPatienceMs) || !file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The installed executable becomes a program that waits `seconds`, started with `process`.
    bool startSleepingLauncher(QProcess &process, int seconds = 60) const
    {
        const QString path = install + QLatin1Char('/') + exe;
        // QFile::copy() does not overwrite, so the old file has to go first. The process then runs
        // from the installed path, and that is what makes it a launcher of this installation; the
        // same program started as /bin/sleep is left alone by the helper.
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
            return false;
        QFile::setPermissions(path, QFile::permissions(QStringLiteral("/bin/sleep")));
        process.start(path, {QString::number(seconds)});
        return process.waitForStarted();
    }
    // Leaves out the lock, which stands in the install folder while a helper works and stays
    // behind when one is killed. Trees can thus be compared in the middle of an update as well as
    // after it.
    FileTree installed() const { return without(readTree(install), {".quenvale-update.lock"}); }
};

FileTree oldInstall()
{
    // A key that ends in a slash is a folder and has no content. The folder is listed on its own
    // because reading the tree back from the disk lists it, too.
    return {{"launcher_bf", kOldLauncher}, {"data/", {}}, {"data/app.so", "old app"}, {"readme.txt", "old readme"}};
}

FileTree newFiles()
{
    // Covers three cases at once: launcher_bf and data/app.so replace existing files,
    // data/extra/plugin.so needs a new folder, and readme.txt is absent and so must survive the
    // update.
    return {{"launcher_bf", kNewLauncher}, {"data/app.so", "new app"}, {"data/extra/plugin.so", "new plugin"}};
}

QByteArray zipOfFiles(const FileTree &files, const QList<ZipEntry> &more = {})
{
    QList<ZipEntry> entries;
    // Folders are not stored as entries of their own, so unzip and the helper have to make them
    // from the names of the files. Tests that need a stored folder build their archive from
    // zipEntryWithMode().
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (!it.key().endsWith(QLatin1Char('/')))
            entries.append(zipFile(it.key().toUtf8(), it.value()));
    entries.append(more);
    return buildZip(entries);
}

// An installation with a library folder, and a release of its three files.
FileTree oldInstallWithLib()
{
    return {{"launcher_bf", kOldLauncher},
            {"data/", {}},
            {"data/app.so", "old app"},
            {"lib/", {}},
            {"lib/core.so", "old core"}};
}

QList<ZipEntry> newFilesWithLib()
{
    // A list and not a tree, because a test appends a second data/app.so to it and a tree holds a
    // name once. lib/core.so stands last, so the other two files are already replaced when its
    // copy fails.
    return {zipFile("data/app.so", "new app"), zipFile("launcher_bf", kNewLauncher),
            zipFile("lib/core.so", "new core")};
}

FileTree newInstall()
{
    FileTree tree = merged(oldInstall(), newFiles());
    // newFiles() names only the file inside data/extra, but the installed tree also lists the
    // folder. For the old and new files above this gives the new launcher_bf, data/app.so and
    // data/extra/plugin.so, beside the old readme.txt.
    tree.insert("data/extra/", {});
    return tree;
}

// Runs one helper per installation, a few at a time.
QList<HelperRun> runAll(const std::vector<std::unique_ptr<Install>> &installs,
                        const std::function<QMap<QString, QString>(int)> &extra)
{
    // Sixteen installations run as four groups of four. A group is waited for completely before
    // the next one starts, so no more than four helpers run at a time.
    constexpr int kParallel = 4;
    QList<HelperRun> runs(qsizetype(installs.size()));
    for (size_t first = 0; first < installs.size(); first += kParallel) {
        std::vector<std::unique_ptr<QProcess>> batch;
        for (size_t i = first; i < std::min(installs.size(), first + kParallel); ++i)
            batch.push_back(installs[i]->start(extra(int(i))));
        // Results are stored under the index of their installation, not in the order in which the
        // helpers end. Callers depend on it: index i stands for the setting that extra(i) gave.
        // The second helper of the third group, for example, is written to 8 + 1 = 9.
        for (size_t i = 0; i < batch.size(); ++i)
            runs[qsizetype(first + i)] = Install::finish(*batch[i]);
    }
    return runs;
}

int indexAfter(const QStringList &lines, const QString &prefix, int from)
{
    // Begins at `from` itself, so a caller that passes the last hit searches from that line on and
    // not after it. That is enough to prove an order as long as the prefixes differ. A prefix that
    // is not found gives -1, which must be checked before it is used as the next start.
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].startsWith(prefix))
            return i;
    return -1;
}

bool noTemporaryFiles(const QString &folder)
{
    // Hidden entries are included because the files the helper copies to before a rename could
    // otherwise be overlooked. Any name that ends in .upd-tmp means a copy was left half done.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (it.next().endsWith(QLatin1String(".upd-tmp")))
            return false;
    return true;
}

// Makes the helpers of `t` run without root's rights, as the launcher runs
// them: as root, as the user nobody, who is given the fixture. Empty when it
// can, else why not.
QString withoutRootsRights(Install &t)
{
    // Root passes the mode checks of folders, so a read-only or unlistable folder would not hinder
    // a helper run as root and the tests of such folders would prove nothing. An ordinary user
    // needs no change, and runAs stays empty.
    if (::geteuid() != 0)
        return {};
    const QStringList drop{QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                           QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"), QStringLiteral("--")};
    if (QProcess::execute(drop.first(), drop.mid(1) + QStringList{QStringLiteral("/bin/true")}) != 0)
        return QStringLiteral("running as root, and setpriv cannot run a program as nobody:nogroup");
    // Changes the owner of what exists at this moment. The call therefore has to come after
    // installFiles() and archive(); files that root adds later would not belong to the helper's
    // user.
    if (QProcess::execute(QStringLiteral("chown"),
                          {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), t.root.path()})
        != 0)
        return QStringLiteral("the fixture cannot be given to nobody");
    // Tries the access as nobody and does not infer it from the owner: a parent folder of the
    // fixture that nobody may not enter would block every path below it, whoever owns them.
    if (QProcess::execute(drop.first(), drop.mid(1) + QStringList{QStringLiteral("test"), QStringLiteral("-w"), t.base})
        != 0)
        return QStringLiteral("nobody cannot reach the fixture below ") + t.root.path();
    // Set last, once all three trials have passed. A caller that gets a reason back skips its
    // test, and the fixture would still run helpers as the current user.
    t.runAs = drop;
    return {};
}

ZipEntry zipEntryWithMode(const QByteArray &name, quint16 mode)
{
    // The content is made from the name, so lib/core.so holds "new lib/core.so" and a file that
    // lands under the wrong name shows up in a comparison. The mode is the complete Unix one with
    // its type bits: 0100644 for a file, 040755 for a folder.
    ZipEntry entry = name.endsWith('/') ? zipFolder(name) : zipFile(name, "new " + name);
    entry.unixMode = mode;
    return entry;
}

// Whether the process of a /proc/PID/stat file is stopped by a signal.
bool stoppedProcess(const QString &statFile)
{
    QFile file(statFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.readAll();
    // The line reads like `1234 (sh) T 1 ...`. The program name in the parentheses may itself hold
    // spaces or a closing one, so the search goes for the last parenthesis; the state letter
    // stands two characters after it. T is the state of a process stopped by a signal. A process
    // that is gone gives false.
    return stat.mid(stat.lastIndexOf(')') + 2, 1) == "T";
}

} // namespace

// Each test fills an Install, runs the real helper process on it and judges by what is left on the
// disk: the result file, the log, the installed tree and the file the restarted launcher writes.
// The helper ends with 0 for an update it refused or rolled back as well, so the exit code alone
// does not prove an installation; the result's "ok" and "stage" do.
class TstLauncherUpdateHelper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installsLogsAndStartsTheLauncher()
    {
        Install t;
        t.installFiles(oldInstall());
        // The log counts the files of the archive and not those installed: the three new files and
        // bot/x make the expected "copying 4 files", although bot/x is then skipped and must be
        // missing from the installed tree.
        t.archive(zipOfFiles(newFiles(), {zipFile("bot/x", "not for the launcher")}));
        QCOMPARE(t.run().code, 0);

        QCOMPARE(t.resultBytes(), QByteArray(R"({"ok":true,"version":"1.2.0"})"));
        QCOMPARE(t.installed(), newInstall());
        const QStringList lines = t.logMessages();
        int at = 0;
        for (const QString &expected :
             {QStringLiteral("update helper started"),
              QStringLiteral("update to 1.2.0: waiting for launcher pid 999999999"),
              QStringLiteral("launcher exited, extracting"), QStringLiteral("copying 4 files to ") + t.install,
              QStringLiteral("skipped bot/x"), QStringLiteral("files copied"),
              QStringLiteral(R"(result: {"ok":true,"version":"1.2.0"})"), QStringLiteral("launcher started")}) {
            // Carries the position of the last hit into the next search, so the messages have to
            // appear in the listed order; other lines may stand between them. The check below
            // stops the test before a -1 could be used as a start.
            at = indexAfter(lines, expected, at);
            QVERIFY2(at >= 0, qPrintable(expected + QStringLiteral(" missing in order:\n") + lines.join('\n')));
        }
        QCOMPARE(t.launcherStart(), QStringList({t.install, "new"}));
        // A finished update leaves nothing to recover: the archive, the extracted files, the
        // backup and its journal are gone. A journal left here would make the next run roll the
        // update back.
        QVERIFY(!QFile::exists(t.zip));
        QVERIFY(!QFile::exists(t.extract));
        QVERIFY(!QFile::exists(t.backup));
        QVERIFY(!QFile::exists(t.backup + ".journal"));
    }

    void aFailedCopyRestoresEveryByte()
    {
        Install t;
        // The folder f03.txt stands where the archive has a file of that name, so the copy must
        // fail there. By then f01.txt has been replaced and f02/new.txt added, which gives the
        // rollback one file to restore and one to remove.
        FileTree old{{"launcher_bf", kOldLauncher},
                     {"f01.txt", "old one"},
                     {"f03.txt/", {}},
                     {"f03.txt/kept", "a folder where a file goes"}};
        t.installFiles(old);
        FileTree files;
        files.insert("f01.txt", "new one");
        files.insert("f02/new.txt", "new two");
        // The number is padded to two digits, so 3 to 9 become f03.txt to f09.txt. The first of
        // them hits the folder, and the others must not be found in the installation afterwards.
        for (int i = 3; i <= 9; ++i)
            files.insert(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')), "new");
        files.insert("launcher_bf", kNewLauncher);
        t.archive(zipOfFiles(files));
        QCOMPARE(t.run().code, 0);

        const auto parsed = parseJson(t.resultBytes());
        QVERIFY2(parsed && parsed->is_object(), qPrintable(t.logMessages().join('\n')));
        const Json result = *parsed;
        QCOMPARE(result["ok"], false);
        QCOMPARE(result["stage"], "copy");
        QVERIFY(QString::fromStdString(result["error"]).contains("f03.txt"));
        // Compares the whole tree, so the new folder f02 has to be gone as well as the file in it,
        // and the folder f03.txt must still hold its own file.
        QCOMPARE(t.installed(), old);
        const QStringList lines = t.logMessages();
        QVERIFY(lines.contains("restored f01.txt"));
        QVERIFY(lines.contains("removed new file f02/new.txt"));
        QVERIFY(lines.contains("rollback done"));
        QCOMPARE(t.launcherStart(), QStringList({t.install, "old"}));
        QVERIFY(!QFile::exists(t.backup));
        QVERIFY(noTemporaryFiles(t.install));
    }

    void refusesWhatItMustNotInstall_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("corrupt archive") << 0 << "unzip failed";
        QTest::newRow("digest differs") << 1 << "archive sha256";
        QTest::newRow("relative install") << 2 << "BF_UPD_INSTALL is not absolute";
        QTest::newRow("empty archive path") << 3 << "BF_UPD_ZIP is empty";
        QTest::newRow("extract inside install") << 4 << "BF_UPD_EXTRACT and BF_UPD_INSTALL overlap";
        QTest::newRow("executable with a path") << 5 << "BF_UPD_EXE is not a file name";
        QTest::newRow("no executable") << 6 << "the archive holds no launcher_bf at its top";
        QTest::newRow("executable below a folder") << 7 << "the archive holds no launcher_bf at its top";
        // unzip honours the field, the launcher's reader does not: the executable
        // would land as launcher_bf.new.
        QTest::newRow("executable renamed by a Unicode path") << 8 << "the archive holds no launcher_bf at its top";
        QTest::newRow("a file renamed by a Unicode path")
            << 9 << "the files unzip extracted differ from the archive's names";
    }
    void refusesWhatItMustNotInstall()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        Install t;
        t.installFiles(oldInstall());
        FileTree files = newFiles();
        QList<ZipEntry> renamed;
        // Kinds 6 and 7 both leave the top of the archive without the executable. Kind 7 adds one
        // in a subfolder, to show that a file with the right name in another place does not count.
        if (kind == 6 || kind == 7)
            files.remove("launcher_bf");
        if (kind == 7)
            files.insert("sub/launcher_bf", kNewLauncher);
        if (kind == 8 || kind == 9) {
            const QByteArray name = kind == 8 ? "launcher_bf" : "data/extra/plugin.so";
            renamed.append(zipFile(name, files.take(QString::fromUtf8(name))));
            // The entry keeps its ordinary name, while the extra field gives unzip another one. A
            // reader that ignores the field sees launcher_bf, but launcher_bf.new is what lands on
            // the disk. take() has removed the plain entry, so the name occurs once.
            renamed.last().extra = unicodePathField(name, kind == 8 ? "launcher_bf.new" : "data/extra/other.so");
        }
        if (kind == 9) {
            // The names the launcher's own reader found.
            const QString list = t.base + QStringLiteral("/tmp/files");
            // In this case the executable is in order, so the helper can notice the renamed plugin
            // only by comparing with a list of names. The list holds data/extra/plugin.so, while
            // unzip writes data/extra/other.so.
            writeTree(t.base + QStringLiteral("/tmp"), {{"files", "data/app.so\ndata/extra/plugin.so\nlauncher_bf\n"}});
            t.overrides.insert("BF_UPD_FILES", list);
        }
        // archive() computes the digest of these broken bytes, too. The digest check therefore
        // passes for kind 0, and it is unzip that has to fail, as the expected error says.
        t.archive(kind == 0 ? QByteArray("PK\x03\x04 this is no archive") : zipOfFiles(files, renamed));
        // Must follow archive(), which would set the right digest again. The remaining kinds
        // replace one setting each and leave the archive valid, so the error can only come from
        // that setting.
        if (kind == 1)
            t.sha256 = QString(64, QLatin1Char('0'));
        else if (kind == 2)
            t.overrides.insert("BF_UPD_INSTALL", "install");
        else if (kind == 3)
            t.overrides.insert("BF_UPD_ZIP", "");
        else if (kind == 4)
            t.overrides.insert("BF_UPD_EXTRACT", t.install + "/sub");
        else if (kind == 5)
            t.overrides.insert("BF_UPD_EXE", "../launcher_bf");
        t.run();
        const auto parsed = parseJson(t.resultBytes());
        QVERIFY2(parsed && parsed->is_object(), qPrintable(t.logMessages().join('\n')));
        const Json result = *parsed;
        QCOMPARE(result["ok"], false);
        QCOMPARE(result["stage"], "extract");
        QVERIFY2(QString::fromStdString(result["error"]).contains(error), result.dump().c_str());
        // Nothing may have been written before the refusal. For kind 4 that includes the extract
        // folder: a `sub` folder made inside the installation would already show up here.
        QCOMPARE(t.installed(), oldInstall());
        // Kinds 2 and 5 spoil the very folder or file name that the launcher would be started
        // from, so no start is expected of them. In the other cases the old launcher has to come
        // back, though nothing was installed.
        if (kind != 2 && kind != 5)
            QCOMPARE(t.launcherStart(), QStringList({t.install, "old"}));
    }

    void oddPathsNeverRunAnything()
    {
        const QString odd = QStringLiteral("-q'u\"o$(touch PWNED)`touch PWNED2`;touch PWNED3;$HOME*");
        Install t(odd);
        // The file name begins with a dash, so a command that gets it bare would take it for
        // options. It has to be set before installFiles(), which makes the file called exe
        // executable.
        t.exe = QStringLiteral("-la'un\"ch;$(touch PWNED4)`x`");
        FileTree old = oldInstall();
        old.insert(t.exe, old.take("launcher_bf"));
        t.installFiles(old);
        FileTree files = newFiles();
        files.insert(t.exe, files.take("launcher_bf"));
        t.archive(zipOfFiles(files));
        QCOMPARE(t.run().code, 0);
        QCOMPARE(t.resultBytes(), QByteArray(R"({"ok":true,"version":"1.2.0"})"));
        QCOMPARE(t.launcherStart(), QStringList({t.install, "new"}));
        // A command hidden in a path would run in the helper's working folder or in one it changed
        // to, all inside the fixture, so the whole tree is searched for the files it would make.
        // The test's own working folder is checked separately below.
        QDirIterator it(t.root.path(), {"PWNED*"}, QDir::AllEntries | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!it.hasNext(), qPrintable(it.hasNext() ? it.next() : QString()));
        QVERIFY(!QFile::exists(QDir::current().filePath("PWNED")));
    }

    // However long the launcher takes to close (it may wait minutes for a bot
    // swap), nothing is copied under it. BF_TEST_LAUNCHER_SECONDS makes it
    // live longer than the 3 s CI gives it (90 to show the whole case).
    void waitsForTheLauncherWhileItRuns()
    {
        const int seconds = qEnvironmentVariableIntValue("BF_TEST_LAUNCHER_SECONDS") > 0
            ? qEnvironmentVariableIntValue("BF_TEST_LAUNCHER_SECONDS")
            : 3;
        Install t;
        t.installFiles(oldInstall());
        t.archive(zipOfFiles(newFiles()));
        QProcess launcher;
        // Started from the installed path, so its id belongs to a launcher of this installation.
        // From /bin/sleep the same id would count as reused, and the helper would not wait.
        QVERIFY(t.startSleepingLauncher(launcher, seconds));
        QElapsedTimer lived;
        lived.start();
        // The wait limit a helper once had, at its shortest.
        auto helper = t.start({{"BF_UPD_WAIT_SECONDS", "1"}}, launcher.processId());
        // The helper must still be running half a second before the launcher ends, at 2500 ms for
        // the default of 3 seconds. The shortest wait limit, 1 second, has long passed by then.
        QVERIFY(!helper->waitForFinished(seconds * 1000 - 500));
        QVERIFY2(!t.logMessages().contains("launcher exited, extracting"), qPrintable(t.logMessages().join('\n')));
        // A waiting helper holds the lock: the launcher leaves its files alone.
        QVERIFY(!platform::waitForLauncherUpdateLock(t.install, 0));
        // launcher_bf is left out on both sides because the sleeping program has taken its place.
        // Every other file must still be the old one.
        QCOMPARE(without(t.installed(), {"launcher_bf"}), without(oldInstall(), {"launcher_bf"}));
        QVERIFY(launcher.waitForFinished(bf::test::kPatienceMs));
        // Shows that the launcher ended by itself and was not closed by the helper. The clock
        // starts slightly after the process does, hence the 100 ms of slack: 2900 ms is enough for
        // 3 seconds.
        QVERIFY(lived.elapsed() >= seconds * 1000 - 100);
        QCOMPARE(Install::finish(*helper).code, 0);
        const QStringList lines = t.logMessages();
        const int exited = lines.indexOf("launcher exited, extracting");
        QVERIFY2(exited >= 0 && exited < indexAfter(lines, "copying ", 0), qPrintable(lines.join('\n')));
        QCOMPARE(t.resultBytes(), QByteArray(R"({"ok":true,"version":"1.2.0"})"));
    }

    // An id that names another program now is not the launcher: no wait at all.
    void aReusedIdIsNotWaitedFor()
    {
        Install t;
        t.installFiles(oldInstall());
        t.archive(zipOfFiles(newFiles()));
        QProcess other;
        other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        QVERIFY(other.waitForStarted());
        QCOMPARE(t.run({}, other.processId()).code, 0);
        // Still running means two things: the helper did not wait for the 60 seconds to pass, and
        // it did not close a program that merely has the id it was given.
        QCOMPARE(other.state(), QProcess::Running);
        QCOMPARE(t.resultBytes(), QByteArray(R"({"ok":true,"version":"1.2.0"})"));
        other.kill();
        other.waitForFinished();
    }

    // A launcher started while the helper copies waits for it; a lock whose
    // helper was killed holds nothing back.
    void theLockHoldsWhileTheHelperCopies()
    {
        Install t;
        t.installFiles(oldInstall());
        t.archive(zipOfFiles(newFiles()));
        // At the third step the helper stops itself with a signal and stays there until SIGCONT.
        // The test can look at a half-done copy without racing against it, and has to send that
        // signal or finish() would wait in vain.
        auto helper = t.start({{"BF_UPD_PAUSE_AT_STEP", "3"}});
        // Stopped by itself mid-copy, as a slow copy would be.
        const QString stat = QStringLiteral("/proc/%1/stat").arg(helper->processId());
        QTRY_VERIFY_WITH_TIMEOUT(stoppedProcess(stat), bf::test::kPatienceMs);
        QVERIFY(t.logMessages().contains(QStringLiteral("copying 3 files to ") + t.install));
        // A stopped process still exists, so its lock counts. The call gives up after 300 ms and
        // returns false. With a limit of 0, as below, it answers from the state it finds at that
        // moment.
        QVERIFY(!platform::waitForLauncherUpdateLock(t.install, 300));
        ::kill(pid_t(helper->processId()), SIGCONT);
        QCOMPARE(Install::finish(*helper).code, 0);
        QVERIFY(platform::waitForLauncherUpdateLock(t.install, 0));
        QVERIFY(!QFile::exists(platform::launcherUpdateLockPath(t.install)));

        Install killed;
        killed.installFiles(oldInstall());
        killed.archive(zipOfFiles(newFiles()));
        QVERIFY(killed.run({{"BF_UPD_STOP_AT_STEP", "3"}}).killed);
        // A killed helper cannot clean up, so the lock and the id in it remain. The next check
        // shows that the lock is judged by whether that helper still runs and not by whether its
        // folder exists.
        QVERIFY(QFile::exists(platform::launcherUpdateLockPath(killed.install) + "/pid"));
        QVERIFY(platform::waitForLauncherUpdateLock(killed.install, 0));
    }

    // The Windows helper writes its id without a line end: that holds too.
    // The id is written by the helper itself, as a real one does: right after
    // a program's exec its /proc/PID/cmdline may still read empty.
    void aLockWithABareIdHolds()
    {
        Install t;
        const QString lock = platform::launcherUpdateLockPath(t.install);
        QDir().mkpath(lock);
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BF_TEST_LOCK"), lock);
        helper.setProcessEnvironment(env);
        // The shell takes the argument after the script as its own name, so quenvale-update stands
        // in the process's command line. printf writes the id without a line end, and the rename
        // keeps a reader from seeing an empty or partial id.
        helper.start(platform::launcherUpdateHelperProgram(),
                     {QStringLiteral("-c"),
                      QStringLiteral("printf %s \"$$\" >\"$BF_TEST_LOCK/pid.tmp\" && mv \"$BF_TEST_LOCK/pid.tmp\" "
                                     "\"$BF_TEST_LOCK/pid\"; sleep 30"),
                      QStringLiteral("quenvale-update")});
        QVERIFY(helper.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock + "/pid"), bf::test::kPatienceMs);
        QVERIFY(!platform::waitForLauncherUpdateLock(t.install, 200));
        helper.kill();
        // Waiting also collects the ended process. Until then its id would still be listed in
        // /proc, and the lock could seem to be held.
        helper.waitForFinished();
        QVERIFY(platform::waitForLauncherUpdateLock(t.install, 0));
    }

    // The restarted launcher runs with what the launcher had, not with the
    // helper's own search path, language or file mode mask.
    void theLauncherGetsTheEnvironmentTheHelperWasGiven()
    {
        Install t;
        t.installFiles(oldInstall());
        FileTree files = newFiles();
        // Writes the mask and the environment first and renames the started file last, so both are
        // complete once launcherStart() has returned. /proc/$$/environ holds what the process was
        // given at its start, without what the shell changes later.
        files["launcher_bf"] = "#!/bin/sh\numask > \"$BF_TEST_STARTED.umask\"\n"
                               "cat /proc/$$/environ > \"$BF_TEST_STARTED.env\"\npwd > \"$BF_TEST_STARTED.part\"\n"
                               "mv \"$BF_TEST_STARTED.part\" \"$BF_TEST_STARTED\"\n";
        t.archive(zipOfFiles(files));
        QProcessEnvironment given = t.environment(999999999);
        given.insert("PATH", "/opt/given/bin:/usr/local/bin:/usr/bin:/bin");
        given.insert("LANG", "de_DE.UTF-8");
        given.insert("LC_MESSAGES", "de_DE.UTF-8");
        // LC_ALL and OLDPWD are taken out so that a value the helper sets for itself, or that a
        // change of folder leaves behind, appears as an extra entry in the comparison. Inherited
        // ones would hide it.
        given.remove("LC_ALL");
        given.remove("OLDPWD");
        auto helper = std::make_unique<QProcess>();
        helper->setProcessEnvironment(given);
        helper->setWorkingDirectory(t.root.path());
        // A child takes over the mask its parent has at the moment it starts, so the mask is
        // changed just around start() and put back at once. It belongs to the whole test process
        // and would affect files of later tests.
        const mode_t before = ::umask(022);
        helper->start(platform::launcherUpdateHelperProgram(), platform::launcherUpdateHelperArguments());
        ::umask(before);
        QCOMPARE(Install::finish(*helper).code, 0);
        QCOMPARE(t.launcherStart(), QStringList({t.install}));

        QFile envFile(t.started + ".env");
        QVERIFY(envFile.open(QIODevice::ReadOnly));
        QMap<QString, QString> got;
        // The entries are separated by null bytes and split at their first equals sign, since a
        // value may hold more of them: `A=b=c` gives the name A and the value `b=c`.
        for (const QByteArray &pair : envFile.readAll().split('\0'))
            if (!pair.isEmpty())
                got.insert(QString::fromUtf8(pair.left(pair.indexOf('='))),
                           QString::fromUtf8(pair.mid(pair.indexOf('=') + 1)));
        QMap<QString, QString> expected;
        // The helper's own BF_UPD_ settings must not reach the launcher, while everything else
        // must arrive with the same value. BF_TEST_STARTED stays in, as the launcher needs it to
        // report.
        for (const QString &name : given.keys())
            if (!name.startsWith("BF_UPD_"))
                expected.insert(name, given.value(name));
        // PWD names the working folder, which is the installation folder.
        QCOMPARE(got.take("PWD"), t.install);
        expected.remove("PWD");
        QCOMPARE(got, expected);
        QFile umaskFile(t.started + ".umask");
        QVERIFY(umaskFile.open(QIODevice::ReadOnly));
        QCOMPARE(umaskFile.readAll().trimmed(), QByteArray("0022"));
    }

    void closesOtherLaunchersFirst()
    {
        Install t;
        t.installFiles(oldInstall());
        t.archive(zipOfFiles(newFiles()));
        QProcess other;
        // run() below passes an id that names no process, so the helper has to find this launcher
        // by itself, from the installed program it runs.
        QVERIFY(t.startSleepingLauncher(other));
        const qint64 pid = other.processId();
        QCOMPARE(t.run().code, 0);
        QVERIFY(other.waitForFinished(bf::test::kPatienceMs));
        const QStringList lines = t.logMessages();
        const int closing = lines.indexOf(QStringLiteral("closing other launcher pid %1").arg(pid));
        const int closed = lines.indexOf(QStringLiteral("other launcher closed %1").arg(pid));
        const int copying = indexAfter(lines, QStringLiteral("copying "), 0);
        // The order matters more than the messages: a launcher that is still open while files are
        // replaced could load a mix of old and new ones.
        QVERIFY2(closing >= 0 && closing < closed && closed < copying, qPrintable(lines.join('\n')));
    }

    // Ended at each disk change, then recovered by a fresh helper: the
    // installation is wholly old or wholly new, and a later run installs.
    void aHelperKilledMidCopyIsRolledBack()
    {
        // An upper limit, not the number of disk changes. Installation i is told to end at step i
        // + 1, so steps 1 to 16 are tried, and at least one helper must get through because its
        // step is never reached.
        constexpr int kSteps = 16;
        std::vector<std::unique_ptr<Install>> installs;
        for (int i = 0; i < kSteps; ++i) {
            installs.push_back(std::make_unique<Install>());
            installs.back()->installFiles(oldInstall());
            installs.back()->archive(zipOfFiles(newFiles()));
        }
        const QList<HelperRun> killed = runAll(installs, [](int i) {
            return QMap<QString, QString>{{"BF_UPD_STOP_AT_STEP", QString::number(i + 1)}};
        });
        // The index of the first helper that was not killed equals the number of steps an update
        // has. If indices 0 to 12 are killed and 13 is not, there are 13 steps. A result of 16
        // would mean that later steps may have gone untried, so the check below refuses it.
        const qsizetype steps =
            std::find_if(killed.begin(), killed.end(), [](const HelperRun &r) { return !r.killed; }) - killed.begin();
        QVERIFY2(steps > 6 && steps < kSteps, qPrintable(QString::number(steps)));
        QCOMPARE(installs[steps]->installed(), newInstall());
        // Drops the installation that ran through and those after it, so the recovery is tried
        // just on the interrupted ones and index i still means step i + 1.
        installs.resize(size_t(steps));

        const QList<HelperRun> recovered = runAll(installs, [](int) {
            return QMap<QString, QString>{{"BF_UPD_MODE", "recover"}};
        });
        int rolledBack = 0;
        for (qsizetype i = 0; i < steps; ++i) {
            const Install &t = *installs[size_t(i)];
            QVERIFY(killed[i].killed);
            // 3 says that installed files were restored, 0 that none had to be.
            const QStringList lines = t.logMessages();
            const bool restored = std::any_of(lines.begin(), lines.end(), [](const QString &line) {
                return line.startsWith("restored ") || line.startsWith("removed new file ");
            });
            // Ties the exit code to the log. A helper killed before it had replaced anything, or
            // after the update was complete, leaves nothing to restore and gives 0; otherwise the
            // code is 3.
            QCOMPARE(recovered[i].code, restored ? 3 : 0);
            const FileTree now = t.installed();
            QVERIFY2(now == oldInstall() || now == newInstall(), qPrintable(QStringLiteral("step %1").arg(i + 1)));
            if (now == oldInstall()) {
                ++rolledBack;
                // The rollback has to remove the folder the update made, besides the file in it.
                // An empty folder left behind would be a trace of the new version.
                QVERIFY(!QFile::exists(t.install + "/data/extra"));
            }
            QVERIFY(!QFile::exists(t.backup + ".journal"));
            QVERIFY(!QFile::exists(t.backup));
            QVERIFY(noTemporaryFiles(t.install));
        }
        // Without this lower limit the loop would also pass if every installation came out new,
        // and no rollback would have been tested.
        QVERIFY(rolledBack >= 6);
    }

    void theNextRunRollsBackBeforeItInstalls()
    {
        Install t;
        t.installFiles(oldInstall());
        t.archive(zipOfFiles(newFiles()));
        // Step 8 lies in the middle of the copy: the journal is written, but the update is not
        // complete. The archive is still in place, so the same fixture can be run again without
        // another archive() call.
        QVERIFY(t.run({{"BF_UPD_STOP_AT_STEP", "8"}}).killed);
        QVERIFY(QFile::exists(t.backup + ".journal"));
        // The helper's lock does not outlive it.
        QVERIFY(platform::waitForLauncherUpdateLock(t.install, 0));
        QCOMPARE(t.run().code, 0);
        QVERIFY(t.logMessages().contains("interrupted update 1.2.0 found, rolling back"));
        QCOMPARE(t.installed(), newInstall());
        QCOMPARE(t.resultBytes(), QByteArray(R"({"ok":true,"version":"1.2.0"})"));
    }

    // unzip gives folders the modes the archive stores; one that the helper's
    // user cannot list (0311) or enter (0644) still installs every file.
    void foldersStoredUnreadableInstallWhole_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0311, not listable") << 0311;
        QTest::newRow("0644, not enterable") << 0644;
    }
    void foldersStoredUnreadableInstallWhole()
    {
        QFETCH(int, mode);
        Install t;
        const FileTree old{{"launcher_bf", kOldLauncher}, {"lib/", {}}, {"lib/core.so", "old lib/core.so"}};
        t.installFiles(old);
        // Adds the folder type bits to the mode under test, giving 040311 or 040644. lib/core.so
        // replaces a file and lib/extra.so is new, so a helper that misses the folder's content
        // would fail in either way.
        t.archive(buildZip({zipFile("launcher_bf", kNewLauncher), zipEntryWithMode("lib/", quint16(040000 | mode)),
                            zipEntryWithMode("lib/core.so", 0100644), zipEntryWithMode("lib/extra.so", 0100644)}));
        // Placed after the files are written and before the run, since it hands over the files
        // that exist by now. As root the stored modes would be no obstacle.
        if (const QString why = withoutRootsRights(t); !why.isEmpty())
            QSKIP(qPrintable(why));
        QElapsedTimer took;
        took.start();
        QCOMPARE(t.run().code, 0);
        qInfo("helper run: %lld ms", took.elapsed());
        QVERIFY2(t.resultBytes() == R"({"ok":true,"version":"1.2.0"})", qPrintable(t.logMessages().join('\n')));
        QCOMPARE(t.installed(),
                 FileTree({{"launcher_bf", kNewLauncher},
                           {"lib/", {}},
                           {"lib/core.so", "new lib/core.so"},
                           {"lib/extra.so", "new lib/extra.so"}}));
        // Removing the extracted files needs the same access to the folder as copying them, so a
        // leftover here would show that its mode was mended for only part of the work.
        QVERIFY(!QFile::exists(t.extract));
        QCOMPARE(t.launcherStart(), QStringList({t.install, "new"}));
    }

    // What no wait mends ends the copy at once, and the rollback restores
    // every byte; a name twice in the archive installs nothing.
    void anIncompleteInstallIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("error");
        QTest::newRow("folder not writable") << 0 << "copy"
                                             << "copy of lib/core.so: cp: cannot create regular file";
        // The archive has four entries, but two share the name data/app.so and become one file on
        // the disk. Counting finds 3 instead of 4, before anything is copied.
        QTest::newRow("a name twice") << 1 << "extract"
                                      << "extracted 3 files of the archive's 4";
    }
    void anIncompleteInstallIsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, stage);
        QFETCH(QString, error);
        Install t;
        const FileTree old = oldInstallWithLib();
        t.installFiles(old);
        QList<ZipEntry> entries = newFilesWithLib();
        if (kind == 1)
            entries.append(zipFile("data/app.so", "the same name again"));
        t.archive(buildZip(entries));
        if (const QString why = withoutRootsRights(t); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Installed by someone else, or read-only: the helper cannot write there.
        const QString lib = t.install + QStringLiteral("/lib");
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther;
        // Must come after withoutRootsRights(), which gives the whole fixture to nobody. When the
        // test runs as root, lib goes back to root, so the helper can neither write into it nor
        // change its mode.
        if (kind == 0) {
            if (::geteuid() == 0)
                QCOMPARE(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("root:root"), lib}), 0);
            QVERIFY(QFile::setPermissions(lib, readOnly));
        }
        // The fixture's folder goes whatever the outcome.
        const auto writable = qScopeGuard([&] { QFile::setPermissions(lib, readOnly | QFile::WriteOwner); });
        QElapsedTimer took;
        took.start();
        QCOMPARE(t.run().code, 0);
        qInfo("helper run: %lld ms", took.elapsed());
        const auto parsed = parseJson(t.resultBytes());
        QVERIFY2(parsed && parsed->is_object(), qPrintable(t.logMessages().join('\n')));
        const Json result = *parsed;
        QCOMPARE(result["ok"], false);
        QCOMPARE(result["stage"], stage.toStdString());
        QVERIFY2(QString::fromStdString(result["error"]).contains(error), result.dump().c_str());
        // For the folder that is not writable, the copy fails at lib/core.so, and files replaced
        // before it must be back. For the double name nothing was copied at all. Both have to end
        // in the same old tree.
        QCOMPARE(t.installed(), old);
        const QStringList lines = t.logMessages();
        // Trying again cannot make the folder writable or the names unique, so a retry would only
        // delay the old launcher's return.
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^retry "))).isEmpty(), qPrintable(lines.join('\n')));
        QVERIFY(!QFile::exists(t.backup));
        QVERIFY(!QFile::exists(t.backup + ".journal"));
        QVERIFY(noTemporaryFiles(t.install));
        QCOMPARE(t.launcherStart(), QStringList({t.install, "old"}));
    }

    // A copy cut short on a disk where nothing more can be written: the
    // rollback cannot restore data/app.so, nor could it write a file of marks
    // (a folder stands where one would go). It says so, and keeps the journal
    // and the backup for the next start, which then restores.
    void aRollbackThatCannotRestoreKeepsItsJournal()
    {
        Install t;
        const FileTree old = oldInstallWithLib();
        t.installFiles(old);
        t.archive(buildZip(newFilesWithLib()));
        if (const QString why = withoutRootsRights(t); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Stopped before the copy of lib/core.so, the last file.
        auto helper = t.start({{"BF_UPD_PAUSE_AT_STEP", "10"}});
        QTRY_VERIFY_WITH_TIMEOUT(stoppedProcess(QStringLiteral("/proc/%1/stat").arg(helper->processId())),
                                 bf::test::kPatienceMs);
        // Proves that the pause came late enough: data/app.so is already the new one, so the
        // rollback has something to restore. Its folder holds nothing else, so no temporary file
        // is left there either.
        QCOMPARE(readTree(t.install + QStringLiteral("/data")), FileTree({{"app.so", "new app"}}));
        const QString data = t.install + QStringLiteral("/data");
        const QString lib = t.install + QStringLiteral("/lib");
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
        // The two folders serve different ends. Without write access to lib the copy of
        // lib/core.so fails and starts the rollback; without it on data that rollback cannot put
        // data/app.so back. Both are set while the helper is stopped, after it has written to
        // data.
        QVERIFY(QFile::setPermissions(lib, readOnly));
        QVERIFY(QFile::setPermissions(data, readOnly));
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(lib, readOnly | QFile::WriteOwner);
            QFile::setPermissions(data, readOnly | QFile::WriteOwner);
        });
        QVERIFY(QDir().mkpath(t.backup + QStringLiteral(".journal.errors")));
        ::kill(pid_t(helper->processId()), SIGCONT);
        QCOMPARE(Install::finish(*helper).code, 0);

        const auto parsed = parseJson(t.resultBytes());
        QVERIFY2(parsed && parsed->is_object(), qPrintable(t.logMessages().join('\n')));
        const Json result = *parsed;
        QCOMPARE(result["ok"], false);
        QCOMPARE(result["stage"], "restore");
        QVERIFY2(QString::fromStdString(result["error"]).startsWith("rollback incomplete (1), backup kept"),
                 result.dump().c_str());
        // One file could not be restored, which is the 1 in the result's error text. The backup
        // still holds its old content, and the journal says where it belongs, so both are needed
        // for the recovery below.
        QVERIFY(t.logMessages().filter(QRegularExpression(QStringLiteral("^NOT restored data/app.so: "))).size() == 1);
        QVERIFY(!t.logMessages().contains(QStringLiteral("rollback done")));
        QVERIFY(QFile::exists(t.backup + QStringLiteral(".journal")));
        QCOMPARE(readTree(t.backup + QStringLiteral("/data")), FileTree({{"app.so", "old app"}}));

        // Only data is opened again. lib/core.so was not replaced, so the recovery has nothing to
        // write in lib and succeeds while that folder is still read-only.
        QVERIFY(QFile::setPermissions(data, readOnly | QFile::WriteOwner));
        QCOMPARE(t.run({{"BF_UPD_MODE", "recover"}}).code, platform::kHelperRecoverRestoredExit);
        QCOMPARE(t.installed(), old);
        QVERIFY(!QFile::exists(t.backup + QStringLiteral(".journal")));
    }

    // New files and folders get the modes unzip gives them under the user's
    // umask; a replaced file keeps its own.
    void newFilesGetTheArchivesModesUnderTheUmask()
    {
        Install t;
        t.installFiles({{"launcher_bf", kOldLauncher}, {"data/", {}}, {"data/app.so", "old app"}});
        // Differs from the archive's 0644 for the same file, so the check at the end can tell
        // whether the installed mode or the archive's was used.
        QVERIFY(
            QFile::setPermissions(t.install + QStringLiteral("/data/app.so"), QFile::ReadOwner | QFile::WriteOwner));
        t.archive(buildZip({zipEntryWithMode("launcher_bf", 0100755), zipEntryWithMode("data/app.so", 0100644),
                            zipEntryWithMode("data/new.so", 0100644), zipEntryWithMode("data/open.txt", 0100666),
                            zipEntryWithMode("lib/", 040755), zipEntryWithMode("lib/core.so", 0100755),
                            zipEntryWithMode("share/deep/x.qml", 0100644)}));
        const mode_t before = ::umask(022);
        auto helper = t.start();
        ::umask(before);
        QCOMPARE(Install::finish(*helper).code, 0);
        QVERIFY2(t.resultBytes() == R"({"ok":true,"version":"1.2.0"})", qPrintable(t.logMessages().join('\n')));
        // Uses lstat, so a link would be seen as itself and not as its target. A missing path
        // gives -1, which matches no mode, and the mask keeps the set-id and sticky bits in the
        // comparison.
        const auto mode = [&t](const char *rel) {
            struct stat st {};
            return ::lstat(QFile::encodeName(t.install + QLatin1Char('/') + QLatin1String(rel)).constData(), &st) == 0
                ? int(st.st_mode & 07777)
                : -1;
        };
        QCOMPARE(mode("data/new.so"), 0644);
        // The archive stores 0666, and the mask 022 takes the write right from group and others,
        // which leaves 0644.
        QCOMPARE(mode("data/open.txt"), 0644);
        QCOMPARE(mode("lib"), 0755);
        QCOMPARE(mode("lib/core.so"), 0755);
        // The archive has no entries for share and share/deep, so their mode comes from the mask
        // alone: 0777 without 022 is 0755.
        QCOMPARE(mode("share"), 0755);
        QCOMPARE(mode("share/deep"), 0755);
        QCOMPARE(mode("share/deep/x.qml"), 0644);
        QCOMPARE(mode("data/app.so"), 0600);
    }

    // One helper at a time: a second one, while the first holds the lock,
    // changes nothing and leaves the first's files alone; the first goes on.
    void aSecondHelperLeavesTheFirstsWorkAlone()
    {
        Install first;
        first.installFiles(oldInstall());
        first.archive(zipOfFiles(newFiles()));
        auto helper = first.start({{"BF_UPD_PAUSE_AT_STEP", "3"}});
        QTRY_VERIFY_WITH_TIMEOUT(stoppedProcess(QStringLiteral("/proc/%1/stat").arg(helper->processId())),
                                 bf::test::kPatienceMs);
        const auto work = [&first] {
            return QDir(first.base + QStringLiteral("/tmp"))
                .entryList({QStringLiteral("quenvale-update.*")}, QDir::Dirs | QDir::Hidden);
        };
        // One working folder belongs to the stopped helper. The same count after the second run
        // shows that the second one removed its own, if it made any, and not the first's.
        QCOMPARE(work().size(), 1);

        Install second;
        second.archive(zipOfFiles(newFiles()));
        // Both helpers now aim at one installation and one temporary folder, where a careless
        // clean-up would hit the other's files. The archive, log and result of the second stay in
        // its own fixture, so its answer can be read separately.
        second.overrides.insert("BF_UPD_INSTALL", first.install);
        second.overrides.insert("TMPDIR", first.base + QStringLiteral("/tmp"));
        QCOMPARE(second.run().code, 0);
        const auto parsed = parseJson(second.resultBytes());
        QVERIFY2(parsed && parsed->is_object(), qPrintable(second.logMessages().join('\n')));
        QCOMPARE((*parsed)["stage"], "extract");
        QCOMPARE((*parsed)["error"], "another update is being installed");
        QCOMPARE(work().size(), 1);
        // The extracted files are what the first helper still has to copy from. If they were gone,
        // it would fail after SIGCONT, although the second one had reported nothing but a refusal.
        QVERIFY(QFile::exists(first.extract + QStringLiteral("/data/app.so")));
        QVERIFY(!QFile::exists(second.zip));

        ::kill(pid_t(helper->processId()), SIGCONT);
        QCOMPARE(Install::finish(*helper).code, 0);
        QCOMPARE(first.resultBytes(), QByteArray(R"({"ok":true,"version":"1.2.0"})"));
        QCOMPARE(first.installed(), newInstall());
        QVERIFY(!QFile::exists(platform::launcherUpdateLockPath(first.install)));
    }
};

QTEST_GUILESS_MAIN(TstLauncherUpdateHelper)
#include "tst_launcher_update_helper.moc"
