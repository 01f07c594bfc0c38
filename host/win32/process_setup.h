// Process-wide steps of the Windows host before any window exists, Qt-free.
#pragma once

#include <windows.h>

#include <string>

namespace bf::win32 {

// DLLs are looked up in the system folder and the application folder only, so a
// DLL planted in the working folder is never loaded. Call first.
bool restrictDllSearch();

// Loads a library by its absolute path from below the executable's folder
// (`relativePath` like L"data\\app.dll"); null when it cannot be loaded.
HMODULE loadLibraryBesideExecutable(const std::wstring &relativePath, std::wstring *absolutePath = nullptr);

// The parent's console when there is one; a console of its own under a
// debugger. Standard output and error are reopened on it, each unless the
// parent redirected it (to a file or a pipe), which it keeps.
void attachConsole();
bool openDebugConsole();

// The thread's single-threaded COM apartment, released only when this object
// initialised it.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
    bool initialised() const { return m_initialised; }

private:
    bool m_initialised = false;
};

} // namespace bf::win32
