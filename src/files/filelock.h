#pragma once
// One writer at a time on a file that is read, changed and written whole (the exercise
// store): an advisory lock (flock) held from the read to the replacement. The lock is
// taken on a lock file beside the file ("Quorvel.exc.lock"), which stays, because the
// file itself is replaced by a rename and a lock on it would go with the old copy;
// where no lock file can be made or opened (a folder the user may not write), on the
// file itself, which is then written in place. Readers take no lock and never wait.

#include <string>

namespace quorvel {

inline constexpr const char *LockFileEnding = ".lock";

class WriterLock {
public:
    // Waits at most the writer wait (WriterLockWaitMilliseconds) for the lock on `path`.
    explicit WriterLock(const std::string &path);
    WriterLock(const WriterLock &) = delete;
    WriterLock &operator=(const WriterLock &) = delete;
    ~WriterLock();
    // Whether this writer holds the lock; false when another program held it all along
    // the wait. A file that cannot be locked at all (no lock file, no file yet, a file
    // system without locks) counts as held: the write goes on as it did without locks.
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// How long a writer waits for another to finish: a short time, as a save or a merge
// takes far less. Tests set it (0: try once).
int WriterLockWaitMilliseconds();
void SetWriterLockWaitMilliseconds(int milliseconds);

} // namespace quorvel
