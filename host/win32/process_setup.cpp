#include "host/win32/process_setup.h"

#include "host/win32/instance_guard.h"

#include <objbase.h>

#include <cstdio>
#include <io.h>

namespace bf::win32 {

bool restrictDllSearch()
{
    return ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_APPLICATION_DIR) != FALSE;
}

HMODULE loadLibraryBesideExecutable(const std::wstring &relativePath, std::wstring *absolutePath)
{
    const std::wstring exe = hostExecutablePath();
    const auto slash = exe.find_last_of(L"\\/");
    if (exe.empty() || slash == std::wstring::npos || relativePath.empty())
        return nullptr;
    const std::wstring path = exe.substr(0, slash + 1) + relativePath;
    if (absolutePath)
        *absolutePath = path;
    // The library's own folder is searched for its dependencies as well.
    return ::LoadLibraryExW(path.c_str(), nullptr,
                            LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_APPLICATION_DIR
                                | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

namespace {
void reopenStream(FILE *stream, int descriptor)
{
    FILE *reopened = nullptr;
    if (::freopen_s(&reopened, "CONOUT$", "w", stream) != 0 || !reopened)
        ::_dup2(::_fileno(stdout), descriptor);
}
} // namespace

bool openDebugConsole()
{
    if (!::AllocConsole())
        return false;
    reopenStream(stdout, 1);
    reopenStream(stderr, 2);
    return true;
}

namespace {
// A stream the parent redirected (to a file or a pipe) has its handle already.
bool connected(DWORD which)
{
    const HANDLE h = ::GetStdHandle(which);
    return h && h != INVALID_HANDLE_VALUE;
}
} // namespace

void attachConsole()
{
    const bool output = connected(STD_OUTPUT_HANDLE);
    const bool error = connected(STD_ERROR_HANDLE);
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!output)
            reopenStream(stdout, 1);
        if (!error)
            reopenStream(stderr, 2);
    } else if (::IsDebuggerPresent()) {
        openDebugConsole();
    }
}

ComApartment::ComApartment()
{
    // S_FALSE (already initialised the same way) must be balanced as well;
    // RPC_E_CHANGED_MODE must not.
    m_initialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

ComApartment::~ComApartment()
{
    if (m_initialised)
        ::CoUninitialize();
}

} // namespace bf::win32
