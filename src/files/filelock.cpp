#include "files/filelock.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorvel {

namespace {

std::atomic<int> waitMilliseconds{3000};

int OpenForLock(const std::string &path)
{
    const std::string lockPath = path + LockFileEnding;
    // Read and write, created when missing; the mode lets every user who may write the
    // store lock it too (the umask applies).
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    return fd;
}

} // namespace

WriterLock::WriterLock(const std::string &path)
{
    fd_ = OpenForLock(path);
    if (fd_ < 0) {
        held_ = true;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds.load());
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            // No locks on this file system: written as before.
            held_ = true;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

WriterLock::~WriterLock()
{
    if (fd_ >= 0)
        ::close(fd_);   // releases the lock
}

int WriterLockWaitMilliseconds()
{
    return waitMilliseconds.load();
}

void SetWriterLockWaitMilliseconds(int milliseconds)
{
    waitMilliseconds.store(milliseconds < 0 ? 0 : milliseconds);
}

} // namespace quorvel
