/*
 * Answers two questions about running the bot: which variables of the launcher's environment may
 * pass to it, and where its program lies. A list of names travels together with its case rule, and
 * the lookup picks its comparison from that rule, so callers need not know which system's list
 * they hold. Both lists are built whatever the target system; the choice between them, and between
 * path styles, falls when the code is compiled. Nothing here reads the environment or touches the
 * disk.
 */
#include "platform/environment_allow_list.h"

namespace bf::platform {

// Tests whole names, with no prefixes or patterns: a variable that is not listed is refused, and
// an empty name is refused by both lists below. The cost is a linear search, small for a few dozen
// entries.
bool EnvironmentAllowList::allows(const QString &name) const
{
    if (caseSensitivity == Qt::CaseSensitive)
        return names.contains(name);
    // Only the asked name is converted, not the entries, so a list marked case-insensitive must
    // hold its names in upper case; an entry written "Path" would never match. With "PATH" in the
    // list, "Path" becomes "PATH" and is found. The conversion does not depend on the user's
    // locale.
    return names.contains(name.toUpper());
}

// The returned reference stays valid until the program's static objects are destroyed, so callers
// may keep it without copying the list.
const EnvironmentAllowList &windowsBotEnvironmentAllowList()
{
    // Built once, at the first call, and constant from then on; C++ makes this initialisation safe
    // when several threads call at the same time. New entries must be in upper case, as the lookup
    // requires.
    static const EnvironmentAllowList list{{QStringLiteral("SYSTEMROOT"),
                                            QStringLiteral("WINDIR"),
                                            QStringLiteral("SYSTEMDRIVE"),
                                            QStringLiteral("COMSPEC"),
                                            QStringLiteral("PATHEXT"),
                                            QStringLiteral("PATH"),
                                            QStringLiteral("TEMP"),
                                            QStringLiteral("TMP"),
                                            QStringLiteral("USERPROFILE"),
                                            QStringLiteral("HOMEDRIVE"),
                                            QStringLiteral("HOMEPATH"),
                                            QStringLiteral("ANDROID_USER_HOME"),
                                            QStringLiteral("ANDROID_SDK_HOME"),
                                            QStringLiteral("ANDROID_ADB_SERVER_PORT"),
                                            QStringLiteral("ADB_SERVER_SOCKET"),
                                            QStringLiteral("LOCALAPPDATA"),
                                            QStringLiteral("APPDATA"),
                                            QStringLiteral("PROGRAMFILES"),
                                            QStringLiteral("PROGRAMFILES(X86)"),
                                            QStringLiteral("PROGRAMW6432"),
                                            QStringLiteral("COMMONPROGRAMFILES"),
                                            QStringLiteral("COMMONPROGRAMFILES(X86)"),
                                            QStringLiteral("COMMONPROGRAMW6432"),
                                            QStringLiteral("PROGRAMDATA"),
                                            QStringLiteral("ALLUSERSPROFILE"),
                                            QStringLiteral("PUBLIC"),
                                            QStringLiteral("USERNAME"),
                                            QStringLiteral("USERDOMAIN"),
                                            QStringLiteral("COMPUTERNAME"),
                                            QStringLiteral("OS"),
                                            QStringLiteral("PROCESSOR_ARCHITECTURE"),
                                            QStringLiteral("PROCESSOR_ARCHITEW6432"),
                                            QStringLiteral("PROCESSOR_IDENTIFIER"),
                                            QStringLiteral("PROCESSOR_LEVEL"),
                                            QStringLiteral("PROCESSOR_REVISION"),
                                            QStringLiteral("NUMBER_OF_PROCESSORS")},
                                           Qt::CaseInsensitive};
    return list;
}

// Here names match as written: "PATH" is allowed while "Path" is refused, because on Linux these
// are two different variables.
const EnvironmentAllowList &linuxBotEnvironmentAllowList()
{
    // The locale variables are spelled out one by one because the lookup knows no "LC_" prefix; a
    // further category reaches the bot only when it gets its own entry.
    static const EnvironmentAllowList list{{QStringLiteral("PATH"),
                                            QStringLiteral("HOME"),
                                            QStringLiteral("USER"),
                                            QStringLiteral("LOGNAME"),
                                            QStringLiteral("SHELL"),
                                            QStringLiteral("HOSTNAME"),
                                            QStringLiteral("LANG"),
                                            QStringLiteral("LANGUAGE"),
                                            QStringLiteral("LC_ALL"),
                                            QStringLiteral("LC_CTYPE"),
                                            QStringLiteral("LC_NUMERIC"),
                                            QStringLiteral("LC_TIME"),
                                            QStringLiteral("LC_COLLATE"),
                                            QStringLiteral("LC_MONETARY"),
                                            QStringLiteral("LC_MESSAGES"),
                                            QStringLiteral("LC_PAPER"),
                                            QStringLiteral("LC_NAME"),
                                            QStringLiteral("LC_ADDRESS"),
                                            QStringLiteral("LC_TELEPHONE"),
                                            QStringLiteral("LC_MEASUREMENT"),
                                            QStringLiteral("LC_IDENTIFICATION"),
                                            QStringLiteral("TMPDIR"),
                                            QStringLiteral("TMP"),
                                            QStringLiteral("TEMP"),
                                            QStringLiteral("XDG_CONFIG_HOME"),
                                            QStringLiteral("XDG_DATA_HOME"),
                                            QStringLiteral("XDG_CACHE_HOME"),
                                            QStringLiteral("ANDROID_USER_HOME"),
                                            QStringLiteral("ANDROID_SDK_HOME"),
                                            QStringLiteral("ANDROID_ADB_SERVER_PORT"),
                                            QStringLiteral("ADB_SERVER_SOCKET")},
                                           Qt::CaseSensitive};
    return list;
}

// Chosen by the preprocessor, not at run time, so one build always gives the same list. Every
// target other than Windows takes the Linux list.
const EnvironmentAllowList &botEnvironmentAllowList()
{
#ifdef Q_OS_WIN
    return windowsBotEnvironmentAllowList();
#else
    return linuxBotEnvironmentAllowList();
#endif
}

// Plain joining with the system's separator: "/opt/app" gives "/opt/app/bot/bot". Whether the file
// exists is left to the caller, and an empty folder would give a path from the root, not a
// relative one.
QString bundledBotPath(const QString &launcherDir)
{
#ifdef Q_OS_WIN
    return launcherDir + QStringLiteral("\\bot\\bot.exe");
#else
    return launcherDir + QStringLiteral("/bot/bot");
#endif
}

// Follows the layout Python gives a virtual environment, which differs by system: "Scripts" with
// python.exe on Windows, "bin" elsewhere. As above, the result is not checked for existence.
QString venvPythonPath(const QString &botDir)
{
#ifdef Q_OS_WIN
    return botDir + QStringLiteral("\\.venv\\Scripts\\python.exe");
#else
    return botDir + QStringLiteral("/.venv/bin/python");
#endif
}

} // namespace bf::platform
