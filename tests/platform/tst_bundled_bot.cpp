// Which running processes are the installation's bundled bot, a native one and
// a script run through its interpreter line, as the channel's peer check and
// the stop before a bot folder swap see them.
#include "support/coro_test.h"
#include "support/script_bot.h"

#include "platform/bundled_bot.h"
#include "platform/linux/proc_text.h"
#include "platform/process_tree.h"
#include "platform/stray_bot_stop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>

using namespace bf;
using namespace bf::platform;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

std::filesystem::path fsPath(const QString &path) { return QFile::encodeName(path).toStdString(); }

// An installation (bot/bot in a folder) and a second folder with the same file.
struct Installations {
    QTemporaryDir dir;
    QString ours() const { return dir.filePath(QStringLiteral("ours/bot/bot")); }
    QString other() const { return dir.filePath(QStringLiteral("other/bot/bot")); }
    QString ourFolder() const { return dir.filePath(QStringLiteral("ours/bot")); }

    bool install(bool script)
    {
        for (const QString &path : {ours(), other()}) {
            if (script) {
                if (!test::writeScriptBot(path))
                    return false;
                continue;
            }
            if (!QDir().mkpath(QFileInfo(path).path())
                || !QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), path))
                return false;
        }
        return true;
    }
};

// Starts a program and waits until it runs what it was given: a script bot
// first runs its interpreter line's program, and is running once it has
// written its child's id.
std::unique_ptr<QProcess> run(const QString &program, const QStringList &arguments, const QString &script)
{
    auto process = std::make_unique<QProcess>();
    // Its own group, so that the test ends the script's child with it.
    prepareProcessTree(*process);
    process->start(program, script.isEmpty() ? QStringList{QStringLiteral("60")} : arguments);
    if (!process->waitForStarted() || (!script.isEmpty() && test::scriptBotChild(script) == 0))
        return nullptr;
    return process;
}

} // namespace

class TstBundledBot : public QObject {
    Q_OBJECT

    QString m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));

    // How a process is started: "bot" (our bot/bot), "copy" (the same file in
    // another folder), "interpreter" (python3 -u bot/bot), "another script"
    // (python3 runs another script with our bot's path as its argument).
    std::unique_ptr<QProcess> start(const Installations &at, const QString &how, bool script)
    {
        if (how == QLatin1String("bot"))
            return run(at.ours(), {}, script ? at.ours() : QString());
        if (how == QLatin1String("copy"))
            return run(at.other(), {}, script ? at.other() : QString());
        if (how == QLatin1String("interpreter"))
            return run(m_python, {QStringLiteral("-u"), at.ours()}, at.ours());
        return run(m_python, {at.other(), at.ours()}, at.other());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (m_python.isEmpty())
            QSKIP("python3 is not installed");
    }

    void scriptArguments_data()
    {
        QTest::addColumn<std::vector<std::string>>("commandLine");
        QTest::addColumn<QString>("script");
        using V = std::vector<std::string>;
        QTest::newRow("interpreter line") << V{"python3", "/opt/q/bot/bot", "x"} << "/opt/q/bot/bot";
        QTest::newRow("options first") << V{"python3", "-u", "-X", "dev", "bot/bot"} << "bot/bot";
        QTest::newRow("end of options") << V{"python3", "-u", "--", "-odd"} << "-odd";
        QTest::newRow("inline code") << V{"python3", "-c", "print(1)", "/opt/q/bot/bot"} << "";
        QTest::newRow("module") << V{"python3", "-m", "bot", "/opt/q/bot/bot"} << "";
        QTest::newRow("no argument") << V{"python3"} << "";
        QTest::newRow("nothing") << V{} << "";
    }
    void scriptArguments()
    {
        QFETCH(std::vector<std::string>, commandLine);
        QFETCH(QString, script);
        QCOMPARE(QString::fromStdString(scriptArgument(commandLine)), script);
    }

    // The search runs on a worker thread over processes that may end while
    // they are read: a read error is an end of the text, never a throw.
    void procFilesAreReadWithoutThrowing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("holds");
        QTest::newRow("own command line") << "/proc/self/cmdline" << true << "tst_bundled_bot";
        QTest::newRow("gone") << "/proc/999999999/cmdline" << false << "";
        // Reading from offset 0 of the own memory fails with EIO, as a read of
        // a process that has just gone fails.
        QTest::newRow("read error") << "/proc/self/mem" << true << "";
    }
    void procFilesAreReadWithoutThrowing()
    {
        QFETCH(QString, path);
        QFETCH(bool, opens);
        QFETCH(QString, holds);
        const std::optional<std::string> text = readProcText(path.toStdString());
        QCOMPARE(text.has_value(), opens);
        if (text)
            QVERIFY(QString::fromStdString(*text).contains(holds));
    }

    void identityOfRunningProcesses_data()
    {
        QTest::addColumn<bool>("script");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("isTheBot");
        QTest::newRow("native bot") << false << "bot" << true;
        QTest::newRow("native copy in another folder") << false << "copy" << false;
        QTest::newRow("script bot") << true << "bot" << true;
        QTest::newRow("script bot through its interpreter") << true << "interpreter" << true;
        QTest::newRow("script copy in another folder") << true << "copy" << false;
        QTest::newRow("interpreter running another script") << true << "another script" << false;
    }
    // The peer check's identity, and the stop before the folder is replaced:
    // our bot postpones it and keeps running; anything else not started from
    // the folder is left alone.
    void identityOfRunningProcesses()
    {
        QFETCH(bool, script);
        QFETCH(QString, how);
        QFETCH(bool, isTheBot);
        Installations at;
        QVERIFY(at.install(script));
        const auto process = start(at, how, script);
        QVERIFY(process);
        const qint64 pid = process->processId();
        QCOMPARE(processIsBundledBot(pid, fsPath(at.ours())), isTheBot);
        const std::vector<std::int64_t> found = bundledBotProcesses(fsPath(at.ours()));
        QCOMPARE(found, isTheBot ? std::vector<std::int64_t>{pid} : std::vector<std::int64_t>{});

        QCOMPARE(test::await(stopStrayBotProcesses(at.ourFolder(), std::chrono::seconds(5))), isTheBot);
        QTest::qWait(50);
        QCOMPARE(process->state(), QProcess::Running);
        ::kill(-pid_t(pid), SIGKILL);
    }
};

QTEST_GUILESS_MAIN(TstBundledBot)
#include "tst_bundled_bot.moc"
