// A program run within one time limit for its start and its end together.
#include "platform/process_within.h"

#include "support/coro_test.h"

#include <QtTest>

#include <unistd.h>

using namespace bf;
using namespace std::chrono_literals;

// Each row runs one program through runProcessWithin and expects either its output or the start of
// an exception text, not both: a row with an error has an empty output.
class TstProcessWithin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startAndEndShareOneLimit_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("limitMs");
        // How long the program takes to start (its exec is held back).
        QTest::addColumn<int>("startMs");
        QTest::addColumn<QByteArray>("output");
        // Compared as a prefix: the last row ends after the colon because the reason that follows
        // comes from the system.
        QTest::addColumn<QString>("error");
        QTest::newRow("ends in time") << "/bin/sh" << QStringList{"-c", "echo BF_BOT_RUNNING"} << 20000 << 0
                                      << QByteArray("BF_BOT_RUNNING\n") << QString();
        QTest::newRow("ends too late") << "/bin/sh" << QStringList{"-c", "sleep 3; echo late"} << 2000 << 0
                                       << QByteArray() << "/bin/sh не ответил за 2 с";
        // A slow start and a run that each fit the limit, but not both.
        QTest::newRow("starts slowly") << "/bin/sh" << QStringList{"-c", "sleep 1.5; echo late"} << 3000 << 2000
                                       << QByteArray() << "/bin/sh не ответил за 3 с";
        QTest::newRow("does not start") << "/nonexistent/powershell.exe" << QStringList() << 3000 << 0 << QByteArray()
                                        << "/nonexistent/powershell.exe не запущен: ";
    }
    void startAndEndShareOneLimit()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, limitMs);
        QFETCH(int, startMs);
        QFETCH(QByteArray, output);
        QFETCH(QString, error);
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        // The modifier runs in the child between fork and exec, so the sleep counts as start time:
        // 2000 * 1000 is 2 s, and with the script's 1.5 s makes 3.5 s against a limit of 3 s.
        if (startMs > 0)
            process.setChildProcessModifier([startMs] { ::usleep(useconds_t(startMs) * 1000); });
        QByteArray got;
        QString thrown;
        try {
            got = test::await(platform::runProcessWithin(process, std::chrono::milliseconds(limitMs)), 60000);
        } catch (const std::runtime_error &e) {
            thrown = QString::fromUtf8(e.what());
        }
        QCOMPARE(got, output);
        // An empty error needs its own branch: startsWith("") is true for any text and would let
        // an unexpected exception pass.
        QVERIFY2(error.isEmpty() ? thrown.isEmpty() : thrown.startsWith(error), qPrintable(thrown));
        // Holds for the timed-out rows too: the call may not return while its program still runs.
        QCOMPARE(process.state(), QProcess::NotRunning);
    }
};

QTEST_GUILESS_MAIN(TstProcessWithin)
#include "tst_process_within.moc"
