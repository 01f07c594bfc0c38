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

#include <unistd.h>

#include <memory>

#include <signal.h>

using namespace bf;
using namespace bf::platform;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// One folder with each kind of bot file: a script bundled bot (interpreter
// line "/usr/bin/env python3"), a native bundled bot, and a development
// folder's main_ws.py.
struct BotFiles {
    QTemporaryDir dir;
    QString script() const { return dir.filePath(QStringLiteral("script/bot/bot")); }
    QString native() const { return dir.filePath(QStringLiteral("native/bot/bot")); }
    QString development() const { return dir.filePath(QStringLiteral("BOT_BF/main_ws.py")); }

    bool write()
    {
        if (!test::writeScriptBot(script()) || !QDir().mkpath(QFileInfo(native()).path())
            || !QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), native())
            || !QDir().mkpath(QFileInfo(development()).path()))
            return false;
        QFile main(development());
        return main.open(QIODevice::WriteOnly) && main.write("import time\ntime.sleep(60)\n") > 0;
    }
};

} // namespace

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
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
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
        if (how == QLatin1String("viewer")) {
            auto viewer = std::make_unique<QProcess>();
            viewer->setChildProcessModifier([] { ::setpgid(0, 0); });
            viewer->start(QStandardPaths::findExecutable(QStringLiteral("tail")), {QStringLiteral("-f"), at.ours()});
            return viewer->waitForStarted() ? std::move(viewer) : nullptr;
        }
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

    // The identity rule over what a process shows: its program, its command
    // line and its working folder ("BOT" is the bot file itself, a name the
    // program of that name on this system's path).
    void identityRule_data()
    {
        QTest::addColumn<QString>("bot"); // script, native, development
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<QString>("workDir"); // within the bot's folder
        QTest::addColumn<bool>("isTheBot");
        const QString b = QStringLiteral("bot/bot");
        QTest::newRow("bot/bot itself") << "native"
                                        << "BOT" << QStringList{b} << ".." << true;
        QTest::newRow("python3 bot/bot") << "script"
                                         << "python3" << QStringList{"python3", b} << ".." << true;
        QTest::newRow("python3 main_ws.py in the development folder")
            << "development"
            << "python3" << QStringList{"python3", "main_ws.py"} << "." << true;
        QTest::newRow("tail -f bot/bot") << "script"
                                         << "tail" << QStringList{"tail", "-f", b} << ".." << false;
        QTest::newRow("tail -f of a native bot") << "native"
                                                 << "tail" << QStringList{"tail", "-f", b} << ".." << false;
        QTest::newRow("less bot/bot") << "native"
                                      << "less" << QStringList{"less", b} << ".." << false;
        QTest::newRow("gdb --args bot/bot") << "native"
                                            << "gdb" << QStringList{"gdb", "--args", b} << ".." << false;
        QTest::newRow("strace bot/bot") << "script"
                                        << "strace" << QStringList{"strace", b} << ".." << false;
        QTest::newRow("valgrind ./bot/bot") << "native"
                                            << "valgrind" << QStringList{"valgrind", "./" + b} << ".." << false;
        QTest::newRow("sh -c 'exec bot/bot' before its exec")
            << "native"
            << "sh" << QStringList{"sh", "-c", "exec " + b} << ".." << false;
        QTest::newRow("python3 of a native bot") << "native"
                                                 << "python3" << QStringList{"python3", b} << ".." << false;
        QTest::newRow("tail -f main_ws.py") << "development"
                                            << "tail" << QStringList{"tail", "-f", "main_ws.py"} << "." << false;
        QTest::newRow("python3 main_ws.py of another folder")
            << "development"
            << "python3" << QStringList{"python3", "main_ws.py"} << "/tmp" << false;
        QTest::newRow("sh running main_ws.py") << "development"
                                               << "sh" << QStringList{"sh", "main_ws.py"} << "." << false;
    }
    void identityRule()
    {
        QFETCH(QString, bot);
        QFETCH(QString, program);
        QFETCH(QStringList, commandLine);
        QFETCH(QString, workDir);
        QFETCH(bool, isTheBot);
        BotFiles files;
        QVERIFY(files.write());
        const QString file = bot == QLatin1String("script") ? files.script()
            : bot == QLatin1String("native")                ? files.native()
                                                            : files.development();
        const QString folder = QFileInfo(file).path();
        QString exe = program == QLatin1String("BOT") ? file : QStandardPaths::findExecutable(program);
        if (exe.isEmpty())
            exe = QStringLiteral("/usr/bin/") + program; // not installed: the rule still judges its name
        ProcessView view;
        view.program = fsPath(exe);
        for (const QString &argument : commandLine)
            view.commandLine.push_back(argument.toStdString());
        view.workDir = fsPath(workDir.startsWith(QLatin1Char('/')) ? workDir : QDir(folder).filePath(workDir));
        view.searchPath = qEnvironmentVariable("PATH").toStdString();
        QCOMPARE(viewIsBot(view, BotFile{fsPath(file), bot == QLatin1String("development")}), isTheBot);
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
        QTest::newRow("tail -f of a script bot") << true << "viewer" << false;
        QTest::newRow("tail -f of a native bot") << false << "viewer" << false;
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
