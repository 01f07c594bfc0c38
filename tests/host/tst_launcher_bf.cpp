/*
 * Runs the built launcher_bf as a child process and judges it from outside, by its exit code, its
 * stderr, the files it leaves and its process state. The update tests first run the real helper,
 * steered by environment variables, up to a chosen step, and then start a launcher over the
 * half-updated installation. Tests that need their own data/ beside the program copy it out of
 * BF_OUTPUT_DIR; the others start it in place. Launchers get a temporary home, so no stored state
 * passes between tests. Log lines on stderr tell a test when the launcher has reached the point to
 * act on.
 */
#include "platform/launcher_update_helper.h"

#include "support/bot_release_fixture.h"
#include "support/launcher_environment.h"
#include "support/left_over_bot.h"
#include "support/patience.h"
#include "support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QtTest>

#include <signal.h>

// The host as a program: it loads the application from data/ beside itself.
class TestLauncherBf : public QObject {
    Q_OBJECT

    QString m_out = qEnvironmentVariable("BF_OUTPUT_DIR");

    static QProcessEnvironment env(const QString &home)
    {
        return launcherEnvironment(home, QStringLiteral("offscreen"));
    }

    // The real helper's settings for `zip` over `install`, its files below
    // `dataFolder`; the archive and the extraction folder go into `dir`.
    static QProcessEnvironment helperEnvironment(const QTemporaryDir &dir, const QString &install,
                                                 const QString &dataFolder, const QByteArray &zip,
                                                 const QList<QPair<QString, QString>> &more)
    {
        const QString archive = dir.filePath(QStringLiteral("update.zip"));
        QFile file(archive);
        // A short write counts as a failure, since the SHA-256 passed below is taken from `zip`
        // and not from the file. QVERIFY returns without a value, so a function with a result has
        // to use qFatal.
        if (!file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size())
            qFatal("archive not written");
        // Buffered bytes must be on disk before another process opens the archive.
        file.close();
        QDir().mkpath(dir.filePath(QStringLiteral("extract")));
        // A test that calls launcherUpdateFilesUnder with the same folder gets the same paths, and
        // so finds the backup folder and the journal afterwards.
        const bf::platform::HelperFiles files = bf::platform::launcherUpdateFilesUnder(dataFolder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The pairs are inserted in order, so an entry of `more` replaces a default of the same
        // name. The process id 999999999 is above the highest that Linux hands out (4194304), so
        // it names no running process.
        for (const auto &[name, value] :
             QList<QPair<QString, QString>>{{"BF_UPD_PID", "999999999"},
                                            {"BF_UPD_ZIP", archive},
                                            {"BF_UPD_EXTRACT", dir.filePath(QStringLiteral("extract"))},
                                            {"BF_UPD_INSTALL", install},
                                            {"BF_UPD_EXE", "launcher_bf"},
                                            {"BF_UPD_BACKUP", files.backupFolder},
                                            {"BF_UPD_LOG", files.logFile},
                                            {"BF_UPD_RESULT", files.resultFile},
                                            {"BF_UPD_VERSION", "1.2.0"},
                                            {"BF_UPD_SHA256", bf::test::sha256Hex(zip)},
                                            {"TMPDIR", dir.path()}}
                 + more)
            env.insert(name, value);
        return env;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here skips the whole class, so the tests below use m_out without checking it.
        if (m_out.isEmpty())
            QSKIP("BF_OUTPUT_DIR not set");
    }

    void brokenApplicationIsOneLineAndExitCodeOne_data()
    {
        QTest::addColumn<QString>("library"); // what stands at data/app.so; empty: nothing
        // What the error line must mention: the path when the file is missing, the function when
        // the library loads but lacks it. The path is required in both cases.
        QTest::addColumn<QString>("named");
        QTest::newRow("no library") << QString() << QStringLiteral("data/app.so");
        // A loadable library without the entry function.
        QTest::newRow("no entry") << QLibraryInfo::path(QLibraryInfo::LibrariesPath)
                + QStringLiteral("/libQt6Core.so.6")
                                  << QStringLiteral("quenvale_app_main");
    }
    void brokenApplicationIsOneLineAndExitCodeOne()
    {
        QFETCH(QString, library);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString exe = dir.filePath(QStringLiteral("launcher_bf"));
        // The copy stands in a fresh folder, so data/ beside it holds only what the row puts
        // there.
        QVERIFY(QFile::copy(m_out + QStringLiteral("/launcher_bf"), exe));
        if (!library.isEmpty()) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
            QVERIFY(QFile::copy(library, dir.filePath(QStringLiteral("data/app.so"))));
        }
        QProcess p;
        p.setProcessEnvironment(env(dir.path()));
        // m_out holds a real data/app.so, so a launcher that looked in its working folder would
        // start instead of ending with 1.
        p.setWorkingDirectory(m_out); // a data/ in the working folder must not be used
        p.start(exe, {});
        QVERIFY(p.waitForFinished(bf::test::kPatienceMs));
        QCOMPARE(p.exitCode(), 1);
        const QStringList lines =
            QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Qt and the system may write lines of their own to stderr; only those with the program's
        // prefix count, and there must be exactly one.
        const QStringList ours = lines.filter(QStringLiteral("launcher_bf:"));
        QCOMPARE(ours.size(), 1);
        QVERIFY2(ours.first().contains(named), qPrintable(ours.first()));
        QVERIFY(ours.first().contains(dir.filePath(QStringLiteral("data/app.so"))));
    }

    // A launcher started while an update helper copies waits for it, then runs
    // the installed release anew: never its old self over the new library.
    void aLauncherThatWaitedForAnUpdateRunsTheNewRelease()
    {
        QTemporaryDir dir;
        const QString install = dir.filePath(QStringLiteral("install"));
        const QString exe = install + QStringLiteral("/launcher_bf");
        const QString started = dir.filePath(QStringLiteral("started.txt"));
        QVERIFY(QDir().mkpath(install + QStringLiteral("/data")));
        QVERIFY(QFile::copy(m_out + QStringLiteral("/launcher_bf"), exe));
        // Neither "old app" nor "new app" is a loadable library. A launcher that went on to load
        // data/app.so here, instead of running the new launcher_bf, would fail the exit code check
        // below.
        bf::test::writeTree(install, {{"data/app.so", "old app"}});
        // The release's launcher names the process it runs in.
        const QByteArray zip = bf::test::buildZip(
            {bf::test::zipFile("launcher_bf", "#!/bin/sh\necho \"$$ new\" >> \"$BF_TEST_STARTED\"\n"),
             bf::test::zipFile("data/app.so", "new app")});
        const QProcessEnvironment helperEnv =
            helperEnvironment(dir, install, dir.filePath(QStringLiteral("data")), zip,
                              {{"BF_TEST_STARTED", started},
                               // Stopped after data/app.so is replaced, before launcher_bf.
                               {"BF_UPD_PAUSE_AT_STEP", "5"}});
        QProcess helper;
        helper.setProcessEnvironment(helperEnv);
        helper.start(bf::platform::launcherUpdateHelperProgram(), bf::platform::launcherUpdateHelperArguments());
        QVERIFY(helper.waitForStarted());
        QFile stat(QStringLiteral("/proc/%1/stat").arg(helper.processId()));
        // The state letter follows the command name, which stands in parentheses and may itself
        // contain ')', hence the last one. In "4321 (sh) T 1" that is index 8, and 8 + 2 = 10 is
        // the "T" of a stopped process. A file that can't be opened counts as not stopped, and the
        // poll goes on.
        const auto stopped = [&stat] {
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray text = stat.readAll();
            // The next poll has to open the file again: an open QFile refuses a second open(), and
            // the state must be read afresh.
            stat.close();
            return text.mid(text.lastIndexOf(')') + 2, 1) == "T";
        };
        QTRY_VERIFY_WITH_TIMEOUT(stopped(), bf::test::kPatienceMs);
        // The installation is now half new: data/app.so is replaced, while launcher_bf is still
        // the old program, which is the one started next.
        QCOMPARE(bf::test::readTree(install + QStringLiteral("/data")), bf::test::FileTree({{"app.so", "new app"}}));

        QTemporaryDir home;
        QProcessEnvironment launcherEnv = env(home.path());
        launcherEnv.insert(QStringLiteral("BF_TEST_STARTED"), started);
        // Turns on the debug lines of the start-up, one of which the test waits for below.
        launcherEnv.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quenvale.startup.debug=true"));
        QProcess launcher;
        launcher.setProcessEnvironment(launcherEnv);
        launcher.start(exe, {});
        QVERIFY(launcher.waitForStarted());
        // Taken while the process runs, since processId() is 0 once it has ended.
        const qint64 pid = launcher.processId();
        // Past the application object, at the lock.
        QByteArray errors;
        // Each read empties the pipe, and a line may arrive in two pieces. Adding up the reads and
        // searching the whole finds it all the same, and keeps the text for the failure messages.
        QTRY_VERIFY_WITH_TIMEOUT((errors += launcher.readAllStandardError()).contains("host: application object"),
                                 20000);
        // The helper is still stopped here, so a launcher that did not wait for it could already
        // have ended.
        QCOMPARE(launcher.state(), QProcess::Running);
        ::kill(pid_t(helper.processId()), SIGCONT);
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitCode(), 0);
        // The new launcher_bf is a script that ends after writing its line, so a launcher that
        // turned into it finishes by itself with 0.
        QVERIFY2(launcher.waitForFinished(60000), errors.constData());
        errors += launcher.readAllStandardError();
        QVERIFY2(launcher.exitStatus() == QProcess::NormalExit && launcher.exitCode() == 0, errors.constData());
        // Both the helper's launcher and the one that waited are the new release.
        const QString waited = QStringLiteral("%1 new").arg(pid);
        // Until the first script has written its line the file may not exist; that reads as no
        // runs, and the poll goes on.
        const auto runs = [&started] {
            QFile lines(started);
            return lines.open(QIODevice::ReadOnly)
                ? QString::fromUtf8(lines.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                : QStringList();
        };
        // The launcher that the helper starts is no QProcess of this test, so its line can only be
        // waited for by polling the file.
        QTRY_COMPARE_WITH_TIMEOUT(runs().size(), 2, bf::test::kPatienceMs);
        // Replacing the program within a process keeps the process id. If the launcher ran as
        // 4321, the line "4321 new" shows that this very process became the new release; a child
        // started by it would have written another number.
        QVERIFY2(runs().contains(waited), qPrintable(runs().join(QLatin1Char('|')) + QLatin1Char(' ') + errors));
        for (const QString &run : runs())
            QVERIFY(run.endsWith(QLatin1String(" new")));
    }

    // A helper ended after the new data/app.so is in and before the new
    // library it needs: the host rolls the copy back before it loads the
    // application, then runs the release it restored. With nothing left to
    // restore from, it says that the installation is damaged.
    void aLauncherCutOffMidUpdateRecoversBeforeItLoads_data()
    {
        QTest::addColumn<QString>("step");
        // When set, the backup folder is deleted between the helper's end and the launcher's
        // start, so the journal is left with nothing to restore from.
        QTest::addColumn<bool>("backupLost");
        QTest::newRow("before libnew.so is named") << QStringLiteral("5") << false;
        QTest::newRow("before libnew.so is copied") << QStringLiteral("6") << false;
        QTest::newRow("nothing to restore from") << QStringLiteral("5") << true;
    }
    void aLauncherCutOffMidUpdateRecoversBeforeItLoads()
    {
        QFETCH(QString, step);
        QFETCH(bool, backupLost);
        QTemporaryDir dir;
        QTemporaryDir home;
        const QString install = dir.filePath(QStringLiteral("install"));
        const QString exe = install + QStringLiteral("/launcher_bf");
        QVERIFY(QDir().mkpath(install + QStringLiteral("/data")));
        QVERIFY(QFile::copy(m_out + QStringLiteral("/launcher_bf"), exe));
        QVERIFY(QFile::copy(m_out + QStringLiteral("/data/app.so"), install + QStringLiteral("/data/app.so")));
        const auto bytes = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray oldApp = bytes(install + QStringLiteral("/data/app.so"));
        const QByteArray newApp = bytes(QStringLiteral(BF_FIXTURE_APP_NEEDING_NEW));
        // `bytes` gives an empty array for a file it can't read. Without this check, two
        // unreadable files would compare as equal further down.
        QVERIFY(!oldApp.isEmpty() && !newApp.isEmpty());
        // The launcher_bf in this archive exits at once and logs nothing, so the log line awaited
        // below also shows that the real host is running after the rollback.
        const QByteArray zip =
            bf::test::buildZip({bf::test::zipFile("data/app.so", newApp),
                                bf::test::zipFile("data/libnew.so", bytes(QStringLiteral(BF_FIXTURE_LIBNEW))),
                                bf::test::zipFile("launcher_bf", "#!/bin/sh\nexit 0\n")});
        // The helper's files where the launcher looks for them.
        const bf::platform::HelperFiles files = bf::platform::launcherUpdateFilesUnder(home.path());
        const QProcessEnvironment helperEnv =
            helperEnvironment(dir, install, home.path(), zip, {{"BF_UPD_STOP_AT_STEP", step}});
        QProcess helper;
        helper.setProcessEnvironment(helperEnv);
        helper.start(bf::platform::launcherUpdateHelperProgram(), bf::platform::launcherUpdateHelperArguments());
        QVERIFY(helper.waitForFinished(60000));
        // BF_UPD_STOP_AT_STEP ends the helper for good, where BF_UPD_PAUSE_AT_STEP only halts it.
        // CrashExit means that a signal ended it, not an exit of its own.
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        // The state to recover from: the new data/app.so is in place without the libnew.so it
        // needs, so it can't be loaded as it stands.
        QCOMPARE(bytes(install + QStringLiteral("/data/app.so")), newApp);
        QVERIFY(!QFile::exists(install + QStringLiteral("/data/libnew.so")));
        if (backupLost)
            QVERIFY(QDir(files.backupFolder).removeRecursively());

        QProcessEnvironment launcherEnv = env(home.path());
        launcherEnv.remove(QStringLiteral("LOCALAPPDATA"));
        launcherEnv.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quenvale.startup.debug=true"));
        QProcess launcher;
        launcher.setProcessEnvironment(launcherEnv);
        launcher.start(exe, {});
        QVERIFY(launcher.waitForStarted());
        QByteArray errors;
        // With no backup the launcher must give up by itself, with exit code 1 and a message that
        // names the library it lacks.
        if (backupLost) {
            QVERIFY(launcher.waitForFinished(60000));
            errors = launcher.readAllStandardError();
            QCOMPARE(launcher.exitCode(), 1);
            QVERIFY2(errors.contains("libnew.so") && errors.contains("the installation is damaged: reinstall"),
                     errors.constData());
            // The journal stays: a later start tries again.
            QVERIFY(QFile::exists(bf::platform::launcherUpdateJournal(files)));
            return;
        }
        QTRY_VERIFY2_WITH_TIMEOUT(
            (errors += launcher.readAllStandardError()).contains("host: application library loaded"),
            errors.constData(), 60000);
        // The application is loaded by now, so the rollback must be complete and these checks need
        // no polling. Journal, backup and lock are gone, which leaves a later start nothing to
        // recover.
        QCOMPARE(bytes(install + QStringLiteral("/data/app.so")), oldApp);
        QVERIFY(!QFile::exists(bf::platform::launcherUpdateJournal(files)));
        QVERIFY(!QFile::exists(files.backupFolder));
        QVERIFY(!QFile::exists(bf::platform::launcherUpdateLockPath(install)));
        ::kill(pid_t(launcher.processId()), SIGTERM);
        QVERIFY(launcher.waitForFinished(bf::test::kPatienceMs));
        QCOMPARE(launcher.exitCode(), 0);
    }

    void startsAndKeepsRunning()
    {
        QTemporaryDir home;
        QProcess p;
        p.setProcessEnvironment(env(home.path()));
        p.start(m_out + QStringLiteral("/launcher_bf"), {QStringLiteral("--ignored-argument")});
        QVERIFY(p.waitForStarted());
        // Passes when the wait times out: the launcher is still running after 2.5 seconds, in
        // spite of the argument.
        QVERIFY(!p.waitForFinished(2500));
        QVERIFY(QDir(home.filePath(QStringLiteral("com.brackenforge/launcher_bf"))).exists());
        p.kill();
        // kill() only sends the signal; the wait makes sure that the process has gone before its
        // home is deleted.
        p.waitForFinished();
    }

    // The first frame a user sees is the sign-in page, not the splash shown
    // while the stored session is read: also when a large preferences file
    // keeps the start-up busy while the session is read.
    void firstFrameIsTheSignInPage()
    {
        QByteArray preferences = "{";
        // Only the first entry goes without a leading comma, which keeps the object valid JSON.
        // Each later one takes 3 + 6 + 4 + 100 + 1 = 114 bytes, so 8700 entries make a file of
        // just under 1 MB.
        for (int i = 0; i < 8700; ++i)
            preferences +=
                (i ? ",\n\"" : "\n\"") + QByteArray::number(100000 + i) + "\": \"" + QByteArray(100, 'x') + "\"";
        preferences += "\n}\n";
        // Which frame comes first depends on timing, so a single good start would show little.
        // Each start gets a fresh home.
        for (int start = 0; start < 3; ++start) {
            QTemporaryDir home;
            const QString data = home.filePath(QStringLiteral("com.brackenforge/launcher_bf"));
            QVERIFY(QDir().mkpath(data));
            QFile file(data + QStringLiteral("/preferences.json"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(preferences) == preferences.size());
            file.close();
            QProcessEnvironment e = env(home.path());
            e.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quenvale.startup.debug=true"));
            // An inherited pattern could leave the message text out of the output.
            e.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
            QProcess p;
            p.setProcessEnvironment(e);
            p.start(m_out + QStringLiteral("/launcher_bf"));
            QVERIFY(p.waitForStarted());
            QByteArray err;
            // The wait also ends when the process does, so a crash is reported at once, with its
            // stderr, by the check after the kill.
            QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("first-frame sign-in")
                                         || p.state() != QProcess::Running,
                                     bf::test::kPatienceMs);
            p.kill();
            p.waitForFinished();
            QVERIFY2(err.contains("first-frame sign-in"), err.constData());
            // The frame of the splash would say so before it.
            const qsizetype first = err.indexOf("first-frame");
            // The check above is satisfied by a sign-in frame at whatever place in the log; this
            // one requires the earliest "first-frame" to be that of the sign-in page.
            QVERIFY2(err.mid(first).startsWith("first-frame sign-in"), err.constData());
        }
    }

    // A bundled bot that an earlier launcher left running is this launcher's
    // bot: the end that a desktop session's close asks for stops it first.
    void leftOverBotIsAdoptedAndStoppedWhenTheSessionEnds()
    {
        QTemporaryDir home;
        bf::test::FakeBotHarness bot;
        const QString exe = bot.launcherDir() + QStringLiteral("/launcher_bf");
        QVERIFY(QFile::copy(m_out + QStringLiteral("/launcher_bf"), exe));
        // The copied launcher finds its application through this link, while it stands in the same
        // folder as the fake bot.
        QVERIFY(QFile::link(m_out + QStringLiteral("/data"), bot.launcherDir() + QStringLiteral("/data")));
        bf::test::LeftOverBot earlier(bot, false);
        QVERIFY(earlier.running());

        QProcess launcher;
        launcher.setProcessEnvironment(env(home.path()));
        launcher.start(exe, {});
        QVERIFY(launcher.waitForStarted());
        QByteArray err;
        const QByteArray adopted = "pid " + QByteArray::number(earlier.pid);
        QTRY_VERIFY_WITH_TIMEOUT((err += launcher.readAllStandardError()).contains(adopted), 30000);

        ::kill(pid_t(launcher.processId()), SIGTERM);
        QVERIFY(launcher.waitForFinished(bf::test::kPatienceMs));
        // NormalExit shows that the launcher handled SIGTERM and shut down; the signal's default
        // action would have ended it as a crash.
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.exitCode(), 0);
        // The bot is a child of this test, and its QProcess notices the end only when events are
        // processed, hence the poll. The bot's own child is looked up by its process id instead.
        QTRY_COMPARE_WITH_TIMEOUT(earlier.process.state(), QProcess::NotRunning, bf::test::kPatienceMs);
        QTRY_VERIFY(!bf::test::FakeBotHarness::pidAlive(earlier.childPid));
    }
};

// The windows belong to the child processes, so the test itself needs no GUI application.
QTEST_GUILESS_MAIN(TestLauncherBf)
#include "tst_launcher_bf.moc"
