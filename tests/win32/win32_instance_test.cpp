// The single-instance guard under Wine: the mutex name, and second starts of a
// stand-in host against first instances in every state.
#include "check.h"

#include "host/win32/instance_guard.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace bf::win32;

namespace {

std::wstring g_root; // this run's scratch folder

std::wstring folderOf(const std::wstring &path) { return path.substr(0, path.find_last_of(L'\\')); }

// A copy of the stand-in host named like the real one, in a folder of its own,
// so that rows running at once do not meet each other's mutex.
std::wstring hostCopy(const std::wstring &row)
{
    const std::wstring dir = g_root + L"\\" + row;
    ::CreateDirectoryW(dir.c_str(), nullptr);
    const std::wstring exe = dir + L"\\launcher_bf.exe";
    ::CopyFileW((folderOf(hostExecutablePath()) + L"\\instance_host.exe").c_str(), exe.c_str(), FALSE);
    return exe;
}

struct Child {
    HANDLE process = nullptr;
    std::wstring result;

    std::string text() const
    {
        std::ifstream in(std::filesystem::path(result), std::ios::binary); // wide: the folder may be non-ASCII
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The value after `key` on the first line that starts with it, waiting up to `ms`.
    std::string await(const std::string &key, DWORD ms = 20000) const
    {
        const ULONGLONG end = ::GetTickCount64() + ms;
        do {
            std::istringstream lines(text());
            for (std::string line; std::getline(lines, line);) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                if (line.rfind(key, 0) != 0)
                    continue;
                std::string value = line.substr(key.size());
                if (const auto at = value.rfind(" @"); at != std::string::npos)
                    value.erase(at); // the host's time stamp
                return value;
            }
            ::Sleep(20);
        } while (::GetTickCount64() < end);
        std::printf("  no \"%s\" within %lu ms in %s:\n%s", key.c_str(), static_cast<unsigned long>(ms),
                    wideToUtf8(result).c_str(), text().c_str());
        return "<none>";
    }
    DWORD exitCode(DWORD ms = 40000) const
    {
        if (::WaitForSingleObject(process, ms) != WAIT_OBJECT_0)
            return 0xdead;
        DWORD code = 0;
        ::GetExitCodeProcess(process, &code);
        return code;
    }
    bool running() const { return ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }
    void end()
    {
        if (process) {
            ::TerminateProcess(process, 0);
            ::WaitForSingleObject(process, 5000);
            ::CloseHandle(process);
            process = nullptr;
        }
    }
};

Child start(const std::wstring &exe, const std::wstring &name, const std::wstring &args)
{
    Child c;
    c.result = folderOf(exe) + L"\\" + name + L".txt";
    ::DeleteFileW(c.result.c_str());
    std::wstring line = L"\"" + exe + L"\" --result \"" + c.result + L"\" " + args;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        ::CloseHandle(pi.hThread);
        c.process = pi.hProcess;
    }
    CHECK(c.process != nullptr);
    return c;
}

HWND windowOf(const Child &c)
{
    const std::string v = c.await("hwnd=");
    return v == "<none>" ? nullptr : reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::stoull(v)));
}

// Runs each row on a thread of its own: the rows that wait 3 s wait together.
template <typename Row, typename Fn>
void together(const std::vector<Row> &rows, Fn fn)
{
    std::vector<std::thread> threads;
    for (const Row &row : rows)
        threads.emplace_back([&row, &fn] { fn(row); });
    for (auto &t : threads)
        t.join();
}

void mutexNames()
{
    struct Row {
        std::wstring path;
        std::wstring name;
    };
    const std::wstring expected = L"Local\\QuenvaleLauncher-030fc1c0a99e06dd";
    for (const Row &row : std::vector<Row>{
             {L"C:\\Program Files\\Quenvale\\launcher_bf.exe", expected},
             {L"C:\\PROGRAM FILES\\QUENVALE\\LAUNCHER_BF.EXE", expected},
         })
        CHECK_EQ(instanceMutexName(row.path), row.name);
    const std::wstring other = instanceMutexName(L"D:\\Quenvale\\launcher_bf.exe");
    CHECK(other != expected);
    CHECK_EQ(other.size(), expected.size());
}

void shortSpellingMeetsTheSameMutex()
{
    const std::wstring dir = g_root + L"\\A Folder With A Long Name";
    ::CreateDirectoryW(dir.c_str(), nullptr);
    const std::wstring exe = dir + L"\\launcher_bf.exe";
    ::CopyFileW(hostExecutablePath().c_str(), exe.c_str(), FALSE);
    wchar_t shortPath[MAX_PATH] = {};
    CHECK(::GetShortPathNameW(exe.c_str(), shortPath, MAX_PATH) > 0);
    CHECK(std::wstring(shortPath) != exe);
    CHECK_EQ(instanceMutexName(longPathName(shortPath)), instanceMutexName(exe));
    CHECK_EQ(longPathName(L"C:\\does\\not\\exist.exe"), std::wstring(L"C:\\does\\not\\exist.exe"));
}

void modulePathBeyond260Characters()
{
    std::wstring dir = g_root;
    while (dir.size() < 300) {
        dir += L"\\deep-folder-of-a-long-install-path";
        CHECK(::CreateDirectoryW((L"\\\\?\\" + dir).c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
    }
    const std::wstring dll = dir + L"\\bf_probe.dll";
    CHECK(::CopyFileW((folderOf(hostExecutablePath()) + L"\\probe\\bf_probe.dll").c_str(), (L"\\\\?\\" + dll).c_str(),
                      FALSE));
    HMODULE module = ::LoadLibraryExW((L"\\\\?\\" + dll).c_str(), nullptr, 0);
    if (CHECK(module)) {
        // The buffer doubled from 260 until the whole path fitted.
        std::wstring path = modulePath(module);
        if (path.rfind(L"\\\\?\\", 0) == 0)
            path.erase(0, 4);
        CHECK_EQ(path, dll);
        ::FreeLibrary(module);
    }
    // A buffer that may not grow enough gives no path rather than a cut one.
    CHECK_EQ(modulePath(nullptr, 8), std::wstring());
}

void secondStartHandsOverToTheShownWindow()
{
    struct Row {
        std::wstring name;
        std::wstring firstArgs;
        bool firstByUpperCasedPath = false; // the system names its image so
    };
    // One after the other: every row looks at the foreground window.
    for (const Row &row : std::vector<Row>{
             {L"shown", L""},
             {L"minimised", L"--minimise"},
             {L"upper-cased", L"", true},
             {L"\u00fcber-caf\u00e9-\u0434\u043e\u043c", L"", true}, // folded beyond ASCII as well
         }) {
        const std::wstring exe = hostCopy(row.name);
        std::wstring firstExe = exe;
        if (row.firstByUpperCasedPath)
            ::CharUpperBuffW(firstExe.data(), static_cast<DWORD>(firstExe.size()));
        Child first = start(firstExe, L"first", row.firstArgs);
        const HWND window = windowOf(first);
        CHECK(first.await("shown", 20000) == "");
        Child second = start(exe, L"second", L"--guard-only");
        CHECK_EQ(second.exitCode(), DWORD(0));
        // Found at the first search: no waiting before the hand-over.
        if (!CHECK_EQ(second.await("handed-over searches="), std::string("1")))
            std::printf("  row %s: %s\n", wideToUtf8(row.name).c_str(), second.text().c_str());
        CHECK(!::IsIconic(window));
        CHECK(::IsWindowVisible(window));
        CHECK(::GetForegroundWindow() == window);
        CHECK(first.running());
        // The executable's icon, which the window class does not name.
        const std::string icon = first.await("icon=");
        CHECK(icon != "<none>" && icon != "0");
        first.end();
        second.end();
    }
}

void decoysArePassedOver()
{
    struct Row {
        std::wstring name;
        std::wstring firstArgs;
        std::wstring secondArgs;
        bool otherExecutable = false;
    };
    together(
        std::vector<Row>{
            {L"unmarked", L"--no-mark", L""},
            {L"owned", L"--owned", L""},
            {L"hidden", L"--hidden", L""},
            {L"own-process", L"--no-mark", L"--own-decoy"},
            {L"other-executable", L"", L"", true},
        },
        [](const Row &row) {
        const std::wstring exe = hostCopy(row.name);
        std::wstring firstExe = exe;
        std::wstring firstArgs = row.firstArgs;
        if (row.otherExecutable) {
            firstExe = hostCopy(row.name + L"-b");
            firstArgs += L" --mutex-of \"" + longPathName(exe) + L"\"";
        }
        Child first = start(firstExe, L"first", firstArgs);
        CHECK(windowOf(first) != nullptr);
        CHECK(first.await("shown") == "");
        Child second = start(exe, L"second", row.secondArgs + L" --guard-only");
        CHECK_EQ(second.exitCode(), DWORD(0));
        // Every one of the 30 searches missed, then it started beside.
        const std::string outcome = second.await("beside searches=");
        if (!CHECK_EQ(outcome, std::string("30")))
            std::printf("  row %s: %s\n", wideToUtf8(row.name).c_str(), second.text().c_str());
        first.end();
        second.end();
        });
}

// A first start before its first frame is waited for within the 30 searches:
// handed over once it draws (one started minimised is restored so that it
// draws), and started beside when it never draws, so that a first instance
// stuck before its first frame does not swallow every later start.
void startingInstanceIsWaitedFor()
{
    const std::wstring event = L"QuenvaleTestShow" + std::to_wstring(::GetCurrentProcessId());
    HANDLE show = ::CreateEventW(nullptr, TRUE, FALSE, event.c_str());
    struct Row {
        std::wstring name;
        std::wstring firstArgs;
        std::string startedAs; // the first's report once it stands starting
        DWORD showAfterMs;     // when the first draws; 0 never (by the event)
        std::string outcome;
    };
    for (const Row &row : std::vector<Row>{
             {L"starting-stuck", L"--show-on-event " + event, "hwnd=", 0, "beside"},
             {L"starting-drawn-late", L"--show-on-event " + event, "hwnd=", 800, "handed-over"},
             {L"starting-minimised", L"--start-minimised", "minimised", 0, "handed-over"},
         }) {
        const std::wstring exe = hostCopy(row.name);
        Child first = start(exe, L"first", row.firstArgs);
        const HWND window = windowOf(first);
        CHECK(window != nullptr);
        CHECK(first.await(row.startedAs) != "<none>");
        std::thread drawLate;
        if (row.showAfterMs > 0)
            drawLate = std::thread([&] {
                ::Sleep(row.showAfterMs);
                ::SetEvent(show);
            });
        Child second = start(exe, L"second", L"--guard-only");
        CHECK_EQ(second.exitCode(), DWORD(0));
        if (drawLate.joinable())
            drawLate.join();
        const std::string searches = second.await(row.outcome + " searches=");
        if (!CHECK(searches != "<none>"))
            std::printf("  row %s: %s\n", wideToUtf8(row.name).c_str(), second.text().c_str());
        const int made = std::atoi(searches.c_str());
        if (row.outcome == "beside")
            CHECK_EQ(made, 30);
        else
            CHECK(made >= 2 && made <= 30); // not at the first search, within the tries
        ::SetEvent(show);
        CHECK(first.await("shown", 10000) == "");
        CHECK(!::IsIconic(window));
        CHECK(::IsWindowVisible(window));
        CHECK(first.running());
        first.end();
        second.end();
        ::ResetEvent(show);
    }
    ::CloseHandle(show);
}

void closingInstanceIsNotHandedOver()
{
    const std::wstring exe = hostCopy(L"closing");
    Child first = start(exe, L"first", L"--close-after 200 --linger 1500");
    CHECK(first.await("closing") == "");
    Child second = start(exe, L"second", L"--guard-only");
    CHECK_EQ(second.exitCode(), DWORD(0));
    CHECK(second.await("first searches=") != "<none>");
    // It took over only after the closing one had ended.
    CHECK(!first.running());
    first.end();
    second.end();
}

} // namespace

int main()
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    g_root = std::wstring(temp) + L"bf_instance_" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(g_root.c_str(), nullptr);
    // The prefix's desktop ends a moment after the last process that uses it,
    // and the next window starts it again, which takes seconds. Asking for the
    // desktop window waits until it is up and holds it while the hosts come and go.
    CHECK(::GetDesktopWindow() != nullptr);
    return bf::check::run({
        {"mutexNames", mutexNames},
        {"shortSpellingMeetsTheSameMutex", shortSpellingMeetsTheSameMutex},
        {"modulePathBeyond260Characters", modulePathBeyond260Characters},
        {"secondStartHandsOverToTheShownWindow", secondStartHandsOverToTheShownWindow},
        {"decoysArePassedOver", decoysArePassedOver},
        {"startingInstanceIsWaitedFor", startingInstanceIsWaitedFor},
        {"closingInstanceIsNotHandedOver", closingInstanceIsNotHandedOver},
    });
}
