#include "left_over_bot.h"

#include "script_bot.h"

#include <QCoreApplication>
#include <QDir>

#include <signal.h>
#include <unistd.h>

namespace bf::test {

LeftOverBot::LeftOverBot(FakeBotHarness &bot, bool script, const QString &scriptFolder, bool ownSession)
{
    const QString dir = script && !scriptFolder.isEmpty() ? scriptFolder : bot.botDir();
    if (script) {
        program = QDir(dir).filePath(QStringLiteral("bot"));
        writeScriptBot(program);
    } else {
        bot.writeScenario(Json{{"spawn_grandchild", true}});
        program = bot.installBundledBot();
    }
    QProcessEnvironment env;
    const BotEnvironment channel = bot.environment();
    for (auto it = channel.cbegin(); it != channel.cend(); ++it)
        env.insert(it.key(), it.value());
    static int made = 0;
    token = QStringLiteral("earlier-run-%1-%2").arg(QCoreApplication::applicationPid()).arg(++made);
    env.insert(QStringLiteral("BF_WS_TOKEN"), token);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir);
    // As a launcher without a keeper starts it: the leader of its own group.
    if (ownSession)
        process.setChildProcessModifier([] { ::setsid(); });
    else
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, {});
    if (!process.waitForStarted())
        return;
    pid = process.processId();
    if (script)
        childPid = scriptBotChild(program);
    else if (const auto grandchild = bot.waitForReport("grandchild"))
        childPid = grandchild->value("pid", qint64(0));
}

LeftOverBot::~LeftOverBot()
{
    if (process.state() != QProcess::NotRunning)
        ::kill(-pid_t(pid), SIGKILL);
    if (FakeBotHarness::pidAlive(childPid))
        ::kill(pid_t(childPid), SIGKILL);
}

bool LeftOverBot::running() const { return FakeBotHarness::pidAlive(pid) && FakeBotHarness::pidAlive(childPid); }

} // namespace bf::test
