#include "files/filewriter.h"

#include "language/coretexts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace quorvel {

namespace {

namespace fs = std::filesystem;

thread_local WriteMethod lastMethod = WriteMethod::Create;
thread_local int operationCount = 0;
thread_local int faultAt = 0;
thread_local int faultError = ENOSPC;

// Counts one operation that changes a file; true (with errno set) when a test asked
// for this one to fail.
bool InjectedFault()
{
    ++operationCount;
    if (faultAt > 0 && operationCount == faultAt) {
        errno = faultError;
        return true;
    }
    return false;
}

std::string ErrorText(int error)
{
    return std::generic_category().message(error);
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { Close(); }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // The result of close(): a delayed write error shows here.
    int Close()
    {
        int result = 0;
        if (fd_ >= 0) {
            const bool fault = InjectedFault();
            const int error = errno;
            result = ::close(fd_);
            if (fault) {
                result = -1;
                errno = error;
            }
        }
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Writes all of `bytes`, at `offset` of a file, or at the current position of a FIFO
// or a device (which have no offsets) when `offset` is none; the errno of the
// failure, or 0.
int WriteBytes(int fd, const std::string &bytes, std::optional<off_t> offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const char *from = bytes.data() + done;
        const std::size_t left = bytes.size() - done;
        const ssize_t n = InjectedFault() ? -1
                          : offset      ? ::pwrite(fd, from, left, *offset + static_cast<off_t>(done))
                                        : ::write(fd, from, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int WriteAll(int fd, const std::string &bytes, off_t offset)
{
    return WriteBytes(fd, bytes, offset);
}

int StreamAll(int fd, const std::string &bytes)
{
    return WriteBytes(fd, bytes, std::nullopt);
}

// fsync where the file system offers it.
int Flush(int fd)
{
    if (InjectedFault())
        return errno;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

std::string FolderOf(const std::string &path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A new file beside `path`, named after it, the program's marker, this process's id
// and a random ending ("Quorvel.exc.quorvel-tmp-4711-a1B2c3"), created with `mode` (the
// umask applies). Sets `tempPath`; -1 with errno set on failure.
int CreateTemporary(const std::string &path, mode_t mode, std::string &tempPath)
{
    static thread_local std::mt19937 random{std::random_device{}()};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = path + TemporaryMarker + std::to_string(::getpid()) + "-";
        for (int i = 0; i < 6; ++i)
            candidate += letters[random() % (sizeof letters - 1)];
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            tempPath = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// The id of the process that made the temporary file `name` (a name CreateTemporary
// gives: a file name, the marker, digits, "-", six letters or digits), or 0 for any
// other name.
pid_t TemporaryOwner(const std::string &name)
{
    const std::size_t marker = name.rfind(TemporaryMarker);
    if (marker == std::string::npos || marker == 0)
        return 0;
    const std::string rest = name.substr(marker + std::char_traits<char>::length(TemporaryMarker));
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 9 || rest.size() != dash + 7)
        return 0;
    if (!std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(dash),
                     [](char c) { return c >= '0' && c <= '9'; })
        || !std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(dash) + 1, rest.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        return 0;
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// Whether the process `pid` has certainly ended: the system knows no such process.
bool ProcessGone(pid_t pid)
{
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

enum class Outcome { Written, Failed, NotAllowed };

// A new file in place of `path` through a temporary file and a rename. With `old`,
// the new file takes its owner, group and permission bits; NotAllowed when the user
// may not create the temporary file, give it the old owner and group, or rename it.
Outcome WriteByRename(const std::string &path, const std::string &bytes, const struct stat *old, std::string &reason)
{
    std::string tempPath;
    Descriptor temp(CreateTemporary(path, old ? 0600 : 0666, tempPath));
    if (!temp.Valid()) {
        const int error = errno;
        reason = ErrorText(error);
        return error == EACCES || error == EPERM ? Outcome::NotAllowed : Outcome::Failed;
    }
    const auto giveUp = [&](int error, Outcome outcome) {
        temp.Close();
        ::unlink(tempPath.c_str());
        reason = ErrorText(error);
        return outcome;
    };
    if (old) {
        struct stat made {};
        if (::fstat(temp.Get(), &made) != 0)
            return giveUp(errno, Outcome::Failed);
        // The group (and for root the owner) of the old file, so that whoever could
        // use the file before still can; the mode after, as a change of owner clears
        // the set-id bits.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid)
            && ::fchown(temp.Get(), old->st_uid, old->st_gid) != 0)
            return giveUp(errno, Outcome::NotAllowed);
        if (::fchmod(temp.Get(), old->st_mode & 07777) != 0)
            return giveUp(errno, Outcome::NotAllowed);
    }
    if (const int error = WriteAll(temp.Get(), bytes, 0); error != 0)
        return giveUp(error, Outcome::Failed);
    if (const int error = Flush(temp.Get()); error != 0)
        return giveUp(error, Outcome::Failed);
    if (temp.Close() != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        reason = ErrorText(error);
        return Outcome::Failed;
    }
    if (InjectedFault() || ::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        reason = ErrorText(error);
        return error == EACCES || error == EPERM ? Outcome::NotAllowed : Outcome::Failed;
    }
    return Outcome::Written;
}

// Reads the whole file when it can be read; false otherwise.
bool ReadOld(const std::string &path, std::string &bytes)
{
    Descriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.Valid())
        return false;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Empties and writes the existing file itself. Room for the new content is asked for
// first, so a full disk usually fails before anything changed; a write that fails
// later puts the old content back when it was readable.
bool WriteInPlace(const std::string &path, const std::string &bytes, std::string &reason)
{
    Descriptor out(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!out.Valid()) {
        reason = ErrorText(errno);
        return false;
    }
    std::string old;
    const bool oldKnown = ReadOld(path, old);
    const auto size = static_cast<off_t>(bytes.size());
    if (!oldKnown || bytes.size() > old.size()) {
        const int error = ::posix_fallocate(out.Get(), 0, size);
        if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
            reason = ErrorText(error);
            return false;
        }
    }
    int error = WriteAll(out.Get(), bytes, 0);
    if (error == 0 && (InjectedFault() || ::ftruncate(out.Get(), size) != 0))
        error = errno;
    if (error == 0)
        error = Flush(out.Get());
    if (error == 0 && out.Close() != 0)
        error = errno;
    if (error == 0)
        return true;
    reason = ErrorText(error);
    if (oldKnown && out.Valid() && WriteAll(out.Get(), old, 0) == 0
        && ::ftruncate(out.Get(), static_cast<off_t>(old.size())) == 0)
        reason += CoreTextUtf8(TextId::FileLeftAsItWas);
    return false;
}

// A FIFO, a device or a link to an open descriptor ("/dev/stdout"), opened through the
// system as named. Opened without waiting, so that a FIFO no program reads is refused at
// once; written with waiting, as a reader takes the bytes.
bool WriteInto(const std::string &path, const std::string &bytes, std::string &reason)
{
    Descriptor out(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!out.Valid()) {
        reason = errno == ENXIO ? FillText(CoreTextUtf8(TextId::FileNoReader), {path}) : ErrorText(errno);
        return false;
    }
    const int flags = ::fcntl(out.Get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(out.Get(), F_SETFL, flags & ~O_NONBLOCK);
    int error = StreamAll(out.Get(), bytes);
    if (error == 0 && out.Close() != 0)
        error = errno;
    if (error != 0) {
        reason = ErrorText(error);
        return false;
    }
    return true;
}

// A folder that anyone may write and that has the sticky bit (a shared class folder).
bool SharedStickyFolder(const struct stat &folder)
{
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

// Whether the folder holding `link` is one of the system's (/proc), whose links name
// open descriptors rather than paths to write by name.
bool InProcessFolder(const fs::path &link)
{
    struct statfs info {};
    const fs::path folder = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    return ::statfs(folder.c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

} // namespace

WriteMethod ChooseWriteMethod(const FileFacts &facts)
{
    if (!facts.exists)
        return WriteMethod::Create;
    if (facts.folder)
        return WriteMethod::Refuse;
    if (!facts.regular)
        return WriteMethod::Into;
    // A rename gives the file a new owner unless it is the user's own or root can
    // give it back; it would split a file with several names into two.
    const bool keepsOwner = facts.owner == facts.user || facts.user == 0;
    if (facts.folderWritable && keepsOwner && facts.links == 1)
        return WriteMethod::Replace;
    return WriteMethod::InPlace;
}

std::string ResolveWritePath(const std::string &path, std::string &reason)
{
    bool throughSystem = false;
    return ResolveWritePath(path, reason, throughSystem);
}

std::string ResolveWritePath(const std::string &path, std::string &reason, bool &throughSystem)
{
    throughSystem = false;
    fs::path current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current.string();
        // The system's rule for shared folders: a link there is followed only when it
        // is the user's own or the folder owner's, so that another user's link cannot
        // send the user's file elsewhere.
        struct stat folder {};
        const fs::path folderPath = current.parent_path().empty() ? fs::path(".") : current.parent_path();
        if (::stat(folderPath.c_str(), &folder) == 0 && SharedStickyFolder(folder) && info.st_uid != ::geteuid()
            && info.st_uid != folder.st_uid) {
            reason = CoreTextUtf8(TextId::LinkNotFollowed);
            return {};
        }
        if (InProcessFolder(current))
            throughSystem = true;
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            reason = error.message();
            return {};
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    reason = ErrorText(ELOOP);
    return {};
}

bool WriteWholeFile(const std::string &path, const std::string &bytes, bool createFolder, std::string &reason)
{
    bool throughSystem = false;
    const std::string target = ResolveWritePath(path, reason, throughSystem);
    if (target.empty())
        return false;

    // What the system finds at the path, links followed as an open follows them.
    struct stat seen {};
    const bool seenExists = ::stat(path.c_str(), &seen) == 0;
    if (!seenExists && errno != ENOENT) {
        reason = ErrorText(errno);
        return false;
    }
    // A FIFO, a device, a link to an open descriptor: written into through the system,
    // as named.
    if (seenExists && !S_ISREG(seen.st_mode) && !S_ISDIR(seen.st_mode)) {
        const bool written = WriteInto(path, bytes, reason);
        lastMethod = WriteMethod::Into;
        return written;
    }
    // A link whose target is missing is not followed to create a file elsewhere.
    if (!seenExists && target != path) {
        reason = FillText(CoreTextUtf8(TextId::LinkDangling), {target});
        return false;
    }
    // A regular file reached through a link of the system's (/proc/self/fd/1): written
    // in place, as the program that opened it holds that very file.
    struct stat resolved {};
    if (seenExists && S_ISREG(seen.st_mode)
        && (throughSystem || ::stat(target.c_str(), &resolved) != 0 || resolved.st_dev != seen.st_dev
            || resolved.st_ino != seen.st_ino)) {
        const bool written = WriteInPlace(path, bytes, reason);
        lastMethod = WriteMethod::InPlace;
        return written;
    }

    const fs::path folder = fs::path(target).parent_path();
    std::error_code error;
    if (!seenExists && !folder.empty() && !fs::is_directory(folder, error)) {
        if (!createFolder) {
            reason = FillText(CoreTextUtf8(TextId::FolderMissing), {folder.string()});
            return false;
        }
        fs::create_directories(folder, error);
        if (error) {
            reason = FillText(CoreTextUtf8(TextId::FolderNotCreated), {folder.string(), error.message()});
            return false;
        }
    }

    FileFacts facts;
    struct stat info {};
    facts.user = ::geteuid();
    if (::stat(target.c_str(), &info) == 0) {
        facts.exists = true;
        facts.regular = S_ISREG(info.st_mode);
        facts.folder = S_ISDIR(info.st_mode);
        facts.owner = info.st_uid;
        facts.links = info.st_nlink;
        facts.folderWritable = ::access(FolderOf(target).c_str(), W_OK | X_OK) == 0;
    } else if (errno != ENOENT) {
        reason = ErrorText(errno);
        return false;
    }

    WriteMethod method = ChooseWriteMethod(facts);
    bool written = false;
    switch (method) {
    case WriteMethod::Refuse:
        reason = ErrorText(EISDIR);
        break;
    case WriteMethod::Into:
        written = WriteInto(target, bytes, reason);
        break;
    case WriteMethod::Create:
        written = WriteByRename(target, bytes, nullptr, reason) == Outcome::Written;
        break;
    case WriteMethod::Replace:
        switch (WriteByRename(target, bytes, &info, reason)) {
        case Outcome::Written:
            written = true;
            break;
        case Outcome::Failed:
            break;
        case Outcome::NotAllowed:
            // The folder or the file's group does not let this user replace the file:
            // write it where it is, as the user may.
            method = WriteMethod::InPlace;
            written = WriteInPlace(target, bytes, reason);
            break;
        }
        break;
    case WriteMethod::InPlace:
        written = WriteInPlace(target, bytes, reason);
        break;
    }
    lastMethod = method;
    return written;
}

bool WriteWholeFileOrStandardOutput(const std::string &path, const std::string &bytes, std::string &reason)
{
    if (path != "-")
        return WriteWholeFile(path, bytes, false, reason);
    std::fflush(stdout);
    if (const int error = StreamAll(STDOUT_FILENO, bytes); error != 0) {
        reason = ErrorText(error);
        return false;
    }
    return true;
}

int RemoveLeftoverTemporaries(const std::string &folder, const std::string &fileName)
{
    const fs::path where = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code error;
    int removed = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(where, error)) {
        const std::string name = entry.path().filename().string();
        const pid_t owner = TemporaryOwner(name);
        if (owner == 0)
            continue;
        if (!fileName.empty() && name.compare(0, name.rfind(TemporaryMarker), fileName) != 0)
            continue;
        struct stat copy {};
        if (::lstat(entry.path().c_str(), &copy) != 0 || !S_ISREG(copy.st_mode))
            continue;
        if (ProcessGone(owner) && ::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

int RemoveLeftoverCopies(const std::string &path)
{
    const fs::path target(path);
    return RemoveLeftoverTemporaries(target.parent_path().string(), target.filename().string());
}

bool ProcessEnded(pid_t pid)
{
    return ProcessGone(pid);
}

bool IsTemporaryName(const std::string &name)
{
    return TemporaryOwner(name) != 0;
}

WriteMethod LastWriteMethod()
{
    return lastMethod;
}

void InjectWriteFault(int failAt, int error)
{
    faultAt = failAt;
    faultError = error;
    operationCount = 0;
}

int WriteOperationCount()
{
    return operationCount;
}

} // namespace quorvel
