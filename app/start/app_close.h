#pragma once

#include <QCoroTask>

#include <QString>
#include <QStringList>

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

// After a rolled-back launcher install: closes this launcher, whose files the
// rollback replaced, and then starts its executable anew (detached), so that the
// new one meets a window that is closing and takes its place.
QCoro::Task<> restartForRecoveredInstall();
// The same with the start of the new launcher given (program, arguments, folder);
// false when it could not be started.
using StartSuccessor =
    std::function<bool(const QString &program, const QStringList &arguments, const QString &workDir)>;
QCoro::Task<> restartForRecoveredInstall(StartSuccessor start);

} // namespace bf
