#include "platform/win32/bot_processes.h"
#include "platform/win32/bot_job.h"

#include <tlhelp32.h>

namespace bf::win32 {

namespace {

// The path as the system reports a process's image: full, with backslashes,
// and with long names where a short one was given.
std::wstring fullPath(const std::wstring &path)
{
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return {};
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed)
        return {};
    full.resize(written);
    // A file that is not there keeps its full name as it is.
    const DWORD longNeeded = GetLongPathNameW(full.c_str(), nullptr, 0);
    if (longNeeded == 0)
        return full;
    std::wstring longName(longNeeded, L'\0');
    const DWORD longWritten = GetLongPathNameW(full.c_str(), longName.data(), longNeeded);
    if (longWritten == 0 || longWritten >= longNeeded)
        return full;
    longName.resize(longWritten);
    return longName;
}

// The user a process runs as, as a copy of its security identifier.
std::vector<unsigned char> tokenUser(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    const bool read = size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    CloseHandle(token);
    if (!read)
        return {};
    const PSID sid = reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid;
    if (!IsValidSid(sid))
        return {};
    const auto *bytes = static_cast<const unsigned char *>(sid);
    return std::vector<unsigned char>(bytes, bytes + GetLengthSid(sid));
}

} // namespace

bool processOfThisUser(HANDLE process)
{
    static const std::vector<unsigned char> own = tokenUser(GetCurrentProcess());
    if (!process || own.empty())
        return false;
    const std::vector<unsigned char> user = tokenUser(process);
    return !user.empty() && user == own;
}

bool samePathName(const std::wstring &a, const std::wstring &b)
{
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_EQUAL;
}

std::wstring processImagePath(HANDLE process)
{
    std::wstring name(32768, L'\0');
    DWORD size = DWORD(name.size());
    if (!QueryFullProcessImageNameW(process, 0, name.data(), &size))
        return {};
    name.resize(size);
    return name;
}

std::vector<DWORD> processesRunningImage(const std::wstring &image)
{
    std::vector<DWORD> found;
    const std::wstring wanted = fullPath(image);
    if (wanted.empty())
        return found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    const DWORD self = GetCurrentProcessId();
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == 0 || entry.th32ProcessID == self)
            continue;
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        const std::wstring path = processImagePath(process);
        const bool running = !processHasEnded(process) && processOfThisUser(process);
        CloseHandle(process);
        if (running && !path.empty() && samePathName(path, wanted))
            found.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return found;
}

HANDLE openHeldProcess(DWORD pid)
{
    if (pid == 0)
        return nullptr;
    constexpr DWORD kHold = SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE;
    // Joining a job needs the quota right too; a process that refuses it is
    // still held, only left out of the job.
    HANDLE process = OpenProcess(kHold | PROCESS_SET_QUOTA, FALSE, pid);
    if (!process)
        process = OpenProcess(kHold, FALSE, pid);
    if (!process)
        return nullptr;
    if (processHasEnded(process)) {
        CloseHandle(process);
        return nullptr;
    }
    return process;
}

bool assignToJob(HANDLE job, HANDLE process) { return job && process && AssignProcessToJobObject(job, process); }

} // namespace bf::win32
