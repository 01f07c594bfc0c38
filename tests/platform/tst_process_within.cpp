// A program run within one time limit for its start and its end together.
#include "platform/process_within.h"

#include "support/coro_test.h"

#include <QtTest>

using namespace bf;
using namespace std::chrono_literals;

class TstProcessWithin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startAndEndShareOneLimit_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("ends in time") << "/bin/sh" << QStringList{"-c", "echo BF_BOT_RUNNING"} << 20000
                                      << QByteArray("BF_BOT_RUNNING\n") << QString();
        // Longer than the limit, shorter than the limit counted twice.
        QTest::newRow("ends too late") << "/bin/sh" << QStringList{"-c", "sleep 3; echo late"} << 2000 << QByteArray()
                                       << "/bin/sh не ответил за 2 с";
        QTest::newRow("does not start") << "/nonexistent/powershell.exe" << QStringList() << 3000 << QByteArray()
                                        << "/nonexistent/powershell.exe не запущен: ";
    }
    void startAndEndShareOneLimit()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, limitMs);
        QFETCH(QByteArray, output);
        QFETCH(QString, error);
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        QByteArray got;
        QString thrown;
        try {
            got = test::await(platform::runProcessWithin(process, std::chrono::milliseconds(limitMs)), 60000);
        } catch (const std::runtime_error &e) {
            thrown = QString::fromUtf8(e.what());
        }
        QCOMPARE(got, output);
        QVERIFY2(error.isEmpty() ? thrown.isEmpty() : thrown.startsWith(error), qPrintable(thrown));
        QCOMPARE(process.state(), QProcess::NotRunning);
    }
};

QTEST_GUILESS_MAIN(TstProcessWithin)
#include "tst_process_within.moc"
