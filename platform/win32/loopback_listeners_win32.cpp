// Windows: the listening sockets and their owners come from the TCP tables of
// the IP helper; a parent from a process snapshot; the program from the
// process's full image name. Qt-free.
#include "platform/loopback_listeners.h"
#include "platform/win32/bot_processes.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <iphlpapi.h>
#include <tlhelp32.h>

#include <cstring>
#include <optional>
#include <vector>

namespace bf::platform {

namespace {

bool readTable(ULONG family, std::vector<unsigned char> &buffer)
{
    DWORD size = 0;
    DWORD status = GetExtendedTcpTable(nullptr, &size, FALSE, family, TCP_TABLE_OWNER_PID_LISTENER, 0);
    for (int tries = 0; tries < 4 && status == ERROR_INSUFFICIENT_BUFFER; ++tries) {
        buffer.resize(size);
        status = GetExtendedTcpTable(buffer.data(), &size, FALSE, family, TCP_TABLE_OWNER_PID_LISTENER, 0);
    }
    return status == NO_ERROR && buffer.size() >= sizeof(DWORD);
}

std::optional<ListenerBinding> bindingOf4(DWORD address)
{
    const auto *b = reinterpret_cast<const unsigned char *>(&address); // network order
    if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0)
        return ListenerBinding::anyIPv4;
    if (b[0] == 127 && b[1] == 0 && b[2] == 0 && b[3] == 1)
        return ListenerBinding::loopback;
    return std::nullopt;
}

std::optional<ListenerBinding> bindingOf6(const UCHAR *a)
{
    for (int i = 0; i < 10; ++i)
        if (a[i] != 0)
            return std::nullopt;
    bool zeroTail = true;
    for (int i = 10; i < 16; ++i)
        zeroTail = zeroTail && a[i] == 0;
    if (zeroTail)
        return ListenerBinding::anyIPv6; // ::, IPv6-only unless its program made it dual-stack
    if (a[10] != 0xff || a[11] != 0xff)
        return std::nullopt;
    if (a[12] == 0 && a[13] == 0 && a[14] == 0 && a[15] == 0)
        return ListenerBinding::anyIPv4;
    if (a[12] == 127 && a[13] == 0 && a[14] == 0 && a[15] == 1)
        return ListenerBinding::loopback;
    return std::nullopt;
}

std::uint16_t hostPort(DWORD networkPort) { return ntohs(static_cast<u_short>(networkPort & 0xffff)); }

bool creationTime(DWORD pid, ULONGLONG &out)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return false;
    FILETIME created{}, exited{}, kernel{}, user{};
    const BOOL ok = GetProcessTimes(process, &created, &exited, &kernel, &user);
    CloseHandle(process);
    if (!ok)
        return false;
    out = (ULONGLONG(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    return true;
}

} // namespace

std::optional<std::vector<LoopbackListener>> loopbackListeners(std::uint16_t port)
{
    std::vector<BoundListener> listeners;
    std::vector<unsigned char> buffer;
    if (!readTable(AF_INET, buffer))
        return std::nullopt;
    const auto *v4 = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID *>(buffer.data());
    for (DWORD i = 0; i < v4->dwNumEntries; ++i) {
        const MIB_TCPROW_OWNER_PID &row = v4->table[i];
        const auto binding = bindingOf4(row.dwLocalAddr);
        if (hostPort(row.dwLocalPort) == port && binding)
            listeners.push_back(BoundListener{*binding, LoopbackListener{{std::int64_t(row.dwOwningPid)}}});
    }
    // No IPv6 table: IPv6 is not installed, and nothing listens there.
    if (readTable(AF_INET6, buffer)) {
        const auto *v6 = reinterpret_cast<const MIB_TCP6TABLE_OWNER_PID *>(buffer.data());
        for (DWORD i = 0; i < v6->dwNumEntries; ++i) {
            const MIB_TCP6ROW_OWNER_PID &row = v6->table[i];
            const auto binding = bindingOf6(row.ucLocalAddr);
            if (hostPort(row.dwLocalPort) == port && binding)
                listeners.push_back(BoundListener{*binding, LoopbackListener{{std::int64_t(row.dwOwningPid)}}});
        }
    }
    // Windows makes IPv6 sockets IPv6-only unless their program says otherwise.
    return listenersReachedFromLoopback(listeners, true);
}

std::int64_t parentProcessId(std::int64_t pid)
{
    if (pid <= 0)
        return 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD parent = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == DWORD(pid)) {
            parent = entry.th32ParentProcessID;
            break;
        }
    }
    CloseHandle(snapshot);
    if (parent == 0)
        return 0;
    // Windows keeps the id of a parent that has ended, and may give it to a
    // new process: a "parent" younger than its child is not its parent.
    ULONGLONG childCreated = 0;
    ULONGLONG parentCreated = 0;
    if (!creationTime(DWORD(pid), childCreated) || !creationTime(parent, parentCreated) || parentCreated > childCreated)
        return 0;
    return std::int64_t(parent);
}

bool processRunsProgram(std::int64_t pid, const std::filesystem::path &program)
{
    if (pid <= 0 || program.empty())
        return false;
    // Opening another user's process is refused to a user without
    // administrator rights: its program cannot be told, so it is not ours.
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return false;
    std::vector<wchar_t> name(32768);
    DWORD size = DWORD(name.size());
    // Only this user's: an administrator may read another user's process too.
    const BOOL ok = win32::processOfThisUser(process) && QueryFullProcessImageNameW(process, 0, name.data(), &size);
    CloseHandle(process);
    if (!ok)
        return false;
    std::error_code error;
    const bool same =
        std::filesystem::equivalent(std::filesystem::path(std::wstring(name.data(), size)), program, error);
    return same && !error;
}

} // namespace bf::platform
