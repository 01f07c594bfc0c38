/*
 * Builds absolute paths from the folder that GetSystemDirectoryW reports, and gives an empty path
 * when the folder can't be read.
 */
#include "platform/win32/system_program.h"

#include <windows.h>

#include <vector>

namespace bf::win32 {

std::wstring systemProgramPath(const wchar_t *name)
{
    std::vector<wchar_t> dir(MAX_PATH);
    UINT n = ::GetSystemDirectoryW(dir.data(), static_cast<UINT>(dir.size()));
    if (n >= dir.size()) { // the result is the size needed, terminator included
        dir.resize(n);
        n = ::GetSystemDirectoryW(dir.data(), static_cast<UINT>(dir.size()));
        if (n >= dir.size())
            return {};
    }
    if (n == 0)
        return {};
    std::wstring path(dir.data(), n);
    // A system folder that is a drive root already ends in a backslash, and a second one must not
    // follow.
    if (path.back() != L'\\')
        path += L'\\';
    return path + name;
}

std::wstring taskkillPath() { return systemProgramPath(L"taskkill.exe"); }

} // namespace bf::win32
