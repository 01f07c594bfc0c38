// Stands in for launcher_bf in the instance tests: the same guard, then a plain
// window marked like the host marks its own. Options steer the window's life;
// every outcome is appended to the --result file with its time.
#include "host/win32/command_line.h"
#include "host/win32/instance_guard.h"
#include "host/win32/window_icon.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
using namespace bf::win32;

struct Options {
    std::string result;
    std::string mutexOf;
    std::string showOnEvent;
    int closeAfter = -1;
    int linger = 1000;
    int runFor = 15000;
    bool minimise = false;
    bool startMinimised = false;
    bool noMark = false;
    bool owned = false;
    bool hidden = false;
    bool guardOnly = false;
    bool ownDecoy = false;
};

Options g_options;
HWND g_window = nullptr;
HANDLE g_showEvent = nullptr;
bool g_awaitRestore = false; // started minimised: the first frame comes once restored
enum Timer : UINT_PTR { CloseTimer = 1, LingerTimer, RunTimer, EventTimer };

// Milliseconds since this process was created, Wine's own start-up included.
long long sinceCreation()
{
    FILETIME created, exited, kernel, user, now;
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
        return -1;
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME &t) {
        return static_cast<long long>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    };
    return (ticks(now) - ticks(created)) / 10000;
}

// Each line ends in " @" and its time, so that a slow step shows in the file.
void report(const std::string &line)
{
    if (g_options.result.empty())
        return;
    if (FILE *f = _wfopen(utf8ToWide(g_options.result).c_str(), L"a")) {
        std::fprintf(f, "%s @%lld\n", line.c_str(), sinceCreation());
        std::fclose(f);
    }
}

void showWindow()
{
    if (!g_options.hidden)
        ::ShowWindow(g_window, g_options.minimise ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    // Like the host, which marks its window at the first frame: a search in
    // between sees a starting window and waits, never a shown one still hidden.
    if (!g_options.noMark)
        markInstanceWindow(g_window, InstanceMark::Shown);
    report("shown");
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE && g_awaitRestore && wParam != SIZE_MINIMIZED) {
        g_awaitRestore = false;
        markInstanceWindow(window, InstanceMark::Shown);
        report("shown");
    }
    if (message == WM_TIMER && wParam == EventTimer) {
        if (::WaitForSingleObject(g_showEvent, 0) == WAIT_OBJECT_0) {
            ::KillTimer(window, wParam);
            showWindow();
        }
        return 0;
    }
    if (message == WM_TIMER) {
        ::KillTimer(window, wParam);
        switch (wParam) {
        case CloseTimer:
            // Like the host: the mark goes before the window does.
            markInstanceWindow(window, InstanceMark::Closing);
            ::ShowWindow(window, SW_HIDE);
            report("closing");
            ::SetTimer(window, LingerTimer, static_cast<UINT>(g_options.linger), nullptr);
            break;
        default:
            ::PostQuitMessage(0);
        }
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

HWND makeWindow(const wchar_t *title, HWND owner)
{
    return ::CreateWindowExW(0, L"QuenvaleTestHost", title, WS_OVERLAPPEDWINDOW, 10, 10, 320, 200, owner, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

Options parse()
{
    Options o;
    const auto args = entrypointArguments();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        const auto next = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
        if (a == "--result")
            o.result = next();
        else if (a == "--mutex-of")
            o.mutexOf = next();
        else if (a == "--show-on-event")
            o.showOnEvent = next();
        else if (a == "--close-after")
            o.closeAfter = std::atoi(next().c_str());
        else if (a == "--linger")
            o.linger = std::atoi(next().c_str());
        else if (a == "--run-for")
            o.runFor = std::atoi(next().c_str());
        else if (a == "--minimise")
            o.minimise = true;
        else if (a == "--start-minimised")
            o.startMinimised = true;
        else if (a == "--no-mark")
            o.noMark = true;
        else if (a == "--owned")
            o.owned = true;
        else if (a == "--hidden")
            o.hidden = true;
        else if (a == "--guard-only")
            o.guardOnly = true;
        else if (a == "--own-decoy")
            o.ownDecoy = true;
    }
    return o;
}
} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    g_options = parse();
    WNDCLASSW wc{};
    wc.lpfnWndProc = &windowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QuenvaleTestHost";
    ::RegisterClassW(&wc);

    const std::wstring path = hostExecutablePath();
    report("path=" + wideToUtf8(path));

    if (g_options.ownDecoy) {
        HWND decoy = makeWindow(L"own decoy", nullptr);
        markInstanceWindow(decoy, InstanceMark::Shown);
        ::ShowWindow(decoy, SW_SHOWNORMAL);
    }

    if (!g_options.mutexOf.empty()) {
        // Holds another path's mutex, so that its window is one of another executable.
        ::CreateMutexW(nullptr, FALSE, instanceMutexName(utf8ToWide(g_options.mutexOf)).c_str());
        report("first searches=0");
    } else {
        const InstanceGuard guard = guardSingleInstance(path);
        const char *what = guard.result == GuardResult::First ? "first"
            : guard.result == GuardResult::HandedOver         ? "handed-over"
                                                              : "beside";
        report(std::string(what) + " searches=" + std::to_string(guard.searches));
        if (guard.result == GuardResult::HandedOver || g_options.guardOnly)
            return 0;
    }

    HWND owner = g_options.owned ? makeWindow(L"owner", nullptr) : nullptr;
    g_window = makeWindow(L"launcher_bf", owner);
    if (!g_window)
        return 1;
    if (!g_options.noMark)
        markInstanceWindow(g_window, InstanceMark::Starting);
    applyResourceIcon(g_window);
    report("icon="
           + std::to_string(::SendMessageW(g_window, WM_GETICON, ICON_BIG, 0)
                            && ::SendMessageW(g_window, WM_GETICON, ICON_SMALL, 0)));
    char hwnd[32];
    std::snprintf(hwnd, sizeof hwnd, "hwnd=%llu",
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(g_window)));
    report(hwnd);

    if (g_options.startMinimised) {
        // Like the host started by a shortcut set to "Run: Minimized": a minimised
        // window draws no frame and stays marked starting until it is restored.
        ::ShowWindow(g_window, SW_SHOWMINNOACTIVE);
        g_awaitRestore = true;
        report("minimised");
    } else if (!g_options.showOnEvent.empty()) {
        g_showEvent = ::OpenEventW(SYNCHRONIZE, FALSE, utf8ToWide(g_options.showOnEvent).c_str());
        ::SetTimer(g_window, EventTimer, 50, nullptr);
    } else {
        showWindow();
    }
    if (g_options.closeAfter >= 0)
        ::SetTimer(g_window, CloseTimer, static_cast<UINT>(g_options.closeAfter), nullptr);
    ::SetTimer(g_window, RunTimer, static_cast<UINT>(g_options.runFor), nullptr);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
