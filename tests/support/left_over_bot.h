#pragma once

#include "fake_bot_harness.h"

#include <QProcess>
#include <QString>

namespace bf::test {

// A bot that an earlier launcher started and left running, leading its own
// process group with a helper in it: the harness's fake bot (installed as
// bot/bot) with a grandchild, or the script bot of script_bot.h with its child
// (at bot/bot, or in `scriptFolder`). It was started with `token` as its
// channel token, unique to it, so that the tree sweep of a launcher that holds
// another such token never reaches it. Its group is killed when it goes, if it still runs. With
// `ownSession` it leads a session of its own, as a launcher started from
// another terminal leaves it.
class LeftOverBot {
public:
    LeftOverBot(FakeBotHarness &bot, bool script, const QString &scriptFolder = {}, bool ownSession = false);
    ~LeftOverBot();

    // The bot and its helper both run.
    bool running() const;

    QString program;
    QString token;
    QProcess process;
    qint64 pid = 0;
    qint64 childPid = 0;
};

} // namespace bf::test
