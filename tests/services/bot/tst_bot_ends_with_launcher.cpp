// No bot outlives its launcher: a stand-in launcher starts the bot (the fake
// bot, or a script bot through its interpreter line), each with a helper in
// its process group, and then ends by a termination signal (the orderly close,
// the bot stopped first) or is killed outright.
#include "support/fake_bot_harness.h"
#include "support/script_bot.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <signal.h>

using namespace bf;
using namespace bf::test;

class TstBotEndsWithLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void botEndsWithItsLauncher_data()
    {
        QTest::addColumn<bool>("script");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("orderly");
        QTest::newRow("fake bot, SIGTERM") << false << int(SIGTERM) << true;
        QTest::newRow("fake bot, SIGINT") << false << int(SIGINT) << true;
        QTest::newRow("fake bot, SIGHUP") << false << int(SIGHUP) << true;
        QTest::newRow("script bot, SIGTERM") << true << int(SIGTERM) << true;
        QTest::newRow("fake bot, SIGKILL") << false << int(SIGKILL) << false;
        QTest::newRow("script bot, SIGKILL") << true << int(SIGKILL) << false;
    }
    void botEndsWithItsLauncher()
    {
        QFETCH(bool, script);
        QFETCH(int, signal);
        QFETCH(bool, orderly);
        FakeBotHarness bot;
        QString program;
        if (script) {
            program = QDir(bot.botDir()).filePath(QStringLiteral("bot"));
            QVERIFY(writeScriptBot(program));
        } else {
            bot.writeScenario(Json{{"spawn_grandchild", true}});
            program = bot.installBundledBot();
        }

        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const BotEnvironment channel = bot.environment();
        for (auto it = channel.cbegin(); it != channel.cend(); ++it)
            environment.insert(it.key(), it.value());
        launcher.setProcessEnvironment(environment);
        launcher.start(QStringLiteral(BF_LAUNCHER_STAND_IN), {program});
        QVERIFY(launcher.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(launcher.canReadLine() || launcher.state() == QProcess::NotRunning,
                                 bf::test::kPatienceMs);
        const QByteArray line = launcher.readLine().trimmed();
        QVERIFY2(line.startsWith("bot "), line.constData());
        const qint64 botPid = line.mid(4).toLongLong();

        qint64 childPid = 0;
        if (script) {
            childPid = scriptBotChild(program);
        } else {
            const auto grandchild = bot.waitForReport("grandchild");
            QVERIFY(grandchild);
            childPid = grandchild->value("pid", qint64(0));
        }
        QVERIFY(FakeBotHarness::pidAlive(botPid) && FakeBotHarness::pidAlive(childPid));

        ::kill(pid_t(launcher.processId()), signal);
        if (orderly) {
            // Within the stop's limits: the tree kill's wait and the forced kill's.
            QVERIFY(launcher.waitForFinished(12000));
            QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
            QCOMPARE(launcher.exitCode(), 0);
            // Stopped before the launcher ended; only the reaping may lag.
            QTRY_VERIFY_WITH_TIMEOUT(!FakeBotHarness::pidAlive(botPid), 500);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!FakeBotHarness::pidAlive(botPid), bf::test::kPatienceMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!FakeBotHarness::pidAlive(childPid), bf::test::kPatienceMs);
        launcher.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TstBotEndsWithLauncher)
#include "tst_bot_ends_with_launcher.moc"
