#include "support/launcher_environment.h"
#include "support/left_over_bot.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
