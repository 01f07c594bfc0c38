// The bot's job object under Wine: a tree started in it ends when the process
// holding the job exits; a tree started outside it outlives that process.
//
// The program plays every part: "holder DIR JOB" starts "parent DIR" (inside
// the job when JOB is 1) and exits once DIR\go exists; "parent DIR" starts a
// "sleeper" and writes both ids to DIR\pids; "sleeper" sleeps.
#include "check.h"

#include "platform/win32/bot_job.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace bf::win32;

namespace {

std::wstring selfPath()
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, n);
}

bool exists(const std::wstring &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Starts this program with `arguments`; with `start`, inside its job.
HANDLE startSelf(const std::wstring &arguments, JobStart *start = nullptr)
{
    std::wstring line = L"\"" + selfPath() + L"\" " + arguments;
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
    const std::wstring dir = std::wstring(base) + L"bf_job_" + std::to_wstring(GetCurrentProcessId())
                             + L"_" + std::to_wstring(GetTickCount64());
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
    });
}
