// No bot outlives its launcher: a stand-in launcher starts the bot (the fake
// bot, or a script bot through its interpreter line), each with a helper in
// its process group, and then ends by a termination signal (the orderly close,
// the bot stopped first) or is killed outright.
#include "support/fake_bot_harness.h"
#include "support/left_over_bot.h"
#include "support/script_bot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bf;
using namespace bf::test;

namespace {

// A bot whose tree leaves its reach every way it can: a grandchild in a session
// of its own, an orphan (its parent gone), a nohup member, a chain that forks
// and ends every millisecond, and enough sleepers that ending them all takes a
// while. Each inherits the entry that the test looks for.
const QByteArray kLeavingTree = "#!/bin/sh\n"
                                "/usr/bin/setsid /bin/sleep 1000 &\n"
                                "/bin/sh -c '/bin/sleep 1000 &'\n"
                                "/usr/bin/nohup /bin/sleep 1000 >/dev/null 2>&1 &\n"
                                "/usr/bin/python3 -c 'import os, time\n"
                                "for i in range(100000):\n"
                                "    time.sleep(0.0002)\n"
                                "    if os.fork(): os._exit(0)' &\n"
                                "for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do\n"
                                "    /bin/sleep 1000 &\n"
                                "done\n"
                                "wait\n";
// The bot itself, the three members, the chain's current hop and the sleepers.
constexpr int kLeavingTreeSize = 25;

// Starts the bot given as its argument in a session of its own, as a launcher
// started from another terminal leaves it, and reaps what its tree leaves
// until nothing is left: the orphans of a tree that no keeper owns go to it,
// not to the system's first process, which may not reap them.
const QByteArray kReaper = "import ctypes, os, sys\n"
                           "ctypes.CDLL(None).prctl(36, 1, 0, 0, 0)\n"
                           "if os.fork() == 0:\n"
                           "    os.setsid()\n"
                           "    os.execv(sys.argv[1], [sys.argv[1]])\n"
                           "while True:\n"
                           "    try:\n"
                           "        os.wait()\n"
                           "    except ChildProcessError:\n"
                           "        break\n";

char stateOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray text = stat.readAll();
    const qsizetype at = text.lastIndexOf(')') + 2;
    return at > 1 && at < text.size() ? text.at(at) : '?';
}

struct TreeProcess {
    qint64 pid;
    char state;
};

// This user's live processes whose environment holds `mark`. Only the test's
// own processes carry it, so only they are ever signalled.
QList<TreeProcess> treeProcesses(const QByteArray &mark)
{
    QList<TreeProcess> found;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent *entry = ::readdir(proc)) {
        bool ok = false;
        const qint64 pid = QByteArray(entry->d_name).toLongLong(&ok);
        struct stat st {};
        const QByteArray folder = "/proc/" + QByteArray(entry->d_name);
        if (!ok || pid <= 0 || ::stat(folder.constData(), &st) != 0 || st.st_uid != ::geteuid())
            continue;
        QFile environ(QString::fromLatin1(folder + "/environ"));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(mark))
            continue;
        const char state = stateOf(pid);
        if (state != 'Z' && state != 'X' && state != '?')
            found.append({pid, state});
    }
    ::closedir(proc);
    return found;
}

QString describe(const QList<TreeProcess> &processes)
{
    QStringList parts;
    for (const TreeProcess &process : processes)
        parts.append(QStringLiteral("%1 %2").arg(process.pid).arg(QLatin1Char(process.state)));
    return parts.join(QStringLiteral(", "));
}

// Kills what is left of a tree, whatever the test's outcome.
struct TreeCleanup {
    QByteArray mark;
    ~TreeCleanup()
    {
        for (int round = 0; round < 50; ++round) {
            const QList<TreeProcess> left = treeProcesses(mark);
            if (left.isEmpty())
                return;
            for (const TreeProcess &process : left)
                ::kill(pid_t(process.pid), SIGKILL);
            QTest::qWait(20);
        }
    }
};

QByteArray newTreeMark()
{
    static int made = 0;
    return "BF_TEST_TREE=" + QByteArray::number(QCoreApplication::applicationPid()) + "-" + QByteArray::number(++made);
}

bool waitForLine(QProcess &process)
{
    return QTest::qWaitFor([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; },
                           bf::test::kPatienceMs);
}

} // namespace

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

    // However the launcher ends, no process of the bot's tree lives on, and
    // none is left stopped.
    void treeEndsWithTheLauncher_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("adopted"); // left running in a session of its own by an earlier launcher
        QTest::newRow("SIGKILL") << "kill" << false;
        QTest::newRow("SIGKILL during a stop") << "kill in stop" << false;
        QTest::newRow("SIGKILL during a launch") << "kill in launch" << false;
        QTest::newRow("SIGTERM") << "term" << false;
        QTest::newRow("window close") << "close" << false;
        QTest::newRow("adopted, SIGKILL") << "kill" << true;
        QTest::newRow("adopted, SIGKILL during a stop") << "kill in stop" << true;
        QTest::newRow("adopted, window close") << "close" << true;
    }
    void treeEndsWithTheLauncher()
    {
        QFETCH(QString, end);
        QFETCH(bool, adopted);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("bot"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly) && script.write(kLeavingTree) == kLeavingTree.size());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        TreeCleanup cleanup{newTreeMark()};
        const QByteArray &mark = cleanup.mark;

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(mark.left(mark.indexOf('='))),
                           QString::fromLatin1(mark.mid(mark.indexOf('=') + 1)));
        QProcess earlier;
        if (adopted) {
            earlier.setProcessEnvironment(environment);
            earlier.start(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral("-c"), QString::fromLatin1(kReaper), program});
            QVERIFY(earlier.waitForStarted());
            QVERIFY(
                QTest::qWaitFor([&] { return treeProcesses(mark).size() >= kLeavingTreeSize; }, bf::test::kPatienceMs));
        }
        QProcess launcher;
        launcher.setProcessEnvironment(adopted ? QProcessEnvironment::systemEnvironment() : environment);
        launcher.start(QStringLiteral(BF_LAUNCHER_STAND_IN),
                       adopted ? QStringList{QStringLiteral("--adopt"), program} : QStringList{program});
        QVERIFY(launcher.waitForStarted());
        QVERIFY(waitForLine(launcher));
        const QByteArray line = launcher.readLine().trimmed();
        QVERIFY2(line.startsWith("bot "), line.constData());
        const qint64 botPid = line.mid(4).toLongLong();
        const pid_t launcherPid = pid_t(launcher.processId());

        if (end == QLatin1String("kill in launch")) {
            // While the tree is still forming.
            QVERIFY(QTest::qWaitFor([&] { return treeProcesses(mark).size() >= 2; }, bf::test::kPatienceMs));
            ::kill(launcherPid, SIGKILL);
        } else {
            QVERIFY2(QTest::qWaitFor([&] { return treeProcesses(mark).size() >= kLeavingTreeSize; },
                                     bf::test::kPatienceMs),
                     qPrintable(describe(treeProcesses(mark))));
            if (end == QLatin1String("kill")) {
                ::kill(launcherPid, SIGKILL);
            } else if (end == QLatin1String("kill in stop")) {
                const QList<TreeProcess> tree = treeProcesses(mark);
                ::kill(launcherPid, SIGTERM);
                // As soon as the stop has stopped a member, or has ended. The
                // launcher is not reaped meanwhile (the event loop waits), so
                // its id stays its own.
                QDeadlineTimer patience(bf::test::kPatienceMs);
                while (!patience.hasExpired() && stateOf(launcherPid) != 'Z'
                       && std::none_of(tree.begin(), tree.end(),
                                       [](const TreeProcess &process) { return stateOf(process.pid) == 'T'; })) {
                }
                ::kill(launcherPid, SIGKILL);
            } else if (end == QLatin1String("term")) {
                ::kill(launcherPid, SIGTERM);
            } else {
                launcher.write("close\n");
            }
        }
        QVERIFY(launcher.state() == QProcess::NotRunning || launcher.waitForFinished(bf::test::kPatienceMs));
        if (end == QLatin1String("term") || end == QLatin1String("close")) {
            QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
            QCOMPARE(launcher.exitCode(), 0);
        }
        QVERIFY2(QTest::qWaitFor([&] { return treeProcesses(mark).isEmpty(); }, bf::test::kPatienceMs),
                 qPrintable(describe(treeProcesses(mark))));
        QVERIFY(!FakeBotHarness::pidAlive(botPid));
        // Nothing comes back: no hop of the chain was left to go on.
        QTest::qWait(100);
        QVERIFY2(treeProcesses(mark).isEmpty(), qPrintable(describe(treeProcesses(mark))));
    }

    // A launcher whose keeper is missing or cannot run says so once and still
    // runs its bot, which its stop ends with its group.
    void withoutAKeeperTheBotStillRuns_data()
    {
        QTest::addColumn<QByteArray>("keeper"); // the file beside the launcher; empty for none
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cannot run") << QByteArray("#!/bin/sh\nexit 1\n");
    }
    void withoutAKeeperTheBotStillRuns()
    {
        QFETCH(QByteArray, keeper);
        QTemporaryDir dir;
        const QString launcherCopy = dir.filePath(QStringLiteral("launcher_stand_in"));
        QVERIFY(QFile::copy(QStringLiteral(BF_LAUNCHER_STAND_IN), launcherCopy));
        if (!keeper.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("bot_keeper")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(keeper) == keeper.size());
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        FakeBotHarness bot;
        const QString program = QDir(bot.botDir()).filePath(QStringLiteral("bot"));
        QVERIFY(writeScriptBot(program));

        QProcess launcher;
        launcher.start(launcherCopy, {program});
        QVERIFY(launcher.waitForStarted());
        QVERIFY(waitForLine(launcher));
        const QByteArray line = launcher.readLine().trimmed();
        QVERIFY2(line.startsWith("bot "), line.constData());
        const qint64 botPid = line.mid(4).toLongLong();
        const qint64 childPid = scriptBotChild(program);
        QVERIFY(FakeBotHarness::pidAlive(botPid) && FakeBotHarness::pidAlive(childPid));

        ::kill(pid_t(launcher.processId()), SIGTERM);
        QVERIFY(launcher.waitForFinished(bf::test::kPatienceMs));
        QCOMPARE(launcher.exitCode(), 0);
        QVERIFY(!FakeBotHarness::pidAlive(botPid));
        QTRY_VERIFY(!FakeBotHarness::pidAlive(childPid));
        const QString console = QString::fromUtf8(launcher.readAllStandardError());
        QCOMPARE(console.count(QStringLiteral("Сторож процессов бота")), 1);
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
