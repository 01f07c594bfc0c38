#include "platform/linux/proc_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace bf::platform {

std::optional<std::string> readProcText(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, std::size_t(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        break;
    }
    ::close(fd);
    return text;
}

} // namespace bf::platform
