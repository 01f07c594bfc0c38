#include "support/launcher_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRasterWindow>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// launcher_bf as a user starts it twice, on an X display: the second start brings
// the first window forward and ends.
class TestSingleInstance : public QObject {
    Q_OBJECT

    QString m_out = qEnvironmentVariable("BF_OUTPUT_DIR");

    static QProcessEnvironment env(const QTemporaryDir &home)
    {
        return launcherEnvironment(home.path(), QStringLiteral("xcb"));
    }

    // Whether a window with this title is mapped on the display.
    static bool mapped(const QString &title)
    {
        QProcess info;
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), title});
        return info.waitForFinished(bf::test::kPatienceMs) && info.readAllStandardOutput().contains("IsViewable");
    }

    // The launcher's top-level windows above `id` in the root's stacking order.
    static bool stackedAbove(const QString &title, WId id)
    {
        QProcess info;
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
        if (!info.waitForFinished(bf::test::kPatienceMs))
            return false;
        // Children are listed from the top of the stack down.
        const QStringList lines = QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'));
        const QString ours = QStringLiteral("0x%1 ").arg(id, 0, 16);
        for (const QString &line : lines) {
            if (line.trimmed().startsWith(ours))
                return false;
            if (line.contains(QLatin1Char('"') + title + QLatin1Char('"')))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (m_out.isEmpty())
            QSKIP("BF_OUTPUT_DIR not set");
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (tst_single_instance.sh)");
    }

    void secondStartBringsTheFirstForward_data()
    {
        QTest::addColumn<bool>("afterFirstFrame");
        QTest::newRow("after the first frame") << true;
        // The second start waits for the first frame instead of starting beside.
        QTest::newRow("before the first frame") << false;
    }
    void secondStartBringsTheFirstForward()
    {
        QFETCH(bool, afterFirstFrame);
        QTemporaryDir home;
        const QString exe = m_out + QStringLiteral("/launcher_bf");
        QProcess first;
        first.setProcessEnvironment(env(home));
        first.start(exe, {});
        QVERIFY(first.waitForStarted());

        QRasterWindow cover;
        cover.setTitle(QStringLiteral("cover"));
        cover.setGeometry(0, 0, 1600, 1000);
        if (afterFirstFrame) {
            QTRY_VERIFY_WITH_TIMEOUT(mapped(QStringLiteral("Quenvale")), 30000);
            cover.show();
            cover.requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(&cover, bf::test::kPatienceMs));
            QVERIFY(!stackedAbove(QStringLiteral("Quenvale"), cover.winId()));
        } else {
            // Its socket is there before its window is shown.
            const QDir run(home.filePath(QStringLiteral("run/launcher_bf")));
            QTRY_VERIFY_WITH_TIMEOUT(!run.entryList({QStringLiteral("*.sock")}, QDir::System).isEmpty(), 30000);
        }

        QProcess second;
        second.setProcessEnvironment(env(home));
        second.start(exe, {});
        QVERIFY(second.waitForFinished(40000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(!second.readAllStandardError().contains("launcher_bf:"), "the second start reported a failure");
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(mapped(QStringLiteral("Quenvale")));
        if (afterFirstFrame) {
            QTRY_VERIFY_WITH_TIMEOUT(!cover.isActive(), bf::test::kPatienceMs);
            QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(QStringLiteral("Quenvale"), cover.winId()), bf::test::kPatienceMs);
        }
        first.kill();
        first.waitForFinished();
    }

    void foreignRuntimeFolderIsRefused()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("run/launcher_bf"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        QProcess p;
        p.setProcessEnvironment(env(home));
        p.start(m_out + QStringLiteral("/launcher_bf"), {});
        QVERIFY(p.waitForStarted());
        // It says so once and starts all the same, without the guard.
        QTRY_VERIFY_WITH_TIMEOUT(mapped(QStringLiteral("Quenvale")) || p.state() != QProcess::Running, 30000);
        QCOMPARE(p.state(), QProcess::Running);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(err.count(QStringLiteral("is not a private folder")), 1);
        QVERIFY(QDir(folder).isEmpty()); // nothing of it in a folder that others may use
        p.kill();
        p.waitForFinished();
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
