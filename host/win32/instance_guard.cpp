/*
 * Lets a second start of the same executable find the first. A mutex named after the path tells
 * that another instance exists; a mark kept as a window property tells which window is its main
 * one and whether it is starting, shown or closing. guardSingleInstance creates the mutex, and if
 * the name was there already it searches the top-level windows until it can hand over, take the
 * place of a closing instance, or give up and run beside it.
 */
#include "host/win32/instance_guard.h"

#include "host/instance_hash.h"

#include <algorithm>
#include <vector>

namespace bf::win32 {

std::wstring modulePath(HMODULE module, std::size_t cap)
{
    std::vector<wchar_t> buffer((std::min<std::size_t>)(260, cap), L'\0');
    for (;;) {
        // A path that does not fit is cut and n equals the buffer size; a smaller n is the whole
        // path. The buffer then doubles, 260, 520, 1040, up to `cap`.
        const DWORD n = ::GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size())
            return std::wstring(buffer.data(), n);
        if (buffer.size() >= cap)
            return {}; // a cut path would name another file
        buffer.assign((std::min)(buffer.size() * 2, cap), L'\0');
    }
}

std::wstring hostExecutablePath() { return modulePath(nullptr); }

std::wstring longPathName(const std::wstring &path)
{
    if (path.empty())
        return path;
    DWORD needed = ::GetLongPathNameW(path.c_str(), nullptr, 0);
    if (needed == 0)
        return path;
    std::wstring out(needed, L'\0');
    const DWORD n = ::GetLongPathNameW(path.c_str(), out.data(), needed);
    // The first call counts the closing null and the second does not: a path of 20 characters
    // gives needed 21 and n 20. An n of 21 or more means the path grew in between, and the given
    // path is used.
    if (n == 0 || n >= needed)
        return path;
    out.resize(n);
    return out;
}

std::wstring instanceMutexName(const std::wstring &executablePath)
{
    // Windows paths ignore case, so both spellings must give one name. The hash also keeps the
    // path's backslashes out, which a mutex name may not hold after its prefix.
    std::wstring lower = executablePath;
    if (!lower.empty())
        ::CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return L"Local\\QuenvaleLauncher-" + hostcore::hex16<wchar_t>(hostcore::fnv1a64(std::wstring_view(lower)));
}

namespace {
bool samePath(const std::wstring &a, const std::wstring &b)
{
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE)
        == CSTR_EQUAL;
}

std::wstring processImagePath(DWORD pid)
{
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return {};
    std::vector<wchar_t> buffer(32768, L'\0');
    DWORD size = static_cast<DWORD>(buffer.size());
    const BOOL ok = ::QueryFullProcessImageNameW(process, 0, buffer.data(), &size);
    ::CloseHandle(process);
    return ok ? std::wstring(buffer.data(), size) : std::wstring();
}

// A usable window outranks one still starting, and that one outranks one on its way out.
int rank(InstanceWindowState state)
{
    switch (state) {
    case InstanceWindowState::Shown:
        return 3;
    case InstanceWindowState::Starting:
        return 2;
    case InstanceWindowState::Closing:
        return 1;
    case InstanceWindowState::None:
        break;
    }
    return 0;
}
} // namespace

InstanceWindowState classifyInstanceWindow(HWND window, const std::wstring &executablePath, DWORD ownProcessId)
{
    const auto mark = static_cast<InstanceMark>(reinterpret_cast<UINT_PTR>(::GetPropW(window, kInstanceMarkProperty)));
    if (mark != InstanceMark::Starting && mark != InstanceMark::Shown && mark != InstanceMark::Closing)
        return InstanceWindowState::None;
    if (::GetWindow(window, GW_OWNER))
        return InstanceWindowState::None;
    // A window hidden after it was shown (not one still before its first frame)
    // is no main window to hand over to.
    if (mark == InstanceMark::Shown && !::IsWindowVisible(window))
        return InstanceWindowState::None;
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    // pid stays 0 when the window went away meanwhile; the own process must not hand over to
    // itself.
    if (pid == 0 || pid == ownProcessId)
        return InstanceWindowState::None;
    const std::wstring image = processImagePath(pid);
    if (image.empty())
        return InstanceWindowState::None;
    // The process may have been started by its 8.3 path, so its long form is tried too;
    // `executablePath` is expected in long form already.
    if (!samePath(image, executablePath) && !samePath(longPathName(image), executablePath))
        return InstanceWindowState::None;
    switch (mark) {
    case InstanceMark::Starting:
        return InstanceWindowState::Starting;
    case InstanceMark::Shown:
        return InstanceWindowState::Shown;
    case InstanceMark::Closing:
        return InstanceWindowState::Closing;
    }
    return InstanceWindowState::None;
}

BOOL CALLBACK matchInstanceWindow(HWND window, LPARAM param)
{
    auto *search = reinterpret_cast<InstanceSearch *>(param);
    const InstanceWindowState state = classifyInstanceWindow(window, search->executablePath, search->ownProcessId);
    // Strictly greater, so of equal windows the first stays: Closing, Starting, Closing leaves the
    // Starting one.
    if (rank(state) > rank(search->state)) {
        search->state = state;
        search->window = window;
    }
    // FALSE ends the enumeration: nothing outranks Shown.
    return state == InstanceWindowState::Shown ? FALSE : TRUE;
}

InstanceSearch findInstanceWindow(const std::wstring &executablePath)
{
    InstanceSearch search;
    search.executablePath = executablePath;
    search.ownProcessId = ::GetCurrentProcessId();
    ::EnumWindows(&matchInstanceWindow, reinterpret_cast<LPARAM>(&search));
    return search;
}

void activateInstanceWindow(HWND window)
{
    // Only when minimised, as SW_RESTORE would also shrink a maximised window.
    if (::IsIconic(window))
        ::ShowWindow(window, SW_RESTORE);
    ::SetForegroundWindow(window);
}

void markInstanceWindow(HWND window, InstanceMark mark)
{
    ::SetPropW(window, kInstanceMarkProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(mark)));
}

namespace {
// Waits until no process holds the mutex `name` any more; false after `limitMs`.
bool waitForMutexToGo(const std::wstring &name, const GuardTiming &timing)
{
    const ULONGLONG deadline = ::GetTickCount64() + timing.closingLimitMs;
    for (;;) {
        // Opened, not created, and closed at once: a handle kept here would itself keep the name
        // alive.
        HANDLE other = ::OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
        if (!other)
            return true;
        ::CloseHandle(other);
        // Tested after the try, so even a limit of 0 looks once.
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(timing.intervalMs);
    }
}
} // namespace

InstanceGuard guardSingleInstance(const std::wstring &executablePath, const GuardTiming &timing)
{
    InstanceGuard guard;
    if (executablePath.empty())
        return guard;
    // The long form, so that an 8.3 spelling of the same file meets the same mutex.
    const std::wstring path = longPathName(executablePath);
    const std::wstring name = instanceMutexName(path);
    guard.mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
    // The mutex is created unowned; its existence is the signal. GetLastError is read right after
    // the creation, before another call can change it.
    if (!guard.mutex || ::GetLastError() != ERROR_ALREADY_EXISTS)
        return guard;

    // Starting and None share this count. With searchTries 3, two misses sleep and search again,
    // and the third sleeps and returns Beside.
    int misses = 0;
    for (;;) {
        const InstanceSearch found = findInstanceWindow(path);
        ++guard.searches;
        switch (found.state) {
        case InstanceWindowState::Shown:
            activateInstanceWindow(found.window);
            guard.result = GuardResult::HandedOver;
            return guard;
        case InstanceWindowState::Starting:
            // Not drawn yet: a miss, waited for within the same attempts, so that
            // a first instance stuck before its first frame does not take every
            // later start with it. One started minimised draws nothing until it
            // is restored, which this does; drawn, it is handed over.
            if (::IsIconic(found.window))
                ::ShowWindow(found.window, SW_RESTORE);
            if (++misses >= timing.searchTries) {
                ::Sleep(timing.intervalMs);
                guard.result = GuardResult::Beside;
                return guard;
            }
            break;
        case InstanceWindowState::Closing:
            // Let it end, then take its place as the first instance.
            ::CloseHandle(guard.mutex);
            guard.mutex = nullptr;
            // This process's own handle had to be closed first, or the wait would find the name
            // until its limit.
            if (!waitForMutexToGo(name, timing)) {
                // Taken again although the other still runs, so that later starts keep meeting the
                // name when it ends.
                guard.mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
                guard.result = GuardResult::Beside;
                return guard;
            }
            guard.mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
            if (!guard.mutex || ::GetLastError() != ERROR_ALREADY_EXISTS)
                return guard;
            // Another start took it first: search again for its window.
            misses = 0;
            continue;
        case InstanceWindowState::None:
            if (++misses >= timing.searchTries) {
                ::Sleep(timing.intervalMs); // every miss waits its 100 ms
                guard.result = GuardResult::Beside;
                return guard;
            }
            break;
        }
        ::Sleep(timing.intervalMs);
    }
}

} // namespace bf::win32
