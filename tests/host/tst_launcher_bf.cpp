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

private Q_SLOTS:
    void initTestCase()
    {
        if (m_out.isEmpty())
            QSKIP("BF_OUTPUT_DIR not set");
    }

    void brokenApplicationIsOneLineAndExitCodeOne_data()
    {
        QTest::addColumn<QString>("library"); // what stands at data/app.so; empty: nothing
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
        QVERIFY(QFile::copy(m_out + QStringLiteral("/launcher_bf"), exe));
        if (!library.isEmpty()) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
            QVERIFY(QFile::copy(library, dir.filePath(QStringLiteral("data/app.so"))));
        }
        QProcess p;
        p.setProcessEnvironment(env(dir.path()));
        p.setWorkingDirectory(m_out); // a data/ in the working folder must not be used
        p.start(exe, {});
        QVERIFY(p.waitForFinished(bf::test::kPatienceMs));
        QCOMPARE(p.exitCode(), 1);
        const QStringList lines =
            QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
        bf::test::writeTree(install, {{"data/app.so", "old app"}});
        // The release's launcher names the process it runs in.
        const QByteArray zip = bf::test::buildZip(
            {bf::test::zipFile("launcher_bf", "#!/bin/sh\necho \"$$ new\" >> \"$BF_TEST_STARTED\"\n"),
             bf::test::zipFile("data/app.so", "new app")});
        const QString archive = dir.filePath(QStringLiteral("update.zip"));
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(zip);
        file.close();
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("extract"))));

        QProcessEnvironment helperEnv = QProcessEnvironment::systemEnvironment();
        const QString data = dir.filePath(QStringLiteral("data/Quenvale"));
        for (const auto &[name, value] :
             QList<QPair<QString, QString>>{{"BF_UPD_PID", "999999999"},
                                            {"BF_UPD_ZIP", archive},
                                            {"BF_UPD_EXTRACT", dir.filePath(QStringLiteral("extract"))},
                                            {"BF_UPD_INSTALL", install},
                                            {"BF_UPD_EXE", "launcher_bf"},
                                            {"BF_UPD_BACKUP", data + QStringLiteral("/updates/launcher-backup")},
                                            {"BF_UPD_LOG", data + QStringLiteral("/logs/launcher-update.log")},
                                            {"BF_UPD_RESULT",
                                             data + QStringLiteral("/updates/launcher-update-result.json")},
                                            {"BF_UPD_VERSION", "1.2.0"},
                                            {"BF_UPD_SHA256", bf::test::sha256Hex(zip)},
                                            {"BF_TEST_STARTED", started},
                                            // Stopped after data/app.so is replaced, before launcher_bf.
                                            {"BF_UPD_PAUSE_AT_STEP", "5"},
                                            {"TMPDIR", dir.path()}})
            helperEnv.insert(name, value);
        QProcess helper;
        helper.setProcessEnvironment(helperEnv);
        helper.start(bf::platform::launcherUpdateHelperProgram(), bf::platform::launcherUpdateHelperArguments());
        QVERIFY(helper.waitForStarted());
        QFile stat(QStringLiteral("/proc/%1/stat").arg(helper.processId()));
        const auto stopped = [&stat] {
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray text = stat.readAll();
            stat.close();
            return text.mid(text.lastIndexOf(')') + 2, 1) == "T";
        };
        QTRY_VERIFY_WITH_TIMEOUT(stopped(), bf::test::kPatienceMs);
        QCOMPARE(bf::test::readTree(install + QStringLiteral("/data")), bf::test::FileTree({{"app.so", "new app"}}));

        QTemporaryDir home;
        QProcessEnvironment launcherEnv = env(home.path());
        launcherEnv.insert(QStringLiteral("BF_TEST_STARTED"), started);
        launcherEnv.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quenvale.startup.debug=true"));
        QProcess launcher;
        launcher.setProcessEnvironment(launcherEnv);
        launcher.start(exe, {});
        QVERIFY(launcher.waitForStarted());
        const qint64 pid = launcher.processId();
        // Past the application object, at the lock.
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += launcher.readAllStandardError()).contains("host: application object"),
                                 20000);
        QCOMPARE(launcher.state(), QProcess::Running);
        ::kill(pid_t(helper.processId()), SIGCONT);
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitCode(), 0);
        QVERIFY2(launcher.waitForFinished(60000), errors.constData());
        errors += launcher.readAllStandardError();
        QVERIFY2(launcher.exitStatus() == QProcess::NormalExit && launcher.exitCode() == 0, errors.constData());
        // Both the helper's launcher and the one that waited are the new release.
        const QString waited = QStringLiteral("%1 new").arg(pid);
        const auto runs = [&started] {
            QFile lines(started);
            return lines.open(QIODevice::ReadOnly)
                ? QString::fromUtf8(lines.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                : QStringList();
        };
        QTRY_COMPARE_WITH_TIMEOUT(runs().size(), 2, bf::test::kPatienceMs);
        QVERIFY2(runs().contains(waited), qPrintable(runs().join(QLatin1Char('|')) + QLatin1Char(' ') + errors));
        for (const QString &run : runs())
            QVERIFY(run.endsWith(QLatin1String(" new")));
    }

    void startsAndKeepsRunning()
    {
        QTemporaryDir home;
        QProcess p;
        p.setProcessEnvironment(env(home.path()));
        p.start(m_out + QStringLiteral("/launcher_bf"), {QStringLiteral("--ignored-argument")});
        QVERIFY(p.waitForStarted());
        QVERIFY(!p.waitForFinished(2500));
        QVERIFY(QDir(home.filePath(QStringLiteral("com.brackenforge/launcher_bf"))).exists());
        p.kill();
        p.waitForFinished();
    }

    // The first frame a user sees is the sign-in page, not the splash shown
    // while the stored session is read: also when a large preferences file
    // keeps the start-up busy while the session is read.
    void firstFrameIsTheSignInPage()
    {
        QByteArray preferences = "{";
        for (int i = 0; i < 8700; ++i)
            preferences +=
                (i ? ",\n\"" : "\n\"") + QByteArray::number(100000 + i) + "\": \"" + QByteArray(100, 'x') + "\"";
        preferences += "\n}\n";
        for (int start = 0; start < 3; ++start) {
            QTemporaryDir home;
            const QString data = home.filePath(QStringLiteral("com.brackenforge/launcher_bf"));
            QVERIFY(QDir().mkpath(data));
            QFile file(data + QStringLiteral("/preferences.json"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(preferences) == preferences.size());
            file.close();
            QProcessEnvironment e = env(home.path());
            e.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quenvale.startup.debug=true"));
            e.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
            QProcess p;
            p.setProcessEnvironment(e);
            p.start(m_out + QStringLiteral("/launcher_bf"));
            QVERIFY(p.waitForStarted());
            QByteArray err;
            QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("first-frame sign-in")
                                         || p.state() != QProcess::Running,
                                     bf::test::kPatienceMs);
            p.kill();
            p.waitForFinished();
            QVERIFY2(err.contains("first-frame sign-in"), err.constData());
            // The frame of the splash would say so before it.
            const qsizetype first = err.indexOf("first-frame");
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
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(earlier.process.state(), QProcess::NotRunning, bf::test::kPatienceMs);
        QTRY_VERIFY(!bf::test::FakeBotHarness::pidAlive(earlier.childPid));
    }
};

QTEST_GUILESS_MAIN(TestLauncherBf)
#include "tst_launcher_bf.moc"
