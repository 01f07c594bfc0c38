// No bot outlives its launcher: a stand-in launcher starts the bot (the fake
// bot, or a script bot through its interpreter line), each with a helper in
// its process group, and then ends by a termination signal (the orderly close,
// the bot stopped first) or is killed outright.
#include "support/fake_bot_harness.h"
#include "support/left_over_bot.h"
#include "support/script_bot.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <signal.h>
#include <unistd.h>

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
            bot.writeScenario(Json{{"spawn_grandchild", true}, {"spawn_tree", true}});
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
        // The fake bot's child with a grandchild in the bot's group, and one
        // in a session of its own, which only the orderly close reaches.
        QList<qint64> inGroup;
        qint64 ownSession = 0;
        if (script) {
            childPid = scriptBotChild(program);
        } else {
            const auto grandchild = bot.waitForReport("grandchild");
            QVERIFY(grandchild);
            childPid = grandchild->value("pid", qint64(0));
            for (const char *role : {"child", "grandchild", "setsid grandchild"}) {
                const auto member = bot.waitForReport("tree", bf::test::kPatienceMs, [role](const Json &line) {
                    return line.value("role", "") == role;
                });
                QVERIFY2(member, role);
                if (std::string(role) == "setsid grandchild")
                    ownSession = member->value("pid", qint64(0));
                else
                    inGroup.append(member->value("pid", qint64(0)));
            }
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
        for (qint64 pid : inGroup)
            QTRY_VERIFY_WITH_TIMEOUT(!FakeBotHarness::pidAlive(pid), bf::test::kPatienceMs);
        if (orderly && ownSession)
            QTRY_VERIFY_WITH_TIMEOUT(!FakeBotHarness::pidAlive(ownSession), bf::test::kPatienceMs);
        launcher.waitForFinished();
    }

    // A bot that an earlier launcher left running in a session of its own,
    // taken over: a hard kill of the launcher that took it still ends its group.
    void adoptedBotOfAnotherSessionEndsWithItsLauncher()
    {
        FakeBotHarness bot;
        LeftOverBot earlier(bot, false, {}, true);
        QVERIFY(earlier.running());
        QCOMPARE(qint64(::getsid(pid_t(earlier.pid))), earlier.pid);

        QProcess launcher;
        launcher.start(QStringLiteral(BF_LAUNCHER_STAND_IN), {QStringLiteral("--adopt"), earlier.program});
        QVERIFY(launcher.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(launcher.canReadLine() || launcher.state() == QProcess::NotRunning,
                                 bf::test::kPatienceMs);
        QCOMPARE(launcher.readLine().trimmed(), QByteArray("bot ") + QByteArray::number(earlier.pid));

        ::kill(pid_t(launcher.processId()), SIGKILL);
        QVERIFY(launcher.waitForFinished(bf::test::kPatienceMs));
        QTRY_VERIFY_WITH_TIMEOUT(!FakeBotHarness::pidAlive(earlier.pid), bf::test::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!FakeBotHarness::pidAlive(earlier.childPid), bf::test::kPatienceMs);
    }
};

QTEST_GUILESS_MAIN(TstBotEndsWithLauncher)
#include "tst_bot_ends_with_launcher.moc"
