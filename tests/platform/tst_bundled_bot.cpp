// Which running processes are the installation's bundled bot, a native one and
// a script run through its interpreter line, as the channel's peer check and
// the stop before a bot folder swap see them.
#include "support/coro_test.h"

#include "platform/bundled_bot.h"
#include "platform/stray_bot_stop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace bf;
using namespace bf::platform;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Writes a ready mark to its last argument, then sleeps.
const QByteArray kScriptBot = "#!/usr/bin/env python3\n"
                              "import sys, time\n"
                              "open(sys.argv[-1], 'w').write('ready')\n"
                              "time.sleep(60)\n";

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
            if (!QDir().mkpath(QFileInfo(path).path()))
                return false;
            if (script) {
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(kScriptBot) != kScriptBot.size())
                    return false;
                file.close();
            } else if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), path)) {
                return false;
            }
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return true;
    }
};

// Starts a program and waits until it runs what it was given (a script bot
// first runs its interpreter line's program).
std::unique_ptr<QProcess> run(const QString &program, QStringList arguments, const QString &mark)
{
    auto process = std::make_unique<QProcess>();
    if (!mark.isEmpty())
        arguments << mark;
    else
        arguments << QStringLiteral("60");
    process->start(program, arguments);
    if (!process->waitForStarted())
        return nullptr;
    if (!mark.isEmpty()) {
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(mark) && timer.elapsed() < 10000)
            QTest::qWait(20);
        if (!QFile::exists(mark))
            return nullptr;
    }
    return process;
}

} // namespace

class TstBundledBot : public QObject {
    Q_OBJECT

    QString m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));

    // How a process is started: "bot" (our bot/bot), "copy" (the same file in
    // another folder), "interpreter" (python3 -u bot/bot), "another script"
    // (python3 runs another script with our bot's path as its argument).
    std::unique_ptr<QProcess> start(const Installations &at, const QString &how, bool script, const QString &mark)
    {
        const QString m = script ? mark : QString();
        if (how == QLatin1String("bot"))
            return run(at.ours(), {}, m);
        if (how == QLatin1String("copy"))
            return run(at.other(), {}, m);
        if (how == QLatin1String("interpreter"))
            return run(m_python, {QStringLiteral("-u"), at.ours()}, mark);
        return run(m_python, {at.other(), at.ours()}, mark);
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
    void identityOfRunningProcesses()
    {
        QFETCH(bool, script);
        QFETCH(QString, how);
        QFETCH(bool, isTheBot);
        Installations at;
        QVERIFY(at.install(script));
        const auto process = start(at, how, script, at.dir.filePath(QStringLiteral("ready")));
        QVERIFY(process);
        const qint64 pid = process->processId();
        QCOMPARE(processIsBundledBot(pid, fsPath(at.ours())), isTheBot);
        const std::vector<std::int64_t> found = bundledBotProcesses(fsPath(at.ours()));
        QCOMPARE(found, isTheBot ? std::vector<std::int64_t>{pid} : std::vector<std::int64_t>{});
    }

    // Before the folder is replaced: our bot postpones it and keeps running;
    // anything else that is not started from the folder is left alone.
    void strayStopPostponesForOurBotOnly_data() { identityOfRunningProcesses_data(); }
    void strayStopPostponesForOurBotOnly()
    {
        QFETCH(bool, script);
        QFETCH(QString, how);
        QFETCH(bool, isTheBot);
        Installations at;
        QVERIFY(at.install(script));
        const auto process = start(at, how, script, at.dir.filePath(QStringLiteral("ready")));
        QVERIFY(process);
        QCOMPARE(test::await(stopStrayBotProcesses(at.ourFolder(), std::chrono::seconds(5))), isTheBot);
        QTest::qWait(50);
        QCOMPARE(process->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TstBundledBot)
#include "tst_bundled_bot.moc"
