#pragma once

#include <QCoroTask>

#include <functional>

namespace bf {

// The root's orderly window close (stop the bot, then destroy the window);
// the root registers it while it lives.
using OrderlyClose = std::function<QCoro::Task<>()>;
void setOrderlyClose(OrderlyClose close);
bool hasOrderlyClose();

// Ends the launcher so that the update helper can go on: the orderly close of
// the window. Without a registered close only the bot is stopped.
QCoro::Task<> closeForLauncherUpdate();

// After a rolled-back launcher install: starts the launcher's executable anew,
// then closes this one, whose files the rollback replaced.
QCoro::Task<> restartForRecoveredInstall();

} // namespace bf
