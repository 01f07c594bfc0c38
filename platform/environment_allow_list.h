#pragma once

#include <QString>
#include <QStringList>

namespace bf::platform {

// The variables of the launcher's own environment that the bot inherits. The
// Windows list is compared with the upper-cased name (Path is copied as Path);
// its Linux counterpart, of the same intent (search path, home, locale, temp
// folders, user and host names, the Android tool variables), is compared as
// written, since Linux names are case-sensitive.
struct EnvironmentAllowList {
    QStringList names;
    Qt::CaseSensitivity caseSensitivity;

    bool allows(const QString &name) const;
};

const EnvironmentAllowList &windowsBotEnvironmentAllowList();
const EnvironmentAllowList &linuxBotEnvironmentAllowList();
// The list of the system the launcher runs on.
const EnvironmentAllowList &botEnvironmentAllowList();

// Where the bot program lies: the bundled bot beside the launcher
// (bot\bot.exe on Windows, bot/bot on Linux) and the interpreter of a
// development folder's virtual environment (.venv\Scripts\python.exe,
// .venv/bin/python).
QString bundledBotPath(const QString &launcherDir);
QString venvPythonPath(const QString &botDir);

} // namespace bf::platform
