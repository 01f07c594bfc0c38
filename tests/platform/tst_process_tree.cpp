// The process tree kill of this system: a child started as the leader of its
// own group is killed with everything it started.
#include "platform/environment_allow_list.h"
#include "platform/linux/keeper_link.h"
#include "platform/process_tree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {
bool alive(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}
} // namespace

class TstProcessTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killsTheWholeGroup();
    void killOfNoProcessFails();
    void childOfAnotherThreadKeepsItsStatus();
    void reportedExitCode_data();
    void reportedExitCode();
    void botPaths();
    void watchingKeeperWaitsForALateMark();
};

void TstProcessTree::killsTheWholeGroup()
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("child.pid"));
    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    // A child of the child, as a bot's helper process would be.
    shell.setArguments({QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $! > '%1'; wait").arg(pidFile)});
    bf::platform::prepareProcessTree(shell);
    shell.start();
    QVERIFY(shell.waitForStarted());
    const qint64 root = QCoro::waitFor(bf::platform::startedProgram(&shell)).pid;
    QVERIFY(root > 0);
    QTRY_VERIFY(QFile::exists(pidFile) && QFileInfo(pidFile).size() > 0);
    QFile f(pidFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const qint64 grandchild = f.readAll().trimmed().toLongLong();
    QCOMPARE(qint64(::getpgid(pid_t(grandchild))), root);
    QVERIFY(::getpgid(pid_t(root)) != ::getpgrp()); // not in the launcher's group

    QVERIFY(QCoro::waitFor(bf::platform::killProcessTree(root)));
    QVERIFY(shell.waitForFinished(bf::test::kPatienceMs));
    QTRY_VERIFY(!alive(grandchild));
    QVERIFY(alive(::getpid())); // the launcher itself is untouched
}

void TstProcessTree::killOfNoProcessFails() { QVERIFY(!QCoro::waitFor(bf::platform::killProcessTree(0))); }

// A library may fork a child on a thread of its own and wait for it there
// (GLib does for the session bus): while a bot runs, nothing else reaps it.
void TstProcessTree::childOfAnotherThreadKeepsItsStatus()
{
    QProcess bot;
    bot.setProgram(QStringLiteral("/bin/sleep"));
    bot.setArguments({QStringLiteral("60")});
    bf::platform::prepareProcessTree(bot);
    bot.start();
    QVERIFY(bot.waitForStarted());
    QVERIFY(QCoro::waitFor(bf::platform::startedProgram(&bot)).pid > 0);

    std::atomic<pid_t> child{0};
    std::atomic<bool> reap{false};
    int status = -1;
    pid_t waited = 0;
    std::thread library([&] {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(7);
        child = pid;
        while (!reap)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        waited = ::waitpid(pid, &status, 0);
    });
    QTRY_VERIFY(child != 0);
    // Ended and not reaped, while the event loop runs on.
    QTRY_VERIFY(!alive(child));
    QTest::qWait(200);
    reap = true;
    library.join();
    QCOMPARE(waited, child.load());
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 7);

    QVERIFY(QCoro::waitFor(bf::platform::killProcessTree(QCoro::waitFor(bf::platform::startedProgram(&bot)).pid)));
    QVERIFY(bot.waitForFinished(bf::test::kPatienceMs));
}

void TstProcessTree::reportedExitCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<int>("reported");
    QTest::newRow("clean") << 0 << false << 0;
    QTest::newRow("code 3") << 3 << false << 3;
    QTest::newRow("SIGKILL") << SIGKILL << true << 137;
    QTest::newRow("SIGSEGV") << SIGSEGV << true << 139;
}

void TstProcessTree::reportedExitCode()
{
    QFETCH(int, code);
    QFETCH(bool, crashed);
    QFETCH(int, reported);
    QCOMPARE(bf::platform::reportedExitCode(code, crashed ? QProcess::CrashExit : QProcess::NormalExit), reported);
}

void TstProcessTree::botPaths()
{
    QCOMPARE(bf::platform::bundledBotPath(QStringLiteral("/opt/q")), QStringLiteral("/opt/q/bot/bot"));
    QCOMPARE(bf::platform::venvPythonPath(QStringLiteral("/dev/BOT_BF")),
             QStringLiteral("/dev/BOT_BF/.venv/bin/python"));
}

// The launcher writes the mark of a left-over bot's tree on the link after
// the keeper has started; a slow launcher writes it after the keeper first
// reads. The late line is the mark, never a word to end the tree: the bot runs
// on until it is told to stop.
void TstProcessTree::watchingKeeperWaitsForALateMark()
{
    QProcess bot;
    bot.setChildProcessModifier([] { ::setpgid(0, 0); });
    bot.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    QVERIFY(bot.waitForStarted());
    const qint64 pid = bot.processId();
    const int handle = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    QVERIFY(handle >= 0);

    QProcess keeper;
    auto *link = bf::platform::KeeperLink::create(&keeper);
    QVERIFY(link);
    const int keeperEnd = link->keeperEnd();
    keeper.setProgram(bf::platform::keeperProgram());
    keeper.setArguments(link->linkArguments()
                        + QStringList{QStringLiteral("--watch"), QString::number(pid), QStringLiteral("--pidfd"),
                                      QString::number(handle)});
    keeper.setChildProcessModifier([keeperEnd, handle] {
        ::fcntl(keeperEnd, F_SETFD, 0);
        ::fcntl(handle, F_SETFD, 0);
    });
    keeper.start(QIODevice::ReadOnly);
    QVERIFY(keeper.waitForStarted());
    link->keeperStarted();
    ::close(handle);
    QTest::qWait(300);
    link->send("mark BF_WS_TOKEN=late\n");
    QVERIFY(!bot.waitForFinished(500));
    QVERIFY(alive(pid));

    link->endTree();
    QVERIFY(bot.waitForFinished(bf::test::kPatienceMs));
    QCOMPARE(bot.exitStatus(), QProcess::CrashExit);
    QVERIFY(keeper.waitForFinished(bf::test::kPatienceMs));
}

QTEST_GUILESS_MAIN(TstProcessTree)
#include "tst_process_tree.moc"
