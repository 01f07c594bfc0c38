// Linux: the listening sockets come from /proc/net/tcp and tcp6, their holders
// from the descriptors under /proc/<pid>/fd. Only this user's processes can be
// seen there, so another user's listener has no holders.
#include "platform/linux/proc_net_tcp.h"
#include "platform/linux/proc_text.h"
#include "platform/loopback_listeners.h"

#include <dirent.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace bf::platform {

namespace {

// Compared as text with the table's st column, so it keeps the two upper-case hexadecimal digits
// that the kernel prints.
constexpr std::string_view kListenState = "0A";

// Accepts exactly eight hexadecimal digits. from_chars stops quietly at the first character it
// cannot use, so the end pointer is checked as well: "0100007G" parses seven digits and is still
// refused.
bool parseHex32(std::string_view text, std::uint32_t &out)
{
    if (text.size() != 8)
        return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The kernel prints each 32-bit word of the address as the hexadecimal form of
// its value in host order: copying the value back gives the address bytes.
bool parseAddress(std::string_view hex, bool ipv6, std::array<std::uint8_t, 16> &bytes)
{
    // IPv4 has one word of 8 digits, IPv6 four words with 32 digits in all. A length that does not
    // fit the table's family is refused before any substr. On a little-endian machine "0100007F"
    // becomes the value 0x0100007F, whose bytes in memory are 7F 00 00 01, that is 127.0.0.1.
    const std::size_t words = ipv6 ? 4 : 1;
    if (hex.size() != words * 8)
        return false;
    bytes.fill(0);
    for (std::size_t i = 0; i < words; ++i) {
        std::uint32_t word = 0;
        if (!parseHex32(hex.substr(i * 8, 8), word))
            return false;
        std::memcpy(bytes.data() + i * 4, &word, 4);
    }
    return true;
}

std::optional<ListenerBinding> bindingOf(const std::array<std::uint8_t, 16> &a, bool ipv6)
{
    auto ipv4 = [](const std::uint8_t *b) -> std::optional<ListenerBinding> {
        if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0)
            return ListenerBinding::anyIPv4;
        if (b[0] == 127 && b[1] == 0 && b[2] == 0 && b[3] == 1)
            return ListenerBinding::loopback;
        return std::nullopt;
    };
    if (!ipv6)
        return ipv4(a.data());
    for (int i = 0; i < 10; ++i)
        if (a[i] != 0)
            return std::nullopt;
    // Tested before the ff ff marker, because :: has no marker and would otherwise be dropped as
    // an ordinary IPv6 address.
    const bool allZeroTail = a[10] == 0 && a[11] == 0 && a[12] == 0 && a[13] == 0 && a[14] == 0 && a[15] == 0;
    if (allZeroTail)
        return ListenerBinding::anyIPv6; // ::
    if (a[10] != 0xff || a[11] != 0xff)
        return std::nullopt;
    return ipv4(a.data() + 12);
}

// "socket:[12345]"
std::optional<std::uint64_t> socketInode(std::string_view link)
{
    constexpr std::string_view prefix = "socket:[";
    // The prefix has 8 characters, so a link of 9 or fewer has no room for a digit between the
    // brackets: "socket:[]" is refused here. Links to files and pipes fail on the prefix.
    if (link.size() <= prefix.size() + 1 || link.substr(0, prefix.size()) != prefix || link.back() != ']')
        return std::nullopt;
    std::uint64_t inode = 0;
    const std::string_view digits = link.substr(prefix.size(), link.size() - prefix.size() - 1);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), inode);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return inode;
}

bool allDigits(const char *name)
{
    // An empty name would pass the loop below without a single test. The digits rule also drops
    // "." and ".." from a descriptor directory.
    if (!*name)
        return false;
    for (const char *c = name; *c; ++c)
        if (*c < '0' || *c > '9')
            return false;
    return true;
}

// Every visible process holding one of `inodes`, by inode.
std::map<std::uint64_t, std::vector<std::int64_t>> holdersOf(const std::vector<std::uint64_t> &inodes)
{
    std::map<std::uint64_t, std::vector<std::int64_t>> holders;
    // Gives each inode an entry before the walk. One that no visible process holds keeps an empty
    // list, and the caller's at() finds it all the same.
    for (std::uint64_t inode : inodes)
        holders[inode];
    forEachProcess([&holders](std::int64_t pid) {
        const std::string fdDir = procPath(pid, "fd");
        DIR *fds = ::opendir(fdDir.c_str());
        if (!fds)
            return; // another user's, or gone meanwhile
        while (dirent *fd = ::readdir(fds)) {
            if (!allDigits(fd->d_name))
                continue;
            const std::string path = fdDir + "/" + fd->d_name;
            char link[64];
            const ssize_t n = ::readlink(path.c_str(), link, sizeof link);
            // readlink adds no terminator and cuts a long target without an error. A result that
            // fills the buffer may be cut, so it is skipped; a socket link is far shorter than 64
            // bytes.
            if (n <= 0 || n >= ssize_t(sizeof link))
                continue;
            const auto inode = socketInode(std::string_view(link, std::size_t(n)));
            if (!inode)
                continue;
            auto it = holders.find(*inode);
            // A process may hold one socket through several descriptors. All descriptors of a
            // process are read in one visit, so comparing with the last id added is enough to list
            // it once per inode.
            if (it != holders.end() && (it->second.empty() || it->second.back() != pid))
                it->second.push_back(pid);
        }
        ::closedir(fds);
    });
    return holders;
}

} // namespace

// Goes through the same parser as the bindings, so both forms accept the same rows in the same
// order.
std::vector<std::uint64_t> loopbackListenerInodes(std::string_view table, bool ipv6, std::uint16_t port)
{
    std::vector<std::uint64_t> inodes;
    for (const auto &[inode, binding] : loopbackListenerBindings(table, ipv6, port))
        inodes.push_back(inode);
    return inodes;
}

std::vector<std::pair<std::uint64_t, ListenerBinding>> loopbackListenerBindings(std::string_view table, bool ipv6,
                                                                                std::uint16_t port)
{
    std::vector<std::pair<std::uint64_t, ListenerBinding>> inodes;
    std::size_t start = 0;
    bool header = true;
    while (start < table.size()) {
        std::size_t end = table.find('\n', start);
        // The last line may lack its newline. It then runs to the end of the table, and start
        // moves past the size, which ends the loop.
        if (end == std::string_view::npos)
            end = table.size();
        const std::string_view line = table.substr(start, end - start);
        start = end + 1;
        // The first line holds the column titles. The exchange clears the flag on the first pass,
        // so exactly one line is dropped.
        if (std::exchange(header, false))
            continue;
        // sl local rem st tx:rx tr:when retrnsmt uid timeout inode ...
        std::array<std::string_view, 10> fields;
        std::size_t count = 0;
        std::size_t pos = 0;
        while (count < fields.size()) {
            pos = line.find_first_not_of(' ', pos);
            if (pos == std::string_view::npos)
                break;
            std::size_t stop = line.find(' ', pos);
            if (stop == std::string_view::npos)
                stop = line.size();
            fields[count++] = line.substr(pos, stop - pos);
            pos = stop;
        }
        // A row cut off before its inode column is skipped, and so is a socket in a state other
        // than listening, such as an established connection on the same port.
        if (count < fields.size() || fields[3] != kListenState)
            continue;
        const std::string_view local = fields[1];
        const std::size_t colon = local.find(':');
        if (colon == std::string_view::npos)
            continue;
        unsigned localPort = 0;
        const std::string_view portHex = local.substr(colon + 1);
        const auto portResult = std::from_chars(portHex.data(), portHex.data() + portHex.size(), localPort, 16);
        // The port is hexadecimal: "1F90" matches port 8080. It is parsed as unsigned and not as
        // 16 bits, so a larger value cannot wrap round to the port asked for.
        if (portResult.ec != std::errc() || portResult.ptr != portHex.data() + portHex.size() || localPort != port)
            continue;
        std::array<std::uint8_t, 16> address{};
        if (!parseAddress(local.substr(0, colon), ipv6, address))
            continue;
        const auto binding = bindingOf(address, ipv6);
        if (!binding)
            continue;
        std::uint64_t inode = 0;
        const std::string_view inodeText = fields[9];
        const auto inodeResult = std::from_chars(inodeText.data(), inodeText.data() + inodeText.size(), inode);
        // Inode 0 stands for no socket that a descriptor link could be matched to, so such a row
        // is left out.
        if (inodeResult.ec != std::errc() || inode == 0)
            continue;
        inodes.emplace_back(inode, *binding);
    }
    return inodes;
}

std::optional<std::vector<LoopbackListener>> loopbackListeners(std::uint16_t port)
{
    // Without the IPv4 table the answer is unknown, which the caller gets as nullopt. An empty
    // vector means that the tables were read and nothing listens on the port.
    const auto tcp = readProcText("/proc/net/tcp");
    if (!tcp)
        return std::nullopt;
    auto bound = loopbackListenerBindings(*tcp, false, port);
    // No tcp6 table: IPv6 is switched off, and nothing listens there.
    if (const auto tcp6 = readProcText("/proc/net/tcp6")) {
        const auto more = loopbackListenerBindings(*tcp6, true, port);
        bound.insert(bound.end(), more.begin(), more.end());
    }
    // Returning here spares the walk over the descriptors of every process, the costly part of
    // this function.
    if (bound.empty())
        return std::vector<LoopbackListener>();
    std::vector<std::uint64_t> inodes;
    for (const auto &[inode, binding] : bound)
        inodes.push_back(inode);
    const auto holders = holdersOf(inodes);
    std::vector<BoundListener> listeners;
    // at() cannot throw here, since holdersOf made an entry for each inode in the list, with or
    // without a holder.
    for (const auto &[inode, binding] : bound)
        listeners.push_back(BoundListener{binding, LoopbackListener{holders.at(inode)}});
    // Whether a "::" socket is IPv6-only is its own setting, which the table
    // does not show, and Linux makes them dual-stack by default: each counts.
    return listenersReachedFromLoopback(listeners, false);
}

// Gives 0 when the process is gone or its stat line cannot be read, so 0 must not be taken for a
// real parent.
std::int64_t parentProcessId(std::int64_t pid)
{
    const auto stat = readProcStat(pid);
    return stat ? stat->parent : 0;
}

bool processRunsProgram(std::int64_t pid, const std::filesystem::path &program)
{
    if (pid <= 0 || program.empty())
        return false;
    // The link leads to the running file itself: a copy, or another file of
    // the same name, is not the same program.
    std::error_code error;
    const std::filesystem::path exe = "/proc/" + std::to_string(pid) + "/exe";
    // equivalent follows the link and compares the device and inode of both files. With the
    // error_code overload, a process that has gone or a link that may not be read gives false and
    // no exception.
    return std::filesystem::equivalent(exe, program, error) && !error;
}

} // namespace bf::platform
