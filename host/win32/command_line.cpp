/*
 * Gives the process's arguments as UTF-8 by splitting its wide command line, so they do not depend
 * on the narrow `argv` of main.
 */
#include "host/win32/command_line.h"

#include "platform/win32/wide_text.h"

#include <windows.h>
#include <shellapi.h>

namespace bf::win32 {

std::vector<std::string> splitCommandLine(const wchar_t *commandLine)
{
    std::vector<std::string> args;
    if (!commandLine)
        return args;
    int argc = 0;
    LPWSTR *argv = ::CommandLineToArgvW(commandLine, &argc);
    if (!argv)
        return args;
    // For `launcher a "b c"` argc is 3, giving a and b c.
    for (int i = 1; i < argc; ++i)
        args.push_back(wideToUtf8(static_cast<const wchar_t *>(argv[i])));
    ::LocalFree(argv);
    return args;
}

std::vector<std::string> entrypointArguments() { return splitCommandLine(::GetCommandLineW()); }

} // namespace bf::win32
