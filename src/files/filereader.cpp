#include "files/filereader.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

RegularReadStatus ReadRegularFile(const std::string &path, std::size_t limit, std::string &bytes,
                                  std::string &reason)
{
    bytes.clear();
    // Opened without waiting, so that a FIFO does not block until a writer comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return RegularReadStatus::Absent;
        reason = std::generic_category().message(errno);
        return RegularReadStatus::Failed;
    }
    const auto fail = [&](const std::string &why) {
        ::close(fd);
        bytes.clear();
        reason = why;
        return RegularReadStatus::Failed;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(std::generic_category().message(errno));
    if (!S_ISREG(info.st_mode))
        return fail(S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > limit)
        return fail("it holds " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(limit)
                    + " this file can hold");
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(std::generic_category().message(errno));
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file grew while it was read.
        if (bytes.size() > limit)
            return fail("it holds more than the " + std::to_string(limit) + " bytes this file can hold");
    }
    ::close(fd);
    return RegularReadStatus::Read;
}

} // namespace quorvel
