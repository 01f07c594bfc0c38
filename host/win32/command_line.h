// The arguments the host hands to the application, Qt-free.
#pragma once

#include <string>
#include <vector>

namespace bf::win32 {

// `commandLine` split by the system's rules, without argument 0 (the program
// path), each as UTF-8; an argument that is not valid UTF-16 becomes empty text.
// Empty when the line cannot be split.
std::vector<std::string> splitCommandLine(const wchar_t *commandLine);

// The running process's arguments after the program path.
std::vector<std::string> entrypointArguments();

} // namespace bf::win32
