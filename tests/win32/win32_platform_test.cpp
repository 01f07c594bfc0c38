// The Qt-free Win32 platform layer under Wine: the update's file operations,
// also past 260 characters, and who listens on a loopback port.
#include "check.h"

#include "platform/file_ops.h"
#include "platform/loopback_listeners.h"
#include "platform/win32/long_path.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <io.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace bf::platform;

namespace {

// Set once by main before a test runs. Each test works under names of its own inside this folder,
// so what one leaves behind does not disturb the next, and the process id in the folder's name
// keeps runs at the same time apart.
fs::path g_root; // this run's scratch folder

// Wine 8 answers some calls without doing what Windows does: such a row is
// passed over, and says so.
void skip(const char *row, const char *why) { std::printf("  SKIP %s: %s\n", row, why); }

// Plain text files through the standard library, which takes long paths only
// in their \\?\ form.
fs::path longForm(const fs::path &path) { return fs::path(L"\\\\?\\" + path.native()); }

// Writes past the file operations under test, so a fixture does not depend on them. The stream is
// a temporary: it is flushed and closed by the end of the statement, and the file can be opened
// again as soon as this returns.
void put(const fs::path &path, const std::string &bytes) { std::ofstream(longForm(path), std::ios::binary) << bytes; }

// Gives a marker instead of failing when the file cannot be opened, so a comparison prints it
// beside the expected bytes. An existing empty file gives an empty string and stays distinct from
// a missing one.
std::string get(const fs::path &path)
{
    std::ifstream in(longForm(path), std::ios::binary);
    if (!in)
        return "<missing>";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Wine takes plain paths past 260 characters, Windows without the long-path
// setting does not: what the file functions are given is checked here.
void pathsInTheirLongForm()
{
    wchar_t cwd[MAX_PATH];
    const DWORD n = ::GetCurrentDirectoryW(MAX_PATH, cwd);
    std::wstring here(cwd, n);
    if (here.back() != L'\\')
        here += L'\\';
    // 3 + 300 + 6 = 309 characters. A single name of 300 is longer than a file system takes, so
    // this row can only be answered from the text, without a file there.
    const std::wstring deep = L"C:\\" + std::wstring(300, L'x') + L"\\f.txt";
    struct Row {
        std::wstring path;
        std::wstring expected;
    };
    for (const Row &row : std::vector<Row>{
             {L"C:\\Quenvale\\bot\\bot.exe", L"\\\\?\\C:\\Quenvale\\bot\\bot.exe"},
             {deep, L"\\\\?\\" + deep},
             {L"C:/Quenvale/./bot/../bot.new/x", L"\\\\?\\C:\\Quenvale\\bot.new\\x"},
             {L"\\\\server\\share\\bot", L"\\\\?\\UNC\\server\\share\\bot"},
             {L"bot\\bot.exe", L"\\\\?\\" + here + L"bot\\bot.exe"},
             {L"\\\\?\\C:\\already\\..\\long", L"\\\\?\\C:\\already\\..\\long"},
             {L"\\\\.\\pipe\\x", L"\\\\.\\pipe\\x"},
             {L"", L""},
         })
        CHECK_EQ(bf::win32::longPath(row.path), row.expected);
}

// The folders of a release swap, at an ordinary depth and below 300 characters.
void fileOpsAtEveryDepth()
{
    struct Row {
        const char *name;
        fs::path base;
    };
    fs::path deep = g_root / L"deep";
    // Each step adds 32 characters, separator included, and the loop stops at the first length of
    // 300 or more. The whole path passes the limit while every single name stays short enough to
    // be legal.
    while (deep.native().size() < 300)
        deep /= L"a-folder-of-a-long-install-path";
    for (const Row &row : std::vector<Row>{{"short", g_root / L"short"}, {"past 260 characters", deep}}) {
        auto &ops = systemFileOps();
        // The count runs across all tests, so the row is named at the end only if it grew during
        // this row.
        const int failedBefore = bf::check::state().failedChecks;
        try {
            const fs::path bot = row.base / L"bot";
            const fs::path staged = row.base / L"bot.new";
            ops.makeFolders(bot / L"lib");
            ops.makeFolders(staged / L"lib");
            CHECK(ops.kindOf(bot / L"lib") == EntryKind::folder);
            ops.writeNew(bot / L"lib" / L"old.dll", "old");
            ops.writeNew(staged / L"lib" / L"new.dll", "new");
            ops.copyToNew(staged / L"lib" / L"new.dll", staged / L"copy.dll");
            ops.writeFileDurable(staged / L"version.txt", "1.2.3");
            ops.syncTree(staged);
            CHECK(ops.kindOf(staged / L"copy.dll") == EntryKind::file);
            CHECK(ops.kindOf(staged / L"missing") == EntryKind::none);
            // Four entries: lib, lib\new.dll, copy.dll and version.txt. Folders count, the root
            // itself does not.
            CHECK_EQ(ops.listTree(staged).size(), std::size_t(4));
            // The swap: the old folder aside, the new one in its place.
            ops.renameNoReplace(bot, row.base / L"bot.old");
            // Works only after the rename before it: while the old folder still had the name bot,
            // this one would be refused.
            ops.renameNoReplace(staged, bot);
            CHECK_EQ(get(bot / L"lib" / L"new.dll"), std::string("new"));
            CHECK_EQ(get(bot / L"copy.dll"), std::string("new"));
            CHECK_EQ(get(bot / L"version.txt"), std::string("1.2.3"));
            ops.replaceFile(bot / L"copy.dll", bot / L"lib" / L"new.dll");
            CHECK(!ops.exists(bot / L"copy.dll"));
            ops.removeTree(row.base / L"bot.old");
            CHECK(!ops.exists(row.base / L"bot.old"));
            // Never replaces, at any depth.
            ops.writeNew(row.base / L"other", "other");
            // The refusal is caught here, close to the call. Left to the outer handler it would
            // count as a failed row and skip the clean-up below.
            bool refused = false;
            try {
                ops.renameNoReplace(row.base / L"other", bot);
            } catch (const FileOpError &) {
                refused = true;
            }
            CHECK(refused);
            CHECK(ops.isFolder(bot));
            ops.removeTree(row.base);
            CHECK(!ops.exists(row.base));
        } catch (const std::exception &e) {
            // A string literal is never null, so its negation is false and the check fails with
            // the text as its message. The rest of this row is skipped, but the loop goes on to
            // the next depth.
            CHECK(!"a file operation failed");
            std::printf("  %s\n", e.what());
        }
        if (bf::check::state().failedChecks != failedBefore)
            std::printf("  row: %s (%zu characters)\n", row.name, row.base.native().size());
    }
}

void renameNeverReplaces()
{
    struct Row {
        const char *name;
        bool ontoFolder;
    };
    // The source is a file in both rows. The folder target holds a file, so its content can be
    // compared afterwards as well.
    for (const Row &row : std::vector<Row>{{"onto a file", false}, {"onto a folder", true}}) {
        const fs::path dir = g_root / (row.ontoFolder ? L"onto-folder" : L"onto-file");
        auto &ops = systemFileOps();
        ops.makeFolders(dir);
        ops.writeNew(dir / L"a", "a");
        if (row.ontoFolder) {
            ops.makeFolder(dir / L"b");
            ops.writeNew(dir / L"b" / L"inside", "b");
        } else {
            ops.writeNew(dir / L"b", "b");
        }
        bool refused = false;
        try {
            ops.renameNoReplace(dir / L"a", dir / L"b");
        } catch (const FileOpError &e) {
            // Either code counts as a refusal, since the system's answer may differ between a file
            // and a folder in the way. An error with another code leaves the flag false, so a
            // rename that failed for an unrelated reason does not pass as a refusal.
            refused = e.code().value() == ERROR_ALREADY_EXISTS || e.code().value() == ERROR_ACCESS_DENIED;
            if (!refused)
                std::printf("  %s\n", e.what());
        }
        if (!CHECK(refused))
            std::printf("  row: %s\n", row.name);
        // Both sides have to be intact: a refused rename may neither lose the source nor touch the
        // target.
        CHECK_EQ(get(dir / L"a"), std::string("a"));
        CHECK_EQ(get(row.ontoFolder ? dir / L"b" / L"inside" : dir / L"b"), std::string("b"));
    }
}

// Links are reported as such, removed themselves and never entered.
void linksAreNeverFollowed()
{
    struct Row {
        const char *name;
        bool folder;
    };
    for (const Row &row : std::vector<Row>{{"file link", false}, {"folder link", true}}) {
        const fs::path dir = g_root / (row.folder ? L"folder-link" : L"file-link");
        auto &ops = systemFileOps();
        ops.makeFolders(dir / L"outside");
        ops.writeNew(dir / L"outside" / L"keep.txt", "keep");
        ops.makeFolders(dir / L"tree");
        const fs::path link = dir / L"tree" / L"link";
        const fs::path target = row.folder ? dir / L"outside" : dir / L"outside" / L"keep.txt";
        // The last flag lets an account without administrator rights make the link where the
        // system's developer mode allows it. Elsewhere the call fails and the row is passed over.
        const BOOL made = ::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                                                (row.folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0)
                                                    | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
        if (!made || ops.kindOf(link) == EntryKind::none) {
            skip(row.name, "the system made no symbolic link (Wine 8 reports success without one)");
            continue;
        }
        // The kind is that of the entry itself: a link to a folder is not reported as a folder,
        // which is what would lead a tree walk into it.
        CHECK(ops.kindOf(link) == EntryKind::other);
        const auto entries = ops.listFolder(dir / L"tree");
        CHECK(entries.size() == 1 && entries.front().kind == EntryKind::other);
        ops.removeTree(dir / L"tree");
        CHECK(!ops.exists(dir / L"tree"));
        // The target lies outside the removed tree. Had the removal gone through the link, this
        // file would be gone.
        CHECK_EQ(get(dir / L"outside" / L"keep.txt"), std::string("keep"));
    }
}

void writeNewRefusesAnExistingName()
{
    const fs::path dir = g_root / L"exclusive";
    auto &ops = systemFileOps();
    ops.makeFolders(dir);
    put(dir / L"target", "target");
    // The second attempt copies the file onto itself, where opening the destination for
    // overwriting would empty the source before it was read.
    for (const auto &attempt : std::vector<std::function<void()>>{
             [&] { ops.writeNew(dir / L"target", "x"); },
             [&] { ops.copyToNew(dir / L"target", dir / L"target"); },
         }) {
        bool refused = false;
        try {
            attempt();
        } catch (const FileOpError &) {
            refused = true;
        }
        CHECK(refused);
    }
    // Compared after both attempts, so an operation that emptied the file first and reported the
    // error later would show here.
    CHECK_EQ(get(dir / L"target"), std::string("target"));
    // The error names what failed and where.
    try {
        ops.listFolder(dir / L"missing");
        CHECK(!"listing a missing folder succeeded");
    } catch (const FileOpError &e) {
        CHECK(std::string(e.what()).find("list") != std::string::npos);
        CHECK(std::string(e.what()).find("missing") != std::string::npos);
    }
}

// A socket of this process that listens on `address`, or none.
SOCKET listenOn(const char *address, std::uint16_t *port)
{
    // Service "0" lets the system pick a free port, which is read back after the bind. The address
    // must be numeric, so no name lookup takes place. On success the caller owns the socket and
    // closes it; on failure the port is left untouched.
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *info = nullptr;
    if (::getaddrinfo(address, "0", &hints, &info) != 0)
        return INVALID_SOCKET;
    SOCKET s = ::socket(info->ai_family, SOCK_STREAM, IPPROTO_TCP);
    if (s != INVALID_SOCKET && info->ai_family == AF_INET6) {
        // Windows makes IPv6 sockets IPv6-only by default, so the option has to be switched off,
        // and before the bind, for the "::" row to cover 127.0.0.1.
        DWORD v6only = 0; // "::" takes IPv4 connections as well
        ::setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char *>(&v6only), sizeof v6only);
    }
    const bool ok = s != INVALID_SOCKET && ::bind(s, info->ai_addr, static_cast<int>(info->ai_addrlen)) == 0
        && ::listen(s, 1) == 0;
    ::freeaddrinfo(info);
    if (!ok) {
        if (s != INVALID_SOCKET)
            ::closesocket(s);
        return INVALID_SOCKET;
    }
    // Large enough for either address family. The family found in it decides which port field is
    // read, and ntohs turns the port from network order into the number the lookup expects.
    sockaddr_storage bound{};
    int size = sizeof bound;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&bound), &size);
    *port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(&bound)->sin6_port
                                              : reinterpret_cast<sockaddr_in *>(&bound)->sin_port);
    return s;
}

void liveListenersOfThisProcess()
{
    struct Row {
        const char *address;
        std::size_t expected;
    };
    for (const Row &row : std::vector<Row>{
             {"127.0.0.1", 1},
             {"0.0.0.0", 1},
             {"::", 1},
             {"::1", 0},
         }) {
        std::uint16_t port = 0;
        const SOCKET s = listenOn(row.address, &port);
        if (s == INVALID_SOCKET) {
            skip(row.address, "this address cannot be listened on here");
            continue;
        }
        const auto listeners = loopbackListeners(port);
        // The size is read only once a list is known to be there, because the first check
        // short-circuits the second.
        if (CHECK(listeners.has_value()) && !CHECK_EQ(listeners->size(), row.expected))
            std::printf("  row: %s\n", row.address);
        if (listeners && listeners->size() == 1 && row.expected == 1) {
            const auto &holders = listeners->front().holders;
            if (holders == std::vector<std::int64_t>{0})
                skip(row.address, "the system's TCP table names owner 0 (Wine 8 does)");
            else
                CHECK(holders == std::vector<std::int64_t>{std::int64_t(::GetCurrentProcessId())});
        }
        ::closesocket(s);
    }
    // An IPv6-only "::" socket beside this process's 127.0.0.1 one on the same
    // port takes no connection to 127.0.0.1: only the exact one counts.
    {
        std::uint16_t shared = 0;
        // Listens first, as its port is the one the IPv6 socket then asks for.
        const SOCKET exact = listenOn("127.0.0.1", &shared);
        SOCKET v6only = ::socket(AF_INET6, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in6 any{};
        any.sin6_family = AF_INET6;
        any.sin6_port = htons(shared);
        // The opposite of the setting in listenOn: here "::" must leave IPv4 alone.
        DWORD only = 1;
        ::setsockopt(v6only, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char *>(&only), sizeof only);
        const bool both = exact != INVALID_SOCKET && v6only != INVALID_SOCKET
            && ::bind(v6only, reinterpret_cast<const sockaddr *>(&any), sizeof any) == 0 && ::listen(v6only, 1) == 0;
        if (!both) {
            skip("127.0.0.1 beside ::", "the two cannot listen on one port here");
        } else {
            const auto listeners = loopbackListeners(shared);
            CHECK(listeners.has_value() && listeners->size() == 1);
        }
        if (v6only != INVALID_SOCKET)
            ::closesocket(v6only);
        if (exact != INVALID_SOCKET)
            ::closesocket(exact);
    }
    // A port nobody listens on.
    std::uint16_t port = 0;
    // Opening and closing a listener yields a port number that was free a moment ago. The answer
    // has to be an empty list, not a missing one.
    const SOCKET s = listenOn("127.0.0.1", &port);
    ::closesocket(s);
    const auto none = loopbackListeners(port);
    CHECK(none.has_value() && none->empty());
}

void processFacts()
{
    wchar_t self[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    const fs::path program(std::wstring(self, n));
    const auto pid = std::int64_t(::GetCurrentProcessId());
    CHECK(processRunsProgram(pid, program));
    // A copy of the same program is another file.
    const fs::path copy = g_root / L"copy.exe";
    CHECK(::CopyFileW(program.c_str(), copy.c_str(), FALSE));
    // The bytes are identical, so a comparison by content would wrongly match: the file that the
    // process was started from decides.
    CHECK(!processRunsProgram(pid, copy));
    CHECK(!processRunsProgram(0, program));
    CHECK_EQ(parentProcessId(0), std::int64_t(0));

    // A child started here names this process as its parent.
    wchar_t system[MAX_PATH];
    const UINT len = ::GetSystemDirectoryW(system, MAX_PATH);
    std::wstring line = L"\"" + std::wstring(system, len) + L"\\cmd.exe\" /c exit";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // Suspended, the child cannot run its "exit" and vanish before its parent is looked up. It is
    // never resumed, only terminated.
    if (CHECK(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &si,
                               &pi))) {
        CHECK_EQ(parentProcessId(std::int64_t(pi.dwProcessId)), pid);
        ::TerminateProcess(pi.hProcess, 0);
        ::WaitForSingleObject(pi.hProcess, 5000);
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    }
}

// The verification of a staged release reads each file's size and bytes by
// the same long-path form as the extraction wrote them, also past 260
// characters (Wine takes plain long paths too: the form is checked as well).
void verificationReadsAtEveryDepth()
{
    fs::path deep = g_root / L"staged";
    while (deep.native().size() < 300)
        deep /= L"a-folder-of-a-long-staged-release";
    auto &ops = systemFileOps();
    ops.makeFolders(deep / L"lib");
    const fs::path file = deep / L"lib" / L"core.dll";
    CHECK(file.native().size() > 300);
    // 70003 bytes take 17 full buffers of 4096 and a last one of 371. The distinct ending shows
    // that this final partial read arrived too.
    ops.writeNew(file, std::string(70000, 'x') + "end");
    CHECK(systemFilePath(file).native().rfind(L"\\\\?\\", 0) == 0);
    CHECK_EQ(fileSizeOf(file), std::uintmax_t(70003));
    const int fd = openForReading(file);
    CHECK(fd >= 0);
    std::string bytes;
    char buffer[4096];
    // Stops at the end of the file (0) and on an error (-1) alike. The size check after the loop
    // tells a broken read from a complete one.
    for (int n; (n = ::_read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, std::size_t(n));
    ::_close(fd);
    CHECK_EQ(bytes.size(), std::size_t(70003));
    CHECK_EQ(bytes.substr(bytes.size() - 3), std::string("end"));
    // A folder has no size, and a missing file is a failure with its name.
    bool threw = false;
    try {
        fileSizeOf(deep / L"lib");
    } catch (const FileOpError &) {
        threw = true;
    }
    CHECK(threw);
    threw = false;
    try {
        openForReading(deep / L"missing.dll");
    } catch (const FileOpError &error) {
        // True only if the message names the file, so an error without the name fails the check
        // just as no error would.
        threw = std::string(error.what()).find("missing.dll") != std::string::npos;
    }
    CHECK(threw);
    ops.removeTree(g_root / L"staged");
}

} // namespace

int main()
{
    // Winsock has to be up before the listener test opens a socket, and the result is kept in a
    // variable so that the clean-up can run after the last test.
    WSADATA wsa;
    ::WSAStartup(MAKEWORD(2, 2), &wsa);
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    g_root = fs::path(temp) / (L"bf_platform_" + std::to_wstring(::GetCurrentProcessId()));
    ::CreateDirectoryW(g_root.c_str(), nullptr);
    const int code = bf::check::run({
        {"pathsInTheirLongForm", pathsInTheirLongForm},
        {"fileOpsAtEveryDepth", fileOpsAtEveryDepth},
        {"verificationReadsAtEveryDepth", verificationReadsAtEveryDepth},
        {"renameNeverReplaces", renameNeverReplaces},
        {"linksAreNeverFollowed", linksAreNeverFollowed},
        {"writeNewRefusesAnExistingName", writeNewRefusesAnExistingName},
        {"liveListenersOfThisProcess", liveListenersOfThisProcess},
        {"processFacts", processFacts},
    });
    ::WSACleanup();
    return code;
}
