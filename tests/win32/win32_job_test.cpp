// The bot's job object under Wine: a tree started in it ends when the process
// holding the job exits; a tree started outside it outlives that process. A
// bot left running is found by its program's path, held by its handle and
// made to end with the job.
//
// The program plays every part: "holder DIR JOB" starts "parent DIR" (inside
// the job when JOB is 1) and exits once DIR\go exists; "parent DIR" starts a
// "sleeper" and writes both ids to DIR\pids; "sleeper" sleeps. Copies of it
// under other names stand for the bundled bot and another program.
#include "check.h"

#include "platform/win32/bot_job.h"
#include "platform/win32/bot_processes.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <fstream>
#include <string>
#include <vector>

using namespace bf::win32;

namespace {

std::wstring selfPath()
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, n);
}

bool exists(const std::wstring &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Starts `exe` with `arguments`; with `start`, inside its job.
HANDLE startProgram(const std::wstring &exe, const std::wstring &arguments, JobStart *start = nullptr)
{
    std::wstring line = L"\"" + exe + L"\" " + arguments;
    STARTUPINFOW info{};
    info.cb = sizeof info;
    STARTUPINFOW *infoPointer = &info;
    DWORD flags = 0;
    if (start)
        start->apply(infoPointer, flags);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, infoPointer, &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

HANDLE startSelf(const std::wstring &arguments, JobStart *start = nullptr)
{
    return startProgram(selfPath(), arguments, start);
}

bool waitFor(const std::wstring &path, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += 20) {
        if (exists(path))
            return true;
        Sleep(20);
    }
    return false;
}

int holder(const std::wstring &dir, bool inJob)
{
    // The launcher's own job, as the bot's start uses it.
    HANDLE job = inJob ? botJob() : nullptr;
    if (inJob && !job)
        return 2;
    JobStart start(job);
    if (inJob && !start.valid())
        return 3;
    HANDLE parent = startSelf(L"parent \"" + dir + L"\"", inJob ? &start : nullptr);
    if (!parent)
        return 4;
    CloseHandle(parent);
    // Exits with the job's handle still open: the system closes it.
    return waitFor(dir + L"\\go", 30000) ? 0 : 5;
}

int parent(const std::wstring &dir)
{
    HANDLE sleeper = startSelf(L"sleeper");
    if (!sleeper)
        return 2;
    const DWORD child = GetProcessId(sleeper);
    CloseHandle(sleeper);
    const std::wstring tmp = dir + L"\\pids.tmp";
    FILE *out = _wfopen(tmp.c_str(), L"w");
    if (!out)
        return 3;
    std::fprintf(out, "%lu %lu\n", GetCurrentProcessId(), child);
    std::fclose(out);
    MoveFileW(tmp.c_str(), (dir + L"\\pids").c_str());
    Sleep(60000);
    return 0;
}

std::wstring tempFolder()
{
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    const std::wstring dir = std::wstring(base) + L"bf_job_" + std::to_wstring(GetCurrentProcessId()) + L"_"
        + std::to_wstring(GetTickCount64());
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

// Runs a holder; gives whether the tree it started ended within 5 s of its exit.
void treeEndsWithItsHolder(bool inJob)
{
    const std::wstring dir = tempFolder();
    HANDLE holderProcess = startSelf(L"holder \"" + dir + L"\" " + (inJob ? L"1" : L"0"));
    CHECK(holderProcess != nullptr);
    if (!holderProcess)
        return;
    CHECK(waitFor(dir + L"\\pids", 20000));
    unsigned long parentId = 0, sleeperId = 0;
    std::ifstream((dir + L"\\pids").c_str()) >> parentId >> sleeperId;
    HANDLE tree[2] = {OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, parentId),
                      OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, sleeperId)};
    CHECK(tree[0] && tree[1]);
    CHECK(!processHasEnded(tree[0]) && !processHasEnded(tree[1]));

    std::fclose(_wfopen((dir + L"\\go").c_str(), L"w"));
    CHECK_EQ(WaitForSingleObject(holderProcess, 20000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(holderProcess, &code);
    CHECK_EQ(code, DWORD(0));
    CloseHandle(holderProcess);

    const bool ended = WaitForMultipleObjects(2, tree, TRUE, inJob ? 5000 : 1000) == WAIT_OBJECT_0;
    CHECK_EQ(ended, inJob);
    for (HANDLE process : tree) {
        if (process) {
            TerminateProcess(process, 1);
            CloseHandle(process);
        }
    }
}

void jobEndsTheTreeWithItsHolder() { treeEndsWithItsHolder(true); }
void withoutTheJobTheTreeOutlivesItsHolder() { treeEndsWithItsHolder(false); }

bool contains(const std::vector<DWORD> &ids, DWORD id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A sleeping copy of this program under `name` in `dir`; its process handle.
HANDLE startCopy(const std::wstring &dir, const std::wstring &name)
{
    const std::wstring exe = dir + L"\\" + name;
    if (!CopyFileW(selfPath().c_str(), exe.c_str(), FALSE))
        return nullptr;
    return startProgram(exe, L"sleeper");
}

void endAndRemove(HANDLE process, const std::wstring &exe)
{
    if (process) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
    DeleteFileW(exe.c_str());
}

void botIsFoundByItsProgramPath()
{
    const std::wstring dir = tempFolder();
    const std::wstring bot = dir + L"\\bot.exe";
    const std::wstring other = dir + L"\\other.exe";
    HANDLE botProcess = startCopy(dir, L"bot.exe");
    HANDLE otherProcess = startCopy(dir, L"other.exe");
    CHECK(botProcess && otherProcess);
    if (botProcess && otherProcess) {
        const DWORD botId = GetProcessId(botProcess);
        const DWORD otherId = GetProcessId(otherProcess);
        std::wstring upper = bot;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return wchar_t(std::towupper(c)); });
        std::wstring slashes = bot;
        std::replace(slashes.begin(), slashes.end(), L'\\', L'/');
        struct Row {
            const char *name;
            std::wstring query;
            bool findsBot;
            bool findsOther;
        };
        const Row rows[] = {
            {"the same path", bot, true, false},
            {"in another case", upper, true, false},
            {"with forward slashes", slashes, true, false},
            {"through a parent folder", dir + L"\\sub\\..\\bot.exe", true, false},
            {"another program", other, false, true},
            {"a program not there", dir + L"\\missing.exe", false, false},
            {"the same name elsewhere", dir + L"\\sub\\bot.exe", false, false},
        };
        for (const Row &row : rows) {
            const std::vector<DWORD> found = processesRunningImage(row.query);
            if (!CHECK_EQ(contains(found, botId), row.findsBot) || !CHECK_EQ(contains(found, otherId), row.findsOther))
                std::printf("    row: %s\n", row.name);
        }
        CHECK(!contains(processesRunningImage(selfPath()), GetCurrentProcessId()));
    }
    endAndRemove(botProcess, bot);
    endAndRemove(otherProcess, other);
    CHECK(processesRunningImage(bot).empty());
}

void heldProcessReportsItsEnd()
{
    HANDLE started = startSelf(L"sleeper");
    CHECK(started != nullptr);
    if (!started)
        return;
    const DWORD id = GetProcessId(started);
    HANDLE held = openHeldProcess(id);
    CHECK(held != nullptr);
    if (held) {
        CHECK(!processHasEnded(held));
        TerminateProcess(started, 1);
        CHECK_EQ(WaitForSingleObject(held, 5000), WAIT_OBJECT_0);
        CHECK(processHasEnded(held));
        // The id is still held here, yet names no running process to hold.
        CHECK(openHeldProcess(id) == nullptr);
        CloseHandle(held);
    }
    TerminateProcess(started, 1);
    CloseHandle(started);
}

void heldProcessEndsWithTheJobItJoins()
{
    HANDLE started = startSelf(L"sleeper");
    CHECK(started != nullptr);
    if (!started)
        return;
    HANDLE held = openHeldProcess(GetProcessId(started));
    HANDLE job = createKillOnCloseJob();
    CHECK(held && job);
    if (held && job) {
        CHECK(assignToJob(job, held));
        CHECK_EQ(WaitForSingleObject(held, 300), DWORD(WAIT_TIMEOUT));
        CloseHandle(job);
        job = nullptr;
        CHECK_EQ(WaitForSingleObject(held, 5000), WAIT_OBJECT_0);
    }
    if (job)
        CloseHandle(job);
    if (held)
        CloseHandle(held);
    TerminateProcess(started, 1);
    CloseHandle(started);
}

// A bot that ends by itself (here: killed from outside) leaves the process it
// started running, no longer its child in any table; ending the bot's own job
// ends it too, while the launcher lives on.
void treeOfAnEndedBotEndsWithItsJob()
{
    const std::wstring dir = tempFolder();
    HANDLE job = createKillOnCloseJob();
    CHECK(job != nullptr);
    JobStart start(job);
    CHECK(start.valid());
    HANDLE bot = startSelf(L"parent \"" + dir + L"\"", &start);
    CHECK(bot != nullptr);
    if (!job || !bot)
        return;
    CHECK(waitFor(dir + L"\\pids", 20000));
    unsigned long botId = 0, childId = 0;
    std::ifstream((dir + L"\\pids").c_str()) >> botId >> childId;
    HANDLE child = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, childId);
    CHECK(child != nullptr);
    TerminateProcess(bot, 7);
    CHECK_EQ(WaitForSingleObject(bot, 5000), WAIT_OBJECT_0);
    CHECK_EQ(WaitForSingleObject(child, 300), DWORD(WAIT_TIMEOUT)); // orphaned, still running
    CHECK(TerminateJobObject(job, 1));
    CHECK_EQ(WaitForSingleObject(child, 5000), WAIT_OBJECT_0);
    if (child) {
        TerminateProcess(child, 1);
        CloseHandle(child);
    }
    CloseHandle(bot);
    CloseHandle(job);
}

// Only a process of this user is adopted or stopped.
void processesOfThisUser()
{
    CHECK(processOfThisUser(GetCurrentProcess()));
    HANDLE started = startSelf(L"sleeper");
    CHECK(started != nullptr);
    if (started) {
        HANDLE held = openHeldProcess(GetProcessId(started));
        CHECK(held && processOfThisUser(held));
        if (held)
            CloseHandle(held);
        TerminateProcess(started, 1);
        CloseHandle(started);
    }
    CHECK(!processOfThisUser(nullptr));
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"holder" && argc > 3)
        return holder(argv[2], std::wstring(argv[3]) == L"1");
    if (mode == L"parent" && argc > 2)
        return parent(argv[2]);
    if (mode == L"sleeper") {
        Sleep(60000);
        return 0;
    }
    return bf::check::run({
        {"jobEndsTheTreeWithItsHolder", jobEndsTheTreeWithItsHolder},
        {"withoutTheJobTheTreeOutlivesItsHolder", withoutTheJobTheTreeOutlivesItsHolder},
        {"botIsFoundByItsProgramPath", botIsFoundByItsProgramPath},
        {"heldProcessReportsItsEnd", heldProcessReportsItsEnd},
        {"heldProcessEndsWithTheJobItJoins", heldProcessEndsWithTheJobItJoins},
        {"treeOfAnEndedBotEndsWithItsJob", treeOfAnEndedBotEndsWithItsJob},
        {"processesOfThisUser", processesOfThisUser},
    });
}
