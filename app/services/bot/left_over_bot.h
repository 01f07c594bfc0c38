#pragma once

#include "platform/bundled_bot.h"

#include <QString>

#include <QCoroTask>

#include <memory>
#include <vector>

namespace bf {

namespace platform {
class ForeignProcess;
}

// The bot files of `bundledBot` and of a development folder (either may be
// empty), as the identity rule and the channel's peer check take them.
std::vector<platform::BotFile> leftOverBotFiles(const QString &bundledBot, const QString &developmentFolder);

// A bot that an earlier launcher left running, one of `bots` by the rule of
// platform::processIsBot: the bot itself, not a helper it forked (which runs
// the same file). Searched off the UI thread, then held by a handle on the
// process and judged again on what the handle holds, so that an id that
// ended and passed to another process since the search is never taken. None
// when no such bot runs.
QCoro::Task<std::unique_ptr<platform::ForeignProcess>> findLeftOverBot(std::vector<platform::BotFile> bots);

} // namespace bf
