#include "files/filereader.h"

#include "language/coretexts.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Opens a regular file of at most `limit` bytes for reading: the descriptor and its size,
// or -1 with the status and the reason.
int OpenRegularFile(const std::string &path, std::size_t limit, std::size_t &size, RegularReadStatus &status,
                    std::string &reason)
{
    // Opened without waiting, so that a FIFO does not block until a writer comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    status = RegularReadStatus::Failed;
    if (fd < 0) {
        if (errno == ENOENT)
            status = RegularReadStatus::Absent;
        else
            reason = std::generic_category().message(errno);
        return -1;
    }
    const auto fail = [&](const std::string &why) {
        ::close(fd);
        reason = why;
        return -1;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(std::generic_category().message(errno));
    if (!S_ISREG(info.st_mode))
        return fail(CoreTextUtf8(S_ISDIR(info.st_mode) ? TextId::FileIsFolder : TextId::FileNotRegular));
    if (static_cast<unsigned long long>(info.st_size) > limit)
        return fail(FillText(CoreTextUtf8(TextId::FileTooLarge), {std::to_string(info.st_size), std::to_string(limit)}));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size = static_cast<std::size_t>(info.st_size);
    status = RegularReadStatus::Read;
    return fd;
}

} // namespace

RegularReadStatus ReadRegularFile(const std::string &path, std::size_t limit, std::string &bytes,
                                  std::string &reason)
{
    bytes.clear();
    std::size_t size = 0;
    RegularReadStatus status = RegularReadStatus::Failed;
    const int fd = OpenRegularFile(path, limit, size, status, reason);
    if (fd < 0)
        return status;
    const auto fail = [&](const std::string &why) {
        ::close(fd);
        bytes.clear();
        reason = why;
        return RegularReadStatus::Failed;
    };
    bytes.reserve(size);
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
            return fail(FillText(CoreTextUtf8(TextId::FileGrewTooLarge), {std::to_string(limit)}));
    }
    ::close(fd);
    return RegularReadStatus::Read;
}

RegularReadStatus ReadRegularFilePart(const std::string &path, std::size_t limit, std::size_t offset,
                                      std::size_t length, std::string &bytes, std::size_t &size, std::string &reason)
{
    bytes.clear();
    size = 0;
    RegularReadStatus status = RegularReadStatus::Failed;
    const int fd = OpenRegularFile(path, limit, size, status, reason);
    if (fd < 0)
        return status;
    if (length > 0 && offset < size) {
        bytes.resize(std::min(length, size - offset));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                reason = std::generic_category().message(errno);
                ::close(fd);
                bytes.clear();
                return RegularReadStatus::Failed;
            }
            if (n == 0)
                break;   // the file shrank since its size was taken
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
    }
    ::close(fd);
    return RegularReadStatus::Read;
}

} // namespace quorvel
